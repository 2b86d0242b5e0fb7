// source: a menu of a library as its menu source file, on the generator of the menu source
// format. The command files live beside the library, as the builder keeps them in its current
// directory beside the library it works on. The text is all or nothing: a command file that is
// there but cannot be read fails it before any of it is given out.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "Reports.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/DosListingCache.h"

namespace orlanlib {
namespace {

// The folder part of a mapped path ("C:\" of "C:\MENU.LIB").
std::string FolderOf(std::string_view dosPath) {
  return std::string(dosPath.substr(0, dosPath.rfind('\\') + 1));
}

// The text kept until it is known whole.
class HeldText final : public menu::SourceOutput {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// The command file that could not be read, said; ExitFailure.
int FailOnCommandFile(const HostDrives& drives, const menu::CommandFiles& commands) {
  return Fail(drives.HostPathOf(commands.FailedFile()), std::string("cannot be read (") +
                                                            ui::DosErrorText(commands.Failure()) +
                                                            "), no source file written");
}

}  // namespace

int SourceCommand(std::string_view library, std::string_view name,
                  std::optional<std::string_view> file) {
  HostDrives drives;
  ui::DosPathText path;
  ui::DosPathText out;
  if (!MapFile(drives, library, path) || (file && !MapFile(drives, *file, out))) {
    return ExitFailure;
  }
  const std::string menuName = MenuName(name);
  menu::MenuHandle m = menu::ReadMenu(path.View(), menuName, nullptr);
  if (const std::uint8_t code = menu::MenuError()) {
    return Fail(library, Problem(code, Use::Read, library, menuName));
  }
  const menu::SourceStyles styles = menu::CollectSourceStyles(*m->Root);
  if (styles.FrameCount > menu::MaxSourceFrames) {
    return Fail(library, "more than 10 frame styles, no source file written");
  }
  if (styles.ColorCount > menu::MaxSourceColors) {
    return Fail(library, "more than 40 colour sets, no source file written");
  }
  ui::DosListingCache listings;
  menu::CommandFiles commands(FolderOf(path.View()));
  if (!file) {
    HeldText out;
    menu::WriteMenuSourceText(*m->Root, styles, commands, out);
    if (commands.Failure() != ui::DosError::None) return FailOnCommandFile(drives, commands);
    std::fwrite(out.text.data(), 1, out.text.size(), stdout);
    return ExitSuccess;
  }
  ui::DosPathText fresh;
  if (!ui::DosWithForcedExtension(out.View(), "$$$", fresh)) return Fail(*file, "invalid name");
  // Its own new file or backup: the new text would be written over it, then refused its place.
  if (ui::DosHasExtensionOf(out.View(), "$$$") || ui::DosHasExtensionOf(out.View(), "BAK")) {
    return Fail(*file, "a source file named .$$$ or .BAK cannot be written in place");
  }
  switch (menu::WriteMenuSource(*m->Root, styles, commands, fresh.View())) {
    case menu::SourceResult::CreateFailed:
      return Fail(*file, "unable to create " + drives.HostPathOf(fresh.View()));
    case menu::SourceResult::WriteFailed:
      ui::DosDeleteFile(fresh.View());
      return Fail(*file, "write error, the file is as it was");
    case menu::SourceResult::Written:
      break;
  }
  if (commands.Failure() != ui::DosError::None) {
    ui::DosDeleteFile(fresh.View());
    return FailOnCommandFile(drives, commands);
  }
  const int status = PutInPlace(drives, out.View(), *file);
  if (status == ExitSuccess) SayStoredName(drives, *file, out.View());
  return status;
}

}  // namespace orlanlib
