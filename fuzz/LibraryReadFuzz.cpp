// ReadMenu on any bytes: every directory name and a few others are read. A read never
// changes the file, and a menu read whole is written and read back to the same records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLibrary.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"

namespace {

// Reads menus by name from the input library and sends each one that loads through two rounds of
// writing and reading. The entry point takes the names from the raw directory bytes, without
// asking the engine to parse them, and ReadOne does the checking. IN.LIB must stay unchanged
// throughout, since each call compares it with the same saved bytes.
void ReadOne(const std::string& library, std::string_view name) {
  menu::MenuHandle m = menu::ReadMenu("C:\\IN.LIB", name, nullptr);
  const std::uint8_t code = menu::MenuError();
  fuzzlib::Require(code <= menu::ErrorDirectoryFull, "error code in range");
  fuzzlib::Require(fuzzlib::FileBytes("IN.LIB") == library, "reading changed the library");
  if (code != menu::ErrorNone) return;
  fuzzlib::Require(m != nullptr && m->Root != nullptr, "a read menu has its top submenu");

  // An earlier name may have left its copy here; the first write must start without it.
  fuzzlib::RemoveFile("OUT.LIB");
  menu::WriteMenu(*m, "C:\\OUT.LIB", "COPY");
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "a read menu can be written");
  const std::string first = fuzzlib::FileBytes("OUT.LIB");
  menu::MenuHandle again = menu::ReadMenu("C:\\OUT.LIB", "COPY", nullptr);
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "a written menu reads back");
  menu::WriteMenu(*again, "C:\\OUT.LIB", "COPY");
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "and is written again");
  const std::string second = fuzzlib::FileBytes("OUT.LIB");
  // Compared from the end, since the second file may be longer than the first. With a first file
  // of 300 bytes, the last 117 bytes of the second must equal bytes 183 to 299 of the first.
  fuzzlib::Require(second.substr(second.size() - (first.size() - 183)) == first.substr(183),
                   "the second copy has the same records");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzlib::StartInput();
  fuzzlib::PutFile("IN.LIB", data, size);
  const std::string library = fuzzlib::FileBytes("IN.LIB");
  for (int entry = 0; entry < menu::LibraryEntryCount; ++entry) {
    // Entry 0 starts at byte 13 and entry 2 at byte 47, each with a length byte before its name.
    const std::size_t slot = 13 + static_cast<std::size_t>(entry) * 17;
    // The length byte and 12 name bytes must all be present, so entry 0 needs a file of at least
    // 26 bytes. Later slots lie further on, so the first that does not fit ends the loop.
    if (slot + 13 > library.size()) break;
    // A length byte of 200 is cut to 12, which keeps the name inside the bytes just checked.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(library[slot]), 12);
    ReadOne(library, library.substr(slot + 1, length));
  }
  // These two run even when the input is too short to hold a directory entry.
  ReadOne(library, "MAIN");
  ReadOne(library, "");
  return 0;
}
