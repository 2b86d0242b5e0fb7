// Which command files the folder holds is found by one listing: a name that no key gives is
// not looked for at all, so a menu of many items without command files does not search the
// folder once an item. Without a listing every file is tried.
#include "menu/source/CommandFiles.h"

#include <utility>

#include "ui/dos/DosFile.h"
#include "ui/screen/Cp437.h"

namespace menu {
namespace {

constexpr std::string_view Prefix = "OMENUDOS.";

// The slot of an extension that a key gives (without leading zeros); -1 for any other.
int SlotOf(std::string_view extension) {
  const bool negative = !extension.empty() && extension[0] == '-';
  const std::string_view digits = negative ? extension.substr(1) : extension;
  if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || negative))) return -1;
  int value = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return negative ? 1000 + value : value;
}

}  // namespace

CommandFiles::CommandFiles(std::string_view folder) : folder_(folder) {
  listed_ = ui::DosListDir(folder_.empty() ? std::string_view(".") : folder_,
                           [this](const ui::DosDirEntry& entry) {
                             if (!entry.Directory) Note(entry.Name.View());
                             return true;
                           }) == ui::DosError::None;
}

void CommandFiles::Note(std::string_view name) {
  if (name.size() <= Prefix.size() || name.size() > DosCommandNameLength) return;
  if (!ui::SameIgnoringCase(name.substr(0, Prefix.size()), Prefix)) return;
  const int slot = SlotOf(name.substr(Prefix.size()));
  if (slot >= 0) present_[static_cast<std::size_t>(slot)] = true;
}

bool CommandFiles::MayExist(ItemKey key) const {
  if (!listed_) return true;
  const int slot = SlotOf(DosCommandFileName(key).View().substr(Prefix.size()));
  return slot >= 0 && present_[static_cast<std::size_t>(slot)];
}

bool CommandFiles::Find(ItemKey key) {
  lines_.Clear();
  if (!MayExist(key)) return false;
  std::string path = folder_ + std::string(DosCommandFileName(key).View());
  const ui::DosError error = ui::DosReadTextFile(path, lines_);
  // Only a file that is not there means "no commands"; an unreadable one would quietly
  // turn an item's commands into none.
  if (error != ui::DosError::None && error != ui::DosError::FileNotFound &&
      failure_ == ui::DosError::None) {
    failure_ = error;
    failedFile_ = std::move(path);
  }
  return error == ui::DosError::None;
}

}  // namespace menu
