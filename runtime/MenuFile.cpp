#include "MenuFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "menu/SubmenuWalk.h"
#include "menu/source/QuestionLines.h"
#include "menu/source/SourceFileSize.h"
#include "ui/dos/DosPath.h"
#include "ui/screen/Cp437.h"

namespace runtime {
namespace {

bool ReadAll(const std::string& path, std::string& bytes, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat status {};
  const bool known = fstat(fd, &status) == 0;
  if (known && S_ISDIR(status.st_mode)) {
    close(fd);
    error = path + ": " + std::strerror(EISDIR);
    return false;
  }
  // Read once into one buffer of the file's size and a byte more, which sees its end at once;
  // a device, or a file grown meanwhile, doubles the buffer as it fills, up to the limit.
  bytes.resize(known && S_ISREG(status.st_mode)
                   ? std::min<std::size_t>(static_cast<std::size_t>(status.st_size),
                                           menu::MaxSourceFileBytes) +
                         1
                   : std::size_t{65536});
  std::size_t size = 0;
  for (;;) {
    if (size == bytes.size()) bytes.resize(2 * size);
    const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = path + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
    if (size > menu::MaxSourceFileBytes) {
      close(fd);
      error = path + ": " + std::string(menu::SourceFileTooLarge);
      return false;
    }
  }
  bytes.resize(size);
  close(fd);
  return true;
}

// A pipe or device (`--check <(...)`, /dev/stdin) lies in no folder: its commands run in the
// current one.
std::string FolderOf(const std::string& path) {
  char real[PATH_MAX];
  struct stat status {};
  const bool regular = stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  if (realpath(regular ? path.c_str() : ".", real) == nullptr) return {};
  if (!regular) return real;
  std::string full = real;
  const std::size_t slash = full.rfind('/');
  return slash == 0 ? "/" : full.substr(0, slash);
}

// The files orlanlib makes get DOS names, in upper case, so the name is looked for as a DOS
// program looks for it: `path` when it exists, else the one entry of its folder that the
// drive matches to its last name; `path` again when no entry or more than one matches.
std::string FindAsDosDoes(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 || errno != ENOENT) return path;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  std::string key;
  if (!ui::DosNameKeyOfHostName(path.substr(slash + 1), key)) return path;
  DIR* stream = opendir(folder.c_str());
  if (stream == nullptr) return path;
  std::string found;
  int matches = 0;
  std::string entryKey;
  while (const dirent* item = readdir(stream)) {
    if (ui::DosNameKeyOfHostName(item->d_name, entryKey) && entryKey == key) {
      found = item->d_name;
      ++matches;
    }
  }
  closedir(stream);
  return matches == 1 ? path.substr(0, slash + 1) + found : path;
}

}  // namespace

bool LoadMenuFile(std::string_view path, MenuFile& file, std::string& error) {
  const std::string name = FindAsDosDoes(std::string(path));
  std::string bytes;
  if (!ReadAll(name, bytes, error)) return false;
  std::string folder = FolderOf(name);
  if (folder.empty()) {
    error = name + ": " + std::strerror(errno);
    return false;
  }
  if (!menu::ReadMenuSource(bytes, name, file.Source, error)) return false;
  file.Folder = std::move(folder);
  return true;
}

menu::CommandLines CommandsOf(const MenuFile& file, menu::ItemKey key) {
  return file.Source.Commands.Find(key).value_or(menu::CommandLines());
}

std::string FirstFaultyQuestion(const MenuFile& file, std::string_view path) {
  std::string fault;
  menu::AnySubmenu(file.Source.Menu->Root.get(), [&](const menu::Submenu& submenu) {
    for (const menu::MenuItem* item = submenu.FirstItem.get(); item != nullptr && fault.empty();
         item = item->Next.get()) {
      menu::ForEachQuestion(CommandsOf(file, item->Key), [&](const menu::QuestionLine& question) {
        if (question.Kind != menu::QuestionKind::Faulty) return true;
        fault = std::string(path) + ": item " + std::to_string(item->Key) + " (" +
                ui::Cp437ToUtf8(item->Name.View()) + "): question line: " + question.Why;
        return false;
      });
    }
    return !fault.empty();
  });
  return fault;
}

}  // namespace runtime
