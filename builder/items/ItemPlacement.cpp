/*
 * Works out where a submenu's items stand once one is added after the current item, and finds the
 * lowest unused key. MakeRoomAfter writes the moved positions into the items, while
 * ReachAfterAdding computes the same moves and only measures them, so the two must shift items
 * alike. For a bar they share PushAlongBar and differ in the callback; for a vertical box each has
 * its own loop.
 */
#include "builder/items/ItemPlacement.h"

#include <algorithm>
#include <bitset>

#include "menu/SubmenuGeometry.h"

namespace builder {
namespace {

constexpr int MaxFreeKey = 1000;

void CollectKeys(const menu::Submenu& submenu, std::bitset<MaxFreeKey + 1>& used) {
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    // Only the low 16 bits count, so a key of 65537 marks 1 as used. The range test below also
    // keeps set() inside the bitset.
    unsigned k = static_cast<std::uint32_t>(x->Key) & 0xFFFFu;
    if (k >= 1 && k <= MaxFreeKey) used.set(k);
    if (x->Child) CollectKeys(*x->Child, used);
  }
}

// Along a bar, where each item after `current` goes when an item of `nameLength` characters
// is added after it: no nearer than two blanks after the name before it (four after the new
// one). `place(item, position)` for each, in order.
template <typename Item, typename Place>
void PushAlongBar(const menu::Submenu& submenu, Item& current, std::size_t nameLength,
                  Place place) {
  int limit = menu::FollowingPosition(submenu, current) + static_cast<int>(nameLength) + 4;
  for (Item* x = current.Next.get(); x != nullptr; x = x->Next.get()) {
    // Taken before place() runs, as that may overwrite x's Position. With a 5-character item added
    // at 10, limit starts at 19: an item at 12 with step 6 goes to 19, limit becomes 25, and a
    // next item at 30 stays.
    const int step = menu::FollowingPosition(submenu, *x) - x->Position;
    const int position = std::max<int>(x->Position, limit);
    place(*x, position);
    limit = position + step;
  }
}

}  // namespace

std::uint8_t MakeRoomAfter(menu::Submenu& submenu, menu::MenuItem* current,
                           std::size_t nameLength) {
  if (current == nullptr) return 1;
  const int position = menu::FollowingPosition(submenu, *current);
  if (!menu::IsHorizontal(submenu)) {
    for (menu::MenuItem* x = current->Next.get(); x != nullptr; x = x->Next.get()) {
      x->Position = menu::ToByte(x->Position + 1);
    }
    return menu::ToByte(position);
  }
  PushAlongBar(submenu, *current, nameLength,
               [](menu::MenuItem& x, int at) { x.Position = menu::ToByte(at); });
  return menu::ToByte(position);
}

BoxReach ReachAfterAdding(const menu::Submenu& submenu, const menu::MenuItem* current,
                          std::size_t nameLength) {
  const int length = static_cast<int>(nameLength);
  const int position = current != nullptr ? menu::FollowingPosition(submenu, *current) : 1;
  const menu::Extent needed = menu::NeededExtent(submenu);
  const menu::Extent added = menu::ItemExtent(submenu, position, length);
  // The present extent covers the items that stay; the loops then raise only Right on a bar and
  // only Bottom in a box.
  BoxReach reach{std::max<int>(needed.Right, added.Right),
                 std::max<int>(needed.Bottom, added.Bottom)};
  if (current == nullptr) return reach;
  if (menu::IsHorizontal(submenu)) {
    PushAlongBar(submenu, *current, nameLength, [&](const menu::MenuItem& x, int at) {
      reach.Right =
          std::max<int>(reach.Right, menu::ItemExtent(submenu, at, menu::NameLength(x)).Right);
    });
  } else {
    for (const menu::MenuItem* x = current->Next.get(); x != nullptr; x = x->Next.get()) {
      reach.Bottom = std::max<int>(
          reach.Bottom, menu::ItemExtent(submenu, x->Position + 1, menu::NameLength(*x)).Bottom);
    }
  }
  return reach;
}

menu::ItemKey LowestFreeKey(const menu::Menu& menu) {
  std::bitset<MaxFreeKey + 1> used;
  if (menu.Root) CollectKeys(*menu.Root, used);
  for (int k = 1; k <= MaxFreeKey; ++k) {
    if (!used.test(k)) return k;
  }
  return 0;
}

}  // namespace builder
