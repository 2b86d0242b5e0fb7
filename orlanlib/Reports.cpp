// The engine's error codes become messages in its own terms, naming the file as the user gave
// it.
#include "Reports.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "Commands.h"
#include "TextOutput.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosError.h"
#include "ui/dos/DosFile.h"
#include "ui/program/CommandLine.h"
#include "ui/screen/Cp437.h"

namespace orlanlib {

// Words the messages of the commands and carries out a few steps they share. Problem and
// ReplaceProblem only build text, so a caller can add to it before passing it to Fail or Say.
// MapFile and PutInPlace report their own failures through Fail, and their callers just pass the
// failure on. File names in messages are the ones typed by the user where there is one, while the
// work itself is done on DOS paths.
void Say(std::string_view file, const std::string& message) {
  ui::SayProgramError(std::string(file) + ": " + message);
}

// Gives ExitFailure so that a command can report and return in one statement; helpers that return
// bool ignore the result.
int Fail(std::string_view file, const std::string& message) {
  Say(file, message);
  return ExitFailure;
}

// The same code reads differently by use: ErrorWrite leaves "no packed copy made" for Pack and
// "the library is as it was" otherwise. The name is the menu name in CP437, or empty where no
// single menu is concerned.
std::string Problem(std::uint8_t code, Use use, std::string_view file, std::string_view name) {
  switch (code) {
    case menu::ErrorMemory:
      return "not enough memory";
    case menu::ErrorOpen: {
      // A path that cannot even be looked at is not known to be missing.
      std::error_code unknown;
      // With an error_code, exists does not throw: a missing file gives false with no error set,
      // while a folder that may not be searched gives false with the error set and so ends as
      // "cannot be opened".
      const bool missing = !std::filesystem::exists(std::filesystem::path(file), unknown);
      return use != Use::Write && missing && !unknown ? "no such file" : "cannot be opened";
    }
    case menu::ErrorNotLibrary:
      return "not a menu library";
    case menu::ErrorNoSuchMenu: {
      if (use == Use::Write) return "no menu can be stored under the name " + Quoted(name);
      // The name is shown in its reduced form; if nothing is left of it, an empty quoted name
      // stands in so that the message does not break off.
      const menu::MenuName reduced = menu::ReduceMenuName(name);
      return "no menu named " + (reduced.View().empty() ? Quoted({}) : Shown(reduced.View()));
    }
    case menu::ErrorRead:
      return "read error: the library is cut short or damaged";
    case menu::ErrorWrite:
      return use == Use::Pack ? "write error, no packed copy made"
                              : "write error, the library is as it was";
    case menu::ErrorCreate:
      return use == Use::Pack ? "the packed copy cannot be created" : "cannot be created";
    case menu::ErrorBadRecord:
      return use == Use::Read ? "damaged menu record" : "damaged directory";
    case menu::ErrorDirectoryFull:
      return "library directory full, pack it first";
    default:
      return "error " + std::to_string(code);
  }
}

// Menu names come as UTF-8 and are CP437 inside.
std::string MenuName(std::string_view utf8) {
  return ui::Utf8ToCp437(utf8);
}

bool MapFile(HostDrives& drives, std::string_view host, ui::DosPathText& dos) {
  std::string problem;
  if (drives.Map(host, dos, problem)) return true;
  Fail(host, problem);
  return false;
}

// Called after a successful write. It speaks up only when no entry exists under the exact name
// typed, as when menu.lib was typed and the entry is MENU.LIB on a file system that tells case
// apart.
void SayStoredName(const HostDrives& drives, std::string_view host, std::string_view dosPath) {
  struct stat entry {};
  // lstat does not follow links, so a link by the typed name counts as present even if its target
  // is gone. Errors other than ENOENT leave the question open, and nothing is said.
  if (lstat(std::string(host).c_str(), &entry) == 0 || errno != ENOENT) return;
  const std::string stored = drives.HostPathOf(dosPath);
  const std::size_t slash = host.rfind('/');
  const std::string folder(slash == std::string_view::npos ? std::string_view()
                                                           : host.substr(0, slash + 1));
  // The folder is repeated as typed and only the last part comes from the stored path. Without a
  // slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole string.
  Say(host, "stored as " + folder + stored.substr(stored.rfind('/') + 1));
}

std::string ReplaceProblem(const ui::ReplaceResult& result, const HostDrives& drives,
                           std::string_view file) {
  const std::string why = std::string(": ") + ui::DosErrorText(result.Error);
  const std::string bak = '"' + drives.HostPathOf(result.Backup.View()) + '"';
  const std::string tmp = '"' + drives.HostPathOf(result.Fresh.View()) + '"';
  const std::string name = '"' + std::string(file) + '"';
  // Each step that can fail names the files it was working on; Done gives an empty text.
  switch (result.Failed) {
    case ui::ReplaceStep::Done:
      return {};
    case ui::ReplaceStep::InvalidName:
      return "invalid name used";
    case ui::ReplaceStep::DeleteBackup:
      return "unable to delete old backup " + bak + why;
    case ui::ReplaceStep::RenameOld:
      return "unable to rename old " + name + " to " + bak + why;
    case ui::ReplaceStep::RenameNew:
      return "unable to rename new " + tmp + " to " + name + why;
    case ui::ReplaceStep::SyncFolder:
      return "unable to commit " + name + " to disk" + why;
  }
  return {};
}

// The new file waits under the extension $$$ until it takes the name; a new file that could
// not take it goes again, so that a failed command leaves no temporary file.
int PutInPlace(const HostDrives& drives, std::string_view name, std::string_view shownName) {
  const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup(name);
  if (result.Failed == ui::ReplaceStep::Done) return ExitSuccess;
  // Only the waiting file is dropped; the result stays in use for the message below.
  ui::DropWaitingFile(result);
  return Fail(shownName, ReplaceProblem(result, drives, shownName));
}

}  // namespace orlanlib
