// The program orlanbld: the menu builder on the real terminal. It reads no arguments.
#include "builder/RunBuilder.h"
#include "ui/terminal/StartTerminal.h"

int main() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  // Without a terminal there is nothing to build on; StartTerminal has said why.
  if (!terminal) return 1;
  builder::RunBuilder();
  return 0;
}
