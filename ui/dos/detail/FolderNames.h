// The names of one host folder as the drive sees them: each entry whose name is a DOS name,
// found by its key (its DOS name upper-cased) at once, however large the folder. The rule that
// gives a host name its key is the paths' (DosNameKeyOfHostName), handed in, since paths are
// resolved on these listings.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/dos/DosError.h"
#include "ui/dos/HostPath.h"

namespace ui {

// The key of `hostName`; false for a name that is not on the drive.
using HostNameKey = bool (*)(std::string_view hostName, std::string& key);

class FolderNames {
 public:
  explicit FolderNames(HostNameKey keyOf) : keyOf_(keyOf) {}

  // Lists `dir` (a List call for planned faults), replacing what was held.
  DosError Read(const HostPath& dir);
  // The first host name in byte order whose key is `key`; empty for none.
  std::string_view Find(std::string_view key) const;
  // An entry made or gone under `hostName`; a name that is no DOS name is not held.
  void Add(std::string_view hostName);
  void Remove(std::string_view hostName);
  // Calls `visit(hostName)` for every entry held, in no order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& [key, hostNames] : names_) {
      for (const std::string& hostName : hostNames) visit(std::string_view(hostName));
    }
  }

 private:
  HostNameKey keyOf_;
  // By key, the host names in byte order (nearly always one).
  std::unordered_map<std::string, std::vector<std::string>> names_;
};

}  // namespace ui
