// Mapping host files onto drives. A file that exists is taken by its real path, links
// resolved, so that the library and its backup are made beside the real file.
#include "HostFiles.h"

#include <climits>
#include <cstdlib>

#include "ui/dos/DosPath.h"
#include "ui/screen/Cp437.h"

namespace orlanlib {
namespace {

// Fails for a path that does not exist, which is how Map tells a new file from an existing one.
bool RealPath(const std::string& path, std::string& real) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr) return false;
  real = buffer;
  return true;
}

}  // namespace

HostDrives::HostDrives() {
  ui::DosUnmapDrives();
}

bool HostDrives::Map(std::string_view hostPath, ui::DosPathText& dosPath, std::string& problem) {
  std::string full;
  // A file still to be created can be mapped too: only its directory has to resolve, and the name
  // is put back after it. "new.lib" resolves ".", "/new.lib" resolves "/".
  if (!RealPath(std::string(hostPath), full)) {
    const std::size_t slash = hostPath.rfind('/');
    const std::string dir = slash == std::string_view::npos ? "."
                            : slash == 0                    ? "/"
                                         : std::string(hostPath.substr(0, slash));
    if (!RealPath(dir, full)) {
      problem = "no such directory";
      return false;
    }
    if (full != "/") full += '/';
    full.append(slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1));
  }
  const std::size_t slash = full.rfind('/');
  // A file in the root directory gets "/" rather than an empty string, since an empty string marks
  // a free drive in roots_.
  const std::string dir = slash == 0 ? "/" : full.substr(0, slash);
  const std::string name = full.substr(slash + 1);
  std::string dosName;
  if (!ui::DosNameOfHostName(name, dosName)) {
    problem = "not a file name DOS can use";
    return false;
  }

  // A directory met before keeps its drive, so two files in it share one; otherwise the first
  // empty slot is taken. From C: to Z: that is 24 directories.
  int drive = 2;  // C: first, as on a PC
  while (drive < 26 && !roots_[drive].empty() && roots_[drive] != dir) ++drive;
  if (drive == 26) {
    problem = "too many directories";
    return false;
  }
  const char letter = static_cast<char>('A' + drive);
  if (roots_[drive].empty()) {
    if (ui::DosMapDrive(letter, dir) != ui::DosError::None) {
      problem = "no such directory";
      return false;
    }
    // Recorded only once the mapping has succeeded, so a failure leaves the slot free for the next
    // call.
    roots_[drive] = dir;
  }
  dosPath.Assign(std::string(1, letter) + ":\\" + dosName);
  return true;
}

std::string HostDrives::HostPathOf(std::string_view dosPath) const {
  ui::DosResolvedPath resolved;
  if (ui::DosResolvePath(dosPath, resolved) != ui::DosError::None) return ui::Cp437ToUtf8(dosPath);
  return std::string(resolved.Host.View());
}

}  // namespace orlanlib
