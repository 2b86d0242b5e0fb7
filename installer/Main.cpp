// The program installer on the real terminal. It reads no arguments; its exit code is 20
// when the user wants to build a menu now, 0 otherwise, or the DOS error number of a file
// failure that ended it.
#include <cstdio>

#include "installer/flow/RunInstaller.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Cp437.h"
#include "ui/terminal/StartTerminal.h"

int main() {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  ui::DosMapDrivesFromEnvironment();
  ui::TerminalGuard terminal = ui::StartTerminal();
  // Without a terminal there is nothing to ask on; StartTerminal has said why.
  if (!terminal) return 1;
  installer::InstallerEnd end = installer::RunInstaller();
  // A key left waiting cannot be handed back to the terminal: it is dropped.
  ui::FlushInput();
  terminal.Release();
  if (!end.Report.empty()) std::fprintf(stderr, "%s\n", ui::Cp437ToUtf8(end.Report).c_str());
  return end.ExitCode;
}
