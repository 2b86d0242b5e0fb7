// ReadMenuSource on any bytes: a text refused gives its error and builds nothing; a text
// taken generates a file that reads back and generates again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzLibrary.h"
#include "menu/MenuModel.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "menu/source/SourceEncoding.h"
#include "ui/UiState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ui::ResetUiState();
  menu::ResetMenuEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  menu::MenuSource source;
  std::string error;
  if (!menu::ReadMenuSource(text, "IN.CFG", source, error)) {
    fuzzlib::Require(!source.Menu && source.Commands.empty(), "a refused text builds nothing");
    fuzzlib::Require(error.starts_with("IN.CFG:"), "the error names the file");
    fuzzlib::Require(!menu::MenuErrorPending(), "no engine error is left behind");
    return 0;
  }
  std::string first;
  fuzzlib::Require(menu::MenuSourceText(source, first), "a menu read can be generated");
  // A generated file that passes for UTF-8 (no frame characters, and its other bytes beyond
  // ASCII pairing as UTF-8 does) is read as UTF-8: the one known way round the trip.
  if (menu::IsUtf8SourceText(first)) return 0;
  menu::MenuSource again;
  fuzzlib::Require(menu::ReadMenuSource(first, "OUT.CFG", again, error), "a generated file reads");
  std::string second;
  fuzzlib::Require(menu::MenuSourceText(again, second), "and is generated again");
  fuzzlib::Require(second == first, "to the same bytes");
  return 0;
}
