#include "ui/dos/detail/FolderNames.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>

#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosFault.h"

namespace ui {

DosError FolderNames::Read(const HostPath& dir) {
  names_.clear();
  if (DosError fault = DosTakePlannedFault(DosCall::List); fault != DosError::None) return fault;
  DIR* stream = opendir(dir.CString());
  if (stream == nullptr) return DosErrorFromErrno(errno);
  while (const dirent* item = readdir(stream)) Add(item->d_name);
  closedir(stream);
  return DosError::None;
}

std::string_view FolderNames::Find(std::string_view key) const {
  const auto found = names_.find(std::string(key));
  return found == names_.end() ? std::string_view() : std::string_view(found->second.front());
}

void FolderNames::Add(std::string_view hostName) {
  std::string key;
  if (!keyOf_(hostName, key)) return;
  std::vector<std::string>& hostNames = names_[key];
  const auto at = std::lower_bound(hostNames.begin(), hostNames.end(), hostName);
  if (at == hostNames.end() || *at != hostName) hostNames.emplace(at, hostName);
}

void FolderNames::Remove(std::string_view hostName) {
  std::string key;
  if (!keyOf_(hostName, key)) return;
  const auto found = names_.find(key);
  if (found == names_.end()) return;
  std::vector<std::string>& hostNames = found->second;
  const auto at = std::lower_bound(hostNames.begin(), hostNames.end(), hostName);
  if (at != hostNames.end() && *at == hostName) hostNames.erase(at);
  if (hostNames.empty()) names_.erase(found);
}

}  // namespace ui
