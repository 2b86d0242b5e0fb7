// The program orlanbld: the menu builder on the real terminal. It takes no operands.
#include <optional>

#include "builder/app/RunBuilder.h"
#include "ui/ProgramStart.h"
#include "ui/program/CommandLine.h"
#include "ui/terminal/LastScreen.h"
#include "ui/terminal/StartTerminal.h"

namespace {

constexpr ui::ProgramDescription Program{
    .Name = "orlanbld",
    .Usage = "Usage: orlanbld [--help | --version]\n",
    .Help =
        "Designs pull-down menus on an 80 x 25 text screen as they will look. Menus are\n"
        "kept in menu libraries (MENU.LIB), turned into the menu source file MENU.CFG,\n"
        "and each item's DOS commands live in OMENUDOS.n. The builder's own commands\n"
        "are the bar at the top: Global, Submenu, Item and File.\n"
        "\n"
        "ORLAN_DRIVE_A .. ORLAN_DRIVE_Z map DOS drives to host directories; with none\n"
        "set, drive C: is the current directory. See orlanbld(1).\n"
        "Exit status: 0; 1 when no terminal can be used, memory runs out or the start\n"
        "directory has no DOS name; 2 for a command line it cannot use.\n"};

int Run(int argc, char** argv) {
  // The DOS command files live in the current directory of the drives it maps.
  if (const std::optional<int> end = ui::StartOnDosDrives(argc, argv, Program, 1)) return *end;
  ui::TerminalGuard terminal = ui::StartTerminal();
  // Without a terminal there is nothing to build on; StartTerminal has said why.
  if (!terminal) return 1;
  bool ran = builder::RunBuilder();
  terminal.Release();
  if (!ran) {
    ui::SayProgramError("not enough memory to start.");
    return 1;
  }
  // The designed menu stays on the terminal, the cursor below it at column 1.
  ui::ShowLastScreen();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int outOfMemory = 1;
  return ui::RunProgram(Program.Name, outOfMemory, [&] { return Run(argc, argv); });
}
