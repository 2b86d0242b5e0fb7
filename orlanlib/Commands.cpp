// list, dump, copy and pack on the engine's library operations.
#include "Commands.h"

#include <cstdio>
#include <string>

#include "HostFiles.h"
#include "LibraryCheck.h"
#include "MenuDump.h"
#include "Reports.h"
#include "TextOutput.h"
#include "menu/LibraryFile.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosError.h"
#include "ui/dos/DosFileName.h"
#include "ui/screen/Cp437.h"

namespace orlanlib {

int ListCommand(std::string_view library) {
  HostDrives drives;
  ui::DosPathText path;
  if (!MapFile(drives, library, path)) return ExitFailure;
  menu::LibraryDirectory directory;
  menu::ReadLibraryDirectory(path.View(), directory);
  if (const std::uint8_t code = menu::MenuError()) {
    return Fail(library, Problem(code, Use::List, library, {}));
  }
  const menu::LibraryHeader& header = directory.Header;
  std::printf("%.*s: menu library version %d, %u bytes\n", static_cast<int>(library.size()),
              library.data(), menu::LibraryVersion(header), directory.FileSize);
  std::printf("entry  name          offset      size\n");
  for (int entry = 1; entry <= menu::LibraryEntryCount; ++entry) {
    const menu::EntryState state = menu::StateOfEntry(header, entry);
    if (state == menu::EntryState::Free) {
      std::printf("%5d  (free)\n", entry);
      continue;
    }
    std::string name =
        state == menu::EntryState::Deleted ? "(deleted)" : Shown(menu::EntryName(header, entry));
    // Padded by the characters shown, not by the bytes UTF-8 takes for them.
    std::size_t shown = 0;
    for (const char ch : name) shown += (static_cast<std::uint8_t>(ch) & 0xC0) != 0x80;
    name.append(shown < 12 ? 12 - shown : 0, ' ');
    std::printf("%5d  %s %7u %9u\n", entry, name.c_str(), directory.Layout.Offset[entry - 1],
                directory.Layout.Size[entry - 1]);
  }
  return ExitSuccess;
}

int DumpCommand(std::string_view library, std::string_view name) {
  HostDrives drives;
  ui::DosPathText path;
  if (!MapFile(drives, library, path)) return ExitFailure;
  // The version says which colours are stored; a directory damaged elsewhere may still
  // hold a readable menu.
  menu::LibraryDirectory directory;
  menu::ReadLibraryDirectory(path.View(), directory);
  menu::MenuError();
  const std::string menuName = MenuName(name);
  menu::MenuHandle m = menu::ReadMenu(path.View(), menuName, nullptr);
  const std::uint8_t code = menu::MenuError();
  if (code == menu::ErrorNone) {
    DumpMenu(stdout, *m, menu::ReduceMenuName(menuName).View(),
             menu::LibraryVersion(directory.Header));
  }
  menu::FreeMenu(m);
  return code == menu::ErrorNone ? ExitSuccess
                                 : Fail(library, Problem(code, Use::Read, library, menuName));
}

int CopyCommand(std::string_view library, std::string_view name, std::string_view toLibrary,
                std::optional<std::string_view> newName) {
  HostDrives drives;
  ui::DosPathText from;
  ui::DosPathText to;
  if (!MapFile(drives, library, from) || !MapFile(drives, toLibrary, to)) return ExitFailure;
  const std::string menuName = MenuName(name);
  menu::MenuHandle m = menu::ReadMenu(from.View(), menuName, nullptr);
  if (const std::uint8_t code = menu::MenuError()) {
    menu::FreeMenu(m);
    return Fail(library, Problem(code, Use::Read, library, menuName));
  }
  const std::string storedName = newName ? MenuName(*newName) : menuName;
  if (!LibraryIsWhole(to.View(), toLibrary, Use::Write)) {
    menu::FreeMenu(m);
    return ExitFailure;
  }
  menu::WriteMenu(*m, to.View(), storedName);
  menu::FreeMenu(m);
  if (const std::uint8_t code = menu::MenuError()) {
    return Fail(toLibrary, Problem(code, Use::Write, toLibrary, storedName));
  }
  SayStoredName(drives, toLibrary, to.View());
  return ExitSuccess;
}

// The packed copy is made beside the library under the extension "$$$" and put on the disk;
// then the library becomes the backup and the copy takes its name.
int PackCommand(std::string_view library) {
  HostDrives drives;
  ui::DosPathText path;
  if (!MapFile(drives, library, path)) return ExitFailure;
  ui::DosPathText fresh;
  ui::DosPathText backup;
  const std::string upper = ui::UpperCp437(path.View());
  if (!ui::DosWithForcedExtension(path.View(), "$$$", fresh) ||
      !ui::DosWithForcedExtension(path.View(), "BAK", backup) ||
      ui::UpperCp437(fresh.View()) == upper || ui::UpperCp437(backup.View()) == upper) {
    return Fail(library, "a library named .$$$ or .BAK cannot be packed in place");
  }
  // A damaged menu would be copied into the packed library as it is.
  if (!LibraryIsWhole(path.View(), library, Use::Pack)) return ExitFailure;
  menu::PackLibrary(path.View(), fresh.View());
  if (const std::uint8_t code = menu::MenuError()) {
    // A library without replaced menus is as packed as it gets: what was asked for is there.
    if (code == menu::ErrorNoSuchMenu) {
      Say(library, "no menu has been replaced, nothing to pack");
      return ExitSuccess;
    }
    return Fail(library, Problem(code, Use::Pack, library, {}));
  }
  return PutInPlace(drives, path.View(), library);
}

}  // namespace orlanlib
