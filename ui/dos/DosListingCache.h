// The folder listings of one operation. While one lives, the paths the operation resolves
// list each host folder at most once, however many of the names it looks up are not there
// yet, and find a name in a listed folder at once. The file layer's own changes (files made,
// deleted, renamed or linked, folders made or removed) are applied to what was listed, so the
// listings stay true as long as nothing but the operation changes those folders: the
// operation owns the cache and lets it go when it ends. A cache made while one lives is that
// one: an operation inside another shares its listings.
#pragma once

#include <memory>

namespace ui {

class DosListingCache {
 public:
  DosListingCache();
  ~DosListingCache();
  DosListingCache(const DosListingCache&) = delete;
  DosListingCache& operator=(const DosListingCache&) = delete;

  struct Folders;

 private:
  std::unique_ptr<Folders> folders_;  // none when an outer cache serves
};

}  // namespace ui
