// orlanscreens: a screen of the programs, reached by scripted keys on the headless console,
// written as an SVG picture (tools/pictures.sh makes the README's).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/screens/Scenes.h"
#include "tools/screens/SvgScreen.h"
#include "ui/program/CommandLine.h"
#include "ui/screen/Screen.h"

namespace {

namespace fs = std::filesystem;

constexpr ui::ProgramDescription Program{
    .Name = "orlanscreens",
    .Usage =
        "Usage: orlanscreens SCENE FILE.svg\n"
        "SCENE: builder, colours, installer, runtime, first-command, first-design or\n"
        "first-try\n",
    .Help =
        "Writes the screen of the scene as an SVG picture. Each scene runs in a scratch\n"
        "folder of its own as drive C:, which it removes afterwards.\n",
    .MaxOperands = 2};

int Fail(const std::string& why) {
  std::fprintf(stderr, "orlanscreens: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const ui::CommandLine line = ui::ReadCommandLine(argc, argv, Program);
  if (line.ExitStatus) return *line.ExitStatus;
  // Both operands are required here, because MaxOperands only states the upper limit.
  if (line.Operands.size() != 2) return ui::RefuseCommandLine(Program, "a scene and a file");
  // mkdtemp overwrites the six X's in place, so the string must be writable; afterwards it holds
  // the real folder name that the scene and the clean-up use.
  std::string scratch = (fs::temp_directory_path() / "orlanscreens-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr) return Fail("cannot make a scratch folder");
  // From here on failures only set the status, so that every path falls through to the removal of
  // the folder.
  int status = 0;
  try {
    if (screens::RunScene(line.Operands[0], scratch)) {
      // Opened only once the scene has succeeded, so an unknown name or a failed scene leaves an
      // existing picture untouched.
      std::ofstream out{std::string(line.Operands[1]), std::ios::binary};
      out << screens::ScreenToSvg(ui::ScreenCells(), ui::ScreenWidth(), ui::ScreenHeight());
      // Flushing first brings out errors on buffered data; a file that could not be opened fails
      // here too.
      if (!out.flush()) status = Fail("cannot write " + std::string(line.Operands[1]));
    } else {
      status = ui::RefuseCommandLine(Program, "no scene " + std::string(line.Operands[0]));
    }
  } catch (const std::exception& error) {
    status = Fail(error.what());
  }
  // With an error code remove_all reports failure without throwing, and the exit status stays that
  // of the picture.
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return status;
}
