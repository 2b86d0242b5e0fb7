// The program orlanbld: the menu builder on the real terminal. It reads no arguments.
#include <cstdio>

#include "builder/app/RunBuilder.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/terminal/LastScreen.h"
#include "ui/terminal/StartTerminal.h"

int main() {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  // The DOS command files live in the current directory of the drives it maps.
  ui::DosMapDrivesFromEnvironment();
  ui::TerminalGuard terminal = ui::StartTerminal();
  // Without a terminal there is nothing to build on; StartTerminal has said why.
  if (!terminal) return 1;
  bool ran = builder::RunBuilder();
  terminal.Release();
  if (!ran) {
    std::fputs("orlanbld: not enough memory to start.\n", stderr);
    return 1;
  }
  // The designed menu stays on the terminal, the cursor below it at column 1.
  ui::ShowLastScreen();
  return 0;
}
