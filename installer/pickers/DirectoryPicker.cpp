#include "installer/pickers/DirectoryPicker.h"

#include <string>

#include "installer/shell/InstallerColors.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/KeyHelpTable.h"
#include "ui/dos/DosDrive.h"
#include "ui/widgets/lists/DirectoryList.h"

namespace installer {
namespace {

constexpr ui::BoxRect Window = {25, 5, 60, 20};
constexpr std::size_t TreeBytes = 8000;
constexpr std::size_t CurrentDirMax = 2 + ui::DosMaxCurrentDir;  // "c:" and the directory
static_assert(CurrentDirMax <= InstallPathText::MaxSize());

}  // namespace

StepEnd PickDirectory(char drive, InstallPathText& path) {
  // The lists keep the frame characters they are created with: the installer's own.
  ui::ScopedFrameChars frame(InstallerFrame);
  ui::DirectoryListSetup setup;
  setup.Window = Window;
  setup.Colors = &InstallerColors;
  setup.Options = ui::DefaultWindowOptions() | ui::WindowFramed;
  setup.TreeBytes = TreeBytes;
  setup.Help = {KeyHelpTitle(HelpPlace::Directories), KeyHelpLines(HelpPlace::Directories),
                &InstallerColors};
  ui::DirectoryList list;
  if (int status = ui::CreateDirectoryList(list, setup); status != ui::PickStatusOk)
    return InstallerEnd{0, TextAndNumber("Failed to Init PathList,  Status = ", status)};
  list.TotalSizes = true;
  list.MarkCurrent = true;
  if (ui::BuildDirectoryList(list, drive) == 0) ui::RunDirectoryList(list);
  ui::EraseDirectoryList(list);
  ui::DosPathText chosen = ui::DirectoryListPath(list);
  // DOS cannot make a longer one current, so the launcher could not be written in it after
  // the PATH had been changed for it; cut short, it would name another directory.
  bool tooLong = chosen.Size() > CurrentDirMax;
  path.Assign(tooLong ? std::string_view() : chosen.View());
  if (tooLong) {
    WriteInstallerLine("Directory path too long for DOS");
  } else if (path.Empty()) {
    int error = ui::DirectoryListError(list);
    WriteInstallerLine(error != 0 ? TextAndNumber("Error selecting directory, Result = ", error)
                                  : std::string("No directory selected"));
  }
  ui::DisposeDirectoryList(list);
  return std::nullopt;
}

}  // namespace installer
