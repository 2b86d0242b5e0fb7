/*
 * Closes the lines appended since the last commit into one key's run; items stay sorted by key, so
 * a binary search finds them.
 */
#include "menu/source/SourceCommands.h"

namespace menu {

auto SourceCommands::Place(ItemKey key) const -> std::vector<Item>::const_iterator {
  return std::lower_bound(items_.begin(), items_.end(), key,
                          [](const Item& item, ItemKey k) { return item.Key < k; });
}

bool SourceCommands::Commit(ItemKey key) {
  // With ends_ {0, 4, 7} and nothing committed, Count is 3 - 1 - 0 = 2 lines.
  const Item added{key, committed_, ends_.size() - 1 - committed_};
  // Keys mostly come in rising order: then the item goes at the end without a search.
  const auto at = items_.empty() || key > items_.back().Key ? items_.end() : Place(key);
  if (at != items_.end() && at->Key == key) {
    // Compared before the cut, while the new lines are still in the store.
    const bool same = LinesOf(*at) == LinesOf(added);
    text_.resize(ends_[committed_]);
    ends_.resize(committed_ + 1);
    return same;
  }
  items_.insert(at, added);
  committed_ = ends_.size() - 1;
  return true;
}

std::optional<CommandLines> SourceCommands::Find(ItemKey key) const {
  const auto at = Place(key);
  if (at == items_.end() || at->Key != key) return std::nullopt;
  return LinesOf(*at);
}

}  // namespace menu
