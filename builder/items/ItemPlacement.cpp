// The layout computations work in int and store the result in bytes, so that long names or
// far positions cannot wrap a box coordinate around to a small value.
#include "builder/items/ItemPlacement.h"

#include <algorithm>
#include <bitset>

namespace builder {
namespace {

constexpr int MaxFreeKey = 1000;

// Consecutive positions: one row apart, or side by side two blanks apart starting on the
// second column inside a frame.
void Reposition(menu::Submenu& submenu) {
  bool horizontal = IsHorizontal(submenu);
  int next = horizontal ? menu::FrameWidth(submenu) + 1 : 1;
  for (menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    x->Position = ToByte(next);
    next += horizontal ? NameLength(*x) + 2 : 1;
  }
}

void CollectKeys(const menu::Submenu& submenu, std::bitset<MaxFreeKey + 1>& used) {
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    unsigned k = static_cast<std::uint32_t>(x->Key) & 0xFFFFu;
    if (k >= 1 && k <= MaxFreeKey) used.set(k);
    if (x->Child) CollectKeys(*x->Child, used);
  }
}

}  // namespace

int NameLength(const menu::MenuItem& item) {
  return static_cast<int>(item.Name.Size());
}

bool IsHorizontal(const menu::Submenu& submenu) {
  return submenu.Orientation == menu::Orientation::Horizontal;
}

std::uint8_t ToByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

Extent NeededExtent(const menu::Submenu& submenu) {
  int fw = menu::FrameWidth(submenu);
  bool horizontal = IsHorizontal(submenu);
  int needX = submenu.Left - 1 + 4 * fw;
  int needY = horizontal ? submenu.Top + 2 * fw : submenu.Top - 1 + 2 * fw;
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    if (horizontal) {
      needX = std::max(needX, submenu.Left + 3 * fw + x->Position - 2 + NameLength(*x));
    } else {
      needX = std::max(needX, submenu.Left - 1 + NameLength(*x) + 4 * fw);
      needY = std::max(needY, submenu.Top - 1 + 2 * fw + x->Position);
    }
  }
  return {ToByte(needX), ToByte(needY)};
}

void RelayoutSubmenu(menu::Submenu& submenu, bool reposition) {
  if (reposition) Reposition(submenu);
  Extent need = NeededExtent(submenu);
  submenu.Right = std::max(submenu.Right, need.Right);
  submenu.Bottom = std::max(submenu.Bottom, need.Bottom);
  submenu.Window.Right = submenu.Right;
  submenu.Window.Bottom = submenu.Bottom;
}

std::uint8_t FirstPickPosition(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (static_cast<std::uint8_t>(name[i]) > 32) return ToByte(static_cast<int>(i) + 1);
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

CellPosition ItemFirstCell(const menu::Submenu& submenu, const menu::MenuItem& item) {
  int fw = menu::FrameWidth(submenu);
  if (IsHorizontal(submenu)) return {submenu.Left + item.Position + fw - 1, submenu.Top + fw};
  return {submenu.Left + fw, submenu.Top + fw + item.Position - 1};
}

}  // namespace builder
