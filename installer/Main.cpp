// The program installer on the real terminal. It takes no operands; its exit code is 20
// when the user wants to build a menu now, 0 otherwise, or the DOS error number of a file
// failure that ended it.
#include <cstdio>
#include <optional>

#include "installer/flow/RunInstaller.h"
#include "ui/ProgramStart.h"
#include "ui/dos/DosError.h"
#include "ui/input/Keyboard.h"
#include "ui/program/CommandLine.h"
#include "ui/screen/Cp437.h"
#include "ui/terminal/StartTerminal.h"

namespace {

constexpr ui::ProgramDescription Program{
    .Name = "installer",
    .Usage = "Usage: installer [--help | --version]\n",
    .Help =
        "Run once from the directory that holds OMENU.EXE, ORLANBLD.EXE and MENU.CFG,\n"
        "it prepares a DOS drive for the menu runtime: it asks for the drive and the\n"
        "directory to install into, puts that directory on the PATH of C:\\AUTOEXEC.BAT,\n"
        "writes the launcher batch files and copies the product's files there.\n"
        "\n"
        "ORLAN_DRIVE_A .. ORLAN_DRIVE_Z map DOS drives to host directories; with none\n"
        "set, drive C: is the current directory. See installer(1).\n"
        "Exit status: 20 to build a menu now, 0 otherwise, a DOS error number after a\n"
        "file failure, 1 when no terminal can be used or memory runs out, 2 for a\n"
        "command line it cannot use.\n"};

int Run(int argc, char** argv) {
  const int unmapped = ui::DosErrorNumber(ui::DosError::PathNotFound);
  if (const std::optional<int> end = ui::StartOnDosDrives(argc, argv, Program, unmapped)) {
    return *end;
  }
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

}  // namespace

int main(int argc, char** argv) {
  const int outOfMemory = 1;
  return ui::RunProgram(Program.Name, outOfMemory, [&] { return Run(argc, argv); });
}
