#include "MenuFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace runtime {
namespace {

// Far above any menu the engine can hold; it stops a device such as /dev/zero from being
// read without end.
constexpr std::size_t MaxFileBytes = 16u << 20;

bool ReadAll(const std::string& path, std::string& bytes, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(fd);
    error = path + ": " + std::strerror(EISDIR);
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = path + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > MaxFileBytes) {
      close(fd);
      error = path + ": too large for a menu file";
      return false;
    }
  }
  close(fd);
  return true;
}

std::string FolderOf(const std::string& path) {
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) == nullptr) return {};
  std::string full = real;
  const std::size_t slash = full.rfind('/');
  return slash == 0 ? "/" : full.substr(0, slash);
}

}  // namespace

bool LoadMenuFile(std::string_view path, MenuFile& file, std::string& error) {
  const std::string name(path);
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

const std::vector<std::string>& CommandsOf(const MenuFile& file, menu::ItemKey key) {
  static const std::vector<std::string> none;
  auto found = file.Source.Commands.find(key);
  return found != file.Source.Commands.end() ? found->second : none;
}

}  // namespace runtime
