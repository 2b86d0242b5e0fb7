// The listings by host folder, and the notes through which the calls that change entries keep
// them true.
#include "ui/dos/DosListingCache.h"

#include <iterator>
#include <string>
#include <unordered_map>

#include "ui/dos/detail/DosListingCache.h"
#include "ui/dos/detail/FolderNames.h"

namespace ui {

struct DosListingCache::Folders {
  std::unordered_map<std::string, FolderNames> Listed;
};

namespace {

DosListingCache::Folders* active = nullptr;

// The folder and the name of an entry's host path.
std::string_view FolderPart(std::string_view entry) {
  const std::size_t slash = entry.rfind('/');
  return slash == 0 ? std::string_view("/") : entry.substr(0, slash);
}
std::string_view NamePart(std::string_view entry) {
  return entry.substr(entry.rfind('/') + 1);
}

FolderNames* ListingOf(std::string_view folder) {
  if (active == nullptr) return nullptr;
  const auto found = active->Listed.find(std::string(folder));
  return found == active->Listed.end() ? nullptr : &found->second;
}

}  // namespace

DosListingCache::DosListingCache() {
  if (active != nullptr) return;
  folders_ = std::make_unique<Folders>();
  active = folders_.get();
}

DosListingCache::~DosListingCache() {
  if (folders_) active = nullptr;
}

bool DosListingActive() {
  return active != nullptr;
}

DosError DosListedFolder(const HostPath& dir, HostNameKey keyOf, const FolderNames*& names) {
  const auto [at, added] = active->Listed.try_emplace(std::string(dir.View()), keyOf);
  if (added) {
    if (DosError error = at->second.Read(dir); error != DosError::None) {
      active->Listed.erase(at);
      return error;
    }
  }
  names = &at->second;
  return DosError::None;
}

void DosNoteEntryMade(const HostPath& entry) {
  if (FolderNames* names = ListingOf(FolderPart(entry.View()))) names->Add(NamePart(entry.View()));
}

void DosNoteEntryGone(const HostPath& entry) {
  if (FolderNames* names = ListingOf(FolderPart(entry.View())))
    names->Remove(NamePart(entry.View()));
}

void DosNoteFolderGone(const HostPath& dir) {
  if (active == nullptr) return;
  for (auto at = active->Listed.begin(); at != active->Listed.end();) {
    at = HostPathWithin(at->first, dir.View()) ? active->Listed.erase(at) : std::next(at);
  }
}

}  // namespace ui
