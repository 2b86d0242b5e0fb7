// PackLibrary and WriteMenu on any bytes. Packing never changes the library and leaves no
// partial copy; a packed copy holds exactly the live menus. A write either succeeds or
// leaves the library byte for byte as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzLibrary.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "ui/screen/Frame.h"

namespace {

// Runs only after PackLibrary has reported success, with `library` holding the bytes of IN.LIB.
// Entries are numbered from 1 but the Layout arrays start at 0, hence each - 1.
void CheckPacked(const std::string& library) {
  menu::LibraryDirectory before;
  menu::ReadLibraryDirectory("C:\\IN.LIB", before);
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "a packed library had a sound directory");
  menu::LibraryDirectory after;
  menu::ReadLibraryDirectory("C:\\PACKED.LIB", after);
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "the packed copy is a library");
  const std::string packed = fuzzlib::FileBytes("PACKED.LIB");
  // Counts the live entries met so far, which is also the number the current one must have in the
  // copy: with entries live, dead, live, the third is compared with the copy's entry 2.
  int kept = 0;
  for (int entry = 1; entry <= before.Layout.Entries; ++entry) {
    if (menu::StateOfEntry(before.Header, entry) != menu::EntryState::InUse) continue;
    ++kept;
    fuzzlib::Require(menu::EntryName(after.Header, kept) == menu::EntryName(before.Header, entry),
                     "names kept in order");
    const std::uint32_t size = before.Layout.Size[entry - 1];
    fuzzlib::Require(after.Layout.Size[kept - 1] == size, "sizes kept");
    // The offsets may differ between the two files; only the bytes found there must agree.
    fuzzlib::Require(packed.compare(after.Layout.Offset[kept - 1], size, library,
                                    before.Layout.Offset[entry - 1], size) == 0,
                     "menu bytes copied whole");
  }
  // The loop walks the source's entries, so a surplus entry at the end of the copy would show only
  // here.
  fuzzlib::Require(after.Layout.Entries == kept, "only the live menus");
}

void CheckWrite(const std::string& library, std::uint8_t byte) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(2, 2, 0, menu::Orientation::Vertical, ui::DoubleFrameChars, {}, "F");
  menu::AddMenuItem("Item", 1, 1, byte, "Help");
  menu::EndSubmenu();
  // The name is the input's first bytes, so writes replace menus the directory holds.
  const std::string name = library.size() > 14 ? library.substr(14, byte % 13) : "FUZZ";
  // The name has at most 12 characters, fewer if the input ends first: a last byte of 30 takes 4
  // (30 % 13).
  menu::WriteMenu(*m, "C:\\IN.LIB", name);
  const std::uint8_t code = menu::MenuError();
  if (code != menu::ErrorNone) {
    fuzzlib::Require(fuzzlib::FileBytes("IN.LIB") == library, "a failed write changed the library");
    return;
  }
  menu::MenuHandle back = menu::ReadMenu("C:\\IN.LIB", name, nullptr);
  fuzzlib::Require(menu::MenuError() == menu::ErrorNone, "a written menu reads back");
  // The key is the input's last byte, which ties the menu read back to this write.
  fuzzlib::Require(back->Root->FirstItem->Key == byte, "and is the one written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzlib::StartInput();
  fuzzlib::PutFile("IN.LIB", data, size);
  const std::string library = fuzzlib::FileBytes("IN.LIB");
  menu::PackLibrary("C:\\IN.LIB", "C:\\PACKED.LIB");
  const std::uint8_t code = menu::MenuError();
  fuzzlib::Require(fuzzlib::FileBytes("IN.LIB") == library, "packing changed the library");
  if (code == menu::ErrorNone) {
    CheckPacked(library);
  } else {
    // StartInput emptied the drive, so a PACKED.LIB found here can only come from this pack.
    fuzzlib::Require(!fuzzlib::FileExists("PACKED.LIB"), "a failed pack left a copy");
  }
  // Comes last because a successful write changes IN.LIB, which the checks above compare with the
  // input. Empty input gives key 0.
  CheckWrite(library, size > 0 ? data[size - 1] : 0);
  return 0;
}
