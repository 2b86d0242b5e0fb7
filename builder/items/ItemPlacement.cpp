/*
 * Works out what a new item needs before it is added: a position, a pick position and a key.
 * Making room changes the positions of the items behind the current one, while the key search only
 * reads, gathering the keys of the whole submenu tree in a bitset and taking the first gap.
 */
#include "builder/items/ItemPlacement.h"

#include <bitset>

#include "menu/SubmenuGeometry.h"

namespace builder {
namespace {

constexpr int MaxFreeKey = 1000;

void CollectKeys(const menu::Submenu& submenu, std::bitset<MaxFreeKey + 1>& used) {
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    // Only the low 16 bits count, so a key of 65540 marks 4 as used.
    unsigned k = static_cast<std::uint32_t>(x->Key) & 0xFFFFu;
    if (k >= 1 && k <= MaxFreeKey) used.set(k);
    if (x->Child) CollectKeys(*x->Child, used);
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
  int limit = position + static_cast<int>(nameLength) + 4;
  // A new name of 5 at position 10 sets the limit to 19: a neighbour at 15 moves to 19, one at 25
  // stays.
  for (menu::MenuItem* x = current->Next.get(); x != nullptr; x = x->Next.get()) {
    if (x->Position < limit) x->Position = menu::ToByte(limit);
    limit = menu::FollowingPosition(submenu, *x);
  }
  return menu::ToByte(position);
}

std::uint8_t FirstPickPosition(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Without the unsigned cast, characters above 127 could be negative and pass for blanks.
    if (static_cast<std::uint8_t>(name[i]) > 32) return menu::ToByte(static_cast<int>(i) + 1);
  }
  return 1;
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
