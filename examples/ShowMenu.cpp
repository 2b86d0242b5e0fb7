// showmenu LIB NAME: a menu from a menu library, shown in the terminal until an item is
// chosen or Esc leaves it; the chosen item's key on standard output.
#include <cstdio>
#include <string>

#include "menu/LibraryFile.h"
#include "menu/MenuLoop.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosDrive.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/StartTerminal.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: showmenu LIB NAME\n", stderr);
    return 2;
  }
  // Drive C: is the current directory; the library is a DOS path on it.
  std::string problem;
  if (!ui::DosMapDrivesFromEnvironment(problem)) {
    std::fprintf(stderr, "showmenu: %s\n", problem.c_str());
    return 1;
  }
  menu::MenuHandle shown = menu::ReadMenu(argv[1], argv[2], nullptr);
  if (const std::uint8_t error = menu::MenuError(); error != menu::ErrorNone || !shown) {
    std::fprintf(stderr, "showmenu: cannot read %s from %s (menu error %d)\n", argv[2], argv[1],
                 error);
    return 1;
  }
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) return 1;
  ui::ClearScreen();
  ui::HideCursor();
  std::uint8_t lastKey = 0;
  const menu::ItemKey key = menu::ChooseFromMenu(*shown, lastKey);
  const bool left = menu::LastMenuCommand() == menu::CommandQuit;
  terminal.Release();
  if (!left) std::printf("%d\n", static_cast<int>(key));
  return 0;
}
