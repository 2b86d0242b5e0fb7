#include "installer/setup/ProductFiles.h"

#include <string>

#include "installer/shell/InstallerScreen.h"
#include "ui/widgets/command/RunInWindow.h"

namespace installer {
namespace {

constexpr ui::BoxRect CopyWindow = {5, 2, 70, 4};
constexpr std::string_view CopyCommands[] = {"COPY OMENU.EXE ", "COPY ORLANBLD.EXE ",
                                             "COPY MENU.CFG "};

}  // namespace

void CopyProductFiles(std::string_view dir) {
  for (std::string_view command : CopyCommands) {
    std::string line(command);
    line += dir;
    ui::RunInWindow(line, true, CopyWindow, GreenOnBlue);
  }
}

}  // namespace installer
