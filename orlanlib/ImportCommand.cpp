// import: a menu source file into a library, and each item's commands into its command file
// beside the library, all or nothing. Everything is read and checked first; then every new
// command file is written under a passing name of its own beside its place (OMENU$$$.n for
// OMENUDOS.n) and only then are they put in place, the library written last. A failure on
// the way takes back what was put in place and removes what was written. A command file with
// other lines is replaced only when asked, its old text kept as OMENUBAK.n.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Commands.h"
#include "LibraryCheck.h"
#include "Reports.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "menu/source/DosCommandFile.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/SourceFileSize.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosListingCache.h"
#include "ui/dos/DosTextFile.h"
#include "ui/dos/FileReplace.h"
#include "ui/program/CommandLine.h"

namespace orlanlib {
namespace {

constexpr std::string_view CommandBase = "OMENUDOS";
constexpr std::string_view PassingBase = "OMENU$$$";
constexpr std::string_view KeptBase = "OMENUBAK";

// What the import does to one command file.
enum class Change { None, Make, Replace };

struct CommandFile {
  menu::ItemKey Key = 0;
  menu::CommandLines Lines;
  Change Does = Change::Make;
  bool Written = false;  // under its passing name
  bool Placed = false;   // under its name
};

// By name, since keys above 999 share a file.
using CommandFileSet = std::map<std::string, CommandFile>;

// The folder part of a path, its separator kept ("C:\" of "C:\MENU.LIB", "../shop/" of
// "../shop/MENU.LIB", "" of "MENU.LIB").
std::string FolderOf(std::string_view path, char separator) {
  const std::size_t at = path.rfind(separator);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

// The whole file, up to the size a menu file can have; false with the reason said.
bool ReadSourceFile(std::string_view path, std::string_view shown, std::string& text) {
  ui::DosHandle handle = ui::NoDosHandle;
  if (ui::DosOpenFile(path, ui::DosAccess::Read, handle) != ui::DosError::None) {
    Fail(shown, "cannot be read");
    return false;
  }
  std::uint32_t size = 0;
  std::size_t got = 0;
  bool read = ui::DosFileSize(handle, size) == ui::DosError::None;
  const bool fits = size <= menu::MaxSourceFileBytes;
  if (read && fits) {
    text.resize(size);
    read = ui::DosRead(handle, text.data(), text.size(), got) == ui::DosError::None &&
           got == text.size();
  }
  ui::DosClose(handle);
  if (!fits) Fail(shown, std::string(menu::SourceFileTooLarge));
  if (read && fits) return true;
  if (fits) Fail(shown, "cannot be read");
  return false;
}

// The command files the source gives: keys that share one must agree on its lines.
bool CollectCommandFiles(const menu::SourceCommands& commands, std::string_view shown,
                         CommandFileSet& files) {
  for (const auto& [key, lines] : commands) {
    if (!menu::HasOwnCommands(lines)) continue;
    const auto [entry, added] = files.try_emplace(std::string(menu::DosCommandFileName(key).View()),
                                                  CommandFile{key, lines});
    if (!added && entry->second.Lines != lines) {
      Fail(shown, "the keys " + std::to_string(entry->second.Key) + " and " + std::to_string(key) +
                      " share the command file " + entry->first + " but not their commands");
      return false;
    }
  }
  return true;
}

// The files of one import: where each goes, where it waits and where its old text is kept.
class ImportPlan {
 public:
  ImportPlan(const HostDrives& drives, std::string folder, std::string shownFolder,
             CommandFileSet& files)
      : drives_(drives),
        folder_(std::move(folder)),
        shownFolder_(std::move(shownFolder)),
        files_(files) {}

  // Reads every command file there is; false, with the reason said, when one cannot be read
  // or (without `replace`) holds other lines.
  bool Examine(bool replace);
  bool WriteAll();
  bool PlaceAll();
  // Back to the files as they were before the import; what was written goes.
  void TakeBack();
  void SayKept() const;

 private:
  std::string Path(std::string_view name, std::string_view base) const {
    return folder_ + std::string(base) + std::string(name.substr(CommandBase.size()));
  }
  std::string Shown(std::string_view name, std::string_view base = CommandBase) const {
    return shownFolder_ + std::string(base) + std::string(name.substr(CommandBase.size()));
  }

  const HostDrives& drives_;
  std::string folder_;
  std::string shownFolder_;
  CommandFileSet& files_;
};

bool SameLines(const ui::DosTextLines& old, const menu::CommandLines& lines) {
  if (old.Count() != lines.size()) return false;
  for (std::size_t i = 0; i < old.Count(); ++i) {
    if (old.Line(i) != lines[i]) return false;
  }
  return true;
}

bool ImportPlan::Examine(bool replace) {
  std::string differing;
  ui::DosTextLines old;
  for (auto& [name, file] : files_) {
    const ui::DosError error = ui::DosReadTextFile(Path(name, CommandBase), old);
    if (error == ui::DosError::FileNotFound) continue;
    if (error != ui::DosError::None) {
      Fail(Shown(name),
           std::string("cannot be read (") + ui::DosErrorText(error) + "), nothing imported");
      return false;
    }
    file.Does = SameLines(old, file.Lines) ? Change::None : Change::Replace;
    if (file.Does == Change::Replace) differing += (differing.empty() ? "" : ", ") + Shown(name);
  }
  if (replace || differing.empty()) return true;
  Fail(differing,
       "other commands than the menu source file's, nothing imported (--replace "
       "replaces them, keeping each old file as OMENUBAK with its extension)");
  return false;
}

bool ImportPlan::WriteAll() {
  for (auto& [name, file] : files_) {
    if (file.Does == Change::None) continue;
    const std::vector<std::string_view> lines(file.Lines.begin(), file.Lines.end());
    file.Written = true;
    if (const ui::DosError error = ui::DosWriteTextFile(Path(name, PassingBase), lines);
        error != ui::DosError::None) {
      Fail(Shown(name, PassingBase),
           std::string("cannot be written (") + ui::DosErrorText(error) + "), nothing imported");
      return false;
    }
  }
  return true;
}

bool ImportPlan::PlaceAll() {
  for (auto& [name, file] : files_) {
    if (file.Does == Change::None) continue;
    const std::string path = Path(name, CommandBase);
    const std::string passing = Path(name, PassingBase);
    // The folder is put on the disk once, after the last.
    const ui::ReplaceResult result =
        file.Does == Change::Replace
            ? ui::ReplaceFileFrom(passing, path, Path(name, KeptBase), ui::FolderSync::ByCaller)
            : ui::ReplaceFileWithoutBackup(passing, path, ui::FolderSync::ByCaller);
    file.Placed = result.Failed == ui::ReplaceStep::Done;
    if (!file.Placed) {
      const std::string shown = Shown(name);
      Fail(shown, ReplaceProblem(result, drives_, shown) + ", nothing imported");
      return false;
    }
  }
  const auto placed = std::find_if(files_.begin(), files_.end(),
                                   [](const auto& entry) { return entry.second.Placed; });
  if (placed == files_.end()) return true;
  if (const ui::DosError error = ui::DosSyncDirectoryOf(Path(placed->first, CommandBase));
      error != ui::DosError::None) {
    Fail(shownFolder_.empty() ? "." : shownFolder_,
         std::string("the folder cannot be put on the disk (") + ui::DosErrorText(error) +
             "), nothing imported");
    return false;
  }
  return true;
}

void ImportPlan::TakeBack() {
  for (auto& [name, file] : files_) {
    const std::string path = Path(name, CommandBase);
    if (file.Placed && file.Does == Change::Replace) {
      if (ui::DosRenameReplacing(Path(name, KeptBase), path) != ui::DosError::None) {
        Say(Shown(name), "could not be put back, its old commands are in " + Shown(name, KeptBase));
      }
    } else if (file.Placed) {
      ui::DosDeleteFile(path);
    }
    if (file.Written && !file.Placed) ui::DosDeleteFile(Path(name, PassingBase));
  }
}

void ImportPlan::SayKept() const {
  for (const auto& [name, file] : files_) {
    if (file.Does == Change::Replace)
      Say(Shown(name), "old commands kept as " + Shown(name, KeptBase));
  }
}

}  // namespace

int ImportCommand(std::string_view source, std::string_view library, std::string_view name,
                  bool replace) {
  HostDrives drives;
  ui::DosPathText from;
  ui::DosPathText to;
  if (!MapFile(drives, source, from) || !MapFile(drives, library, to)) return ExitFailure;
  // Every name the import looks up or makes is in one or two folders: each is listed once.
  ui::DosListingCache listings;
  std::string text;
  if (!ReadSourceFile(from.View(), source, text)) return ExitFailure;
  menu::MenuSource read;
  std::string error;
  if (!menu::ReadMenuSource(text, source, read, error)) {
    ui::SayProgramError(error);
    return ExitFailure;
  }
  CommandFileSet files;
  if (!CollectCommandFiles(read.Commands, source, files)) return ExitFailure;
  const std::string menuName = MenuName(name);
  if (!LibraryIsWhole(to.View(), library, Use::Write)) return ExitFailure;

  ImportPlan plan(drives, FolderOf(to.View(), '\\'), FolderOf(library, '/'), files);
  if (!plan.Examine(replace)) return ExitFailure;
  if (!plan.WriteAll() || !plan.PlaceAll()) {
    plan.TakeBack();
    return ExitFailure;
  }
  const bool libraryThere = ui::DosFileExists(to.View());
  menu::WriteMenu(*read.Menu, to.View(), menuName);
  if (const std::uint8_t code = menu::MenuError()) {
    plan.TakeBack();
    // A new library that took its name but could not be put on the disk goes with the rest.
    if (!libraryThere) ui::DosDeleteFile(to.View());
    return Fail(library, Problem(code, Use::Write, library, menuName));
  }
  SayStoredName(drives, library, to.View());
  plan.SayKept();
  return ExitSuccess;
}

}  // namespace orlanlib
