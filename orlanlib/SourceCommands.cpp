// source and import between a library and a menu source file, on the generator and reader of
// the menu source format. The command files live beside the library, as the builder keeps them
// in its current directory beside the library it works on.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"
#include "Reports.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/DosCommandFile.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/DosTextFile.h"
#include "ui/program/CommandLine.h"

namespace orlanlib {
namespace {

// The folder part of a mapped path ("C:\" of "C:\MENU.LIB").
std::string FolderOf(std::string_view dosPath) {
  return std::string(dosPath.substr(0, dosPath.rfind('\\') + 1));
}

class StandardOutput final : public menu::SourceOutput {
 public:
  void Write(std::string_view bytes) override {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  }
};

// The whole file; false when it cannot be opened or read.
bool ReadWholeFile(std::string_view path, std::string& text) {
  ui::DosHandle handle = ui::NoDosHandle;
  if (ui::DosOpenFile(path, ui::DosAccess::Read, handle) != ui::DosError::None) return false;
  std::uint32_t size = 0;
  std::size_t got = 0;
  bool read = ui::DosFileSize(handle, size) == ui::DosError::None;
  if (read) {
    text.resize(size);
    read = ui::DosRead(handle, text.data(), text.size(), got) == ui::DosError::None &&
           got == text.size();
  }
  ui::DosClose(handle);
  return read;
}

// The command files the import writes: by name, since keys above 999 share one.
struct CommandFile {
  menu::ItemKey Key = 0;
  menu::CommandLines Lines;
};

int WriteCommandFile(const HostDrives& drives, const std::string& folder, const CommandFile& file,
                     std::string_view name) {
  const std::string path = folder + std::string(name);
  // A file that already holds these lines is left as it is, and so is its backup.
  ui::DosTextLines old;
  if (ui::DosReadTextFile(path, old) == ui::DosError::None && old.Count() == file.Lines.size()) {
    bool same = true;
    for (std::size_t i = 0; same && i < old.Count(); ++i) same = old.Line(i) == file.Lines[i];
    if (same) return ExitSuccess;
  }
  ui::DosPathText fresh;
  ui::DosWithForcedExtension(path, "$$$", fresh);
  const std::vector<std::string_view> lines(file.Lines.begin(), file.Lines.end());
  const std::string shown = drives.HostPathOf(path);
  if (ui::DosWriteTextFile(fresh.View(), lines) != ui::DosError::None) {
    ui::DosDeleteFile(fresh.View());
    return Fail(shown, "write error, the command file is as it was");
  }
  return PutInPlace(drives, path, shown, fresh.View());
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
  menu::CommandFiles commands(FolderOf(path.View()));
  if (!file) {
    StandardOutput stdoutText;
    menu::WriteMenuSourceText(*m->Root, styles, commands, stdoutText);
    return ExitSuccess;
  }
  ui::DosPathText fresh;
  if (!ui::DosWithForcedExtension(out.View(), "$$$", fresh)) return Fail(*file, "invalid name");
  switch (menu::WriteMenuSource(*m->Root, styles, commands, fresh.View())) {
    case menu::SourceResult::CreateFailed:
      return Fail(*file, "unable to create " + drives.HostPathOf(fresh.View()));
    case menu::SourceResult::WriteFailed:
      ui::DosDeleteFile(fresh.View());
      return Fail(*file, "write error, the file is as it was");
    case menu::SourceResult::Written:
      break;
  }
  const int status = PutInPlace(drives, out.View(), *file, fresh.View());
  if (status == ExitSuccess) SayStoredName(drives, *file, out.View());
  return status;
}

int ImportCommand(std::string_view source, std::string_view library, std::string_view name) {
  HostDrives drives;
  ui::DosPathText from;
  ui::DosPathText to;
  if (!MapFile(drives, source, from) || !MapFile(drives, library, to)) return ExitFailure;
  std::string text;
  if (!ReadWholeFile(from.View(), text)) return Fail(source, "cannot be read");
  menu::MenuSource read;
  std::string error;
  if (!menu::ReadMenuSource(text, source, read, error)) {
    ui::SayProgramError(error);
    return ExitFailure;
  }

  // Keys that share a command file must agree on its lines before anything is written.
  std::map<std::string, CommandFile> files;
  for (const auto& [key, lines] : read.Commands) {
    if (!menu::HasOwnCommands(lines)) continue;
    const CommandFile file{key, lines};
    const auto [entry, added] =
        files.try_emplace(std::string(menu::DosCommandFileName(key).View()), file);
    if (!added && entry->second.Lines != lines) {
      return Fail(source, "the keys " + std::to_string(entry->second.Key) + " and " +
                              std::to_string(key) + " share the command file " + entry->first +
                              " but not their commands");
    }
  }

  const std::string menuName = MenuName(name);
  menu::WriteMenu(*read.Menu, to.View(), menuName);
  if (const std::uint8_t code = menu::MenuError()) {
    return Fail(library, Problem(code, Use::Write, library, menuName));
  }
  SayStoredName(drives, library, to.View());
  const std::string folder = FolderOf(to.View());
  for (const auto& [fileName, file] : files) {
    if (const int status = WriteCommandFile(drives, folder, file, fileName)) return status;
  }
  return ExitSuccess;
}

}  // namespace orlanlib
