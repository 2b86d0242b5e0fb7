// The program orlanbld: the menu builder on the real terminal. It reads no arguments.
#include "builder/RunBuilder.h"
#include "ui/terminal/LastScreen.h"
#include "ui/terminal/StartTerminal.h"

int main() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  // Without a terminal there is nothing to build on; StartTerminal has said why.
  if (!terminal) return 1;
  builder::RunBuilder();
  // The designed menu stays on the terminal, the cursor below it at column 1.
  terminal.Release();
  ui::ShowLastScreen();
  return 0;
}
