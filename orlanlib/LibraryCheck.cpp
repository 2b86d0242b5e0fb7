// Every menu in use is built and let go again: only a menu read to its end is known to be
// whole, since a header can be whole while the data after it is cut short.
#include "LibraryCheck.h"

#include <string>

#include "TextOutput.h"
#include "menu/LibraryFile.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosFile.h"

namespace orlanlib {

bool LibraryIsWhole(std::string_view path, std::string_view shown, Use use) {
  if (!ui::DosFileExists(path)) return true;
  menu::LibraryDirectory directory;
  menu::ReadLibraryDirectory(path, directory);
  if (const std::uint8_t code = menu::MenuError()) {
    Fail(shown, Problem(code, use, shown, {}));
    return false;
  }
  for (int entry = 1; entry <= menu::LibraryEntryCount; ++entry) {
    if (menu::StateOfEntry(directory.Header, entry) != menu::EntryState::InUse) continue;
    const std::string name(menu::EntryName(directory.Header, entry));
    menu::MenuHandle m = menu::ReadMenu(path, name, nullptr);
    const std::uint8_t code = menu::MenuError();
    menu::FreeMenu(m);
    if (code != menu::ErrorNone) {
      Fail(shown, "menu " + Shown(name) + ": " + Problem(code, Use::Read, shown, name) +
                      ", the library is left as it was");
      return false;
    }
  }
  return true;
}

}  // namespace orlanlib
