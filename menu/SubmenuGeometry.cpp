/*
 * Turns item positions and name lengths into box corners and screen cells. Positions chain from
 * one item to the next, ItemExtent makes a corner of each, and the largest corner is what the box
 * needs. Growing and relayout pay no heed to the screen, so a box that must fit is clamped after
 * them, not before.
 */
#include "menu/SubmenuGeometry.h"

#include <algorithm>

#include "ui/screen/Screen.h"

namespace menu {
namespace {

// Items one after another, as a repositioning leaves them.
void Reposition(Submenu& submenu) {
  // In a framed bar, names of 4 and 6 letters get positions 2 and 2 + 4 + 2 = 8.
  int next = IsHorizontal(submenu) ? FrameWidth(submenu) + 1 : 1;
  for (MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    x->Position = ToByte(next);
    next = FollowingPosition(submenu, *x);
  }
}

}  // namespace

int RightLimit(const Submenu& submenu) {
  // The shadow takes two columns but one row: on an 80 by 25 screen a shadowed box may reach
  // column 78 and row 24.
  return ui::ScreenWidth() - 2 * ShadowWidth(submenu);
}

int BottomLimit(const Submenu& submenu) {
  return ui::ScreenHeight() - ShadowWidth(submenu);
}

// Position counts from 1, hence the - 1: in a framed box at Left 10, Top 5, the item at position 3
// starts at column 11, row 8.
CellPosition ItemFirstCell(const Submenu& submenu, const MenuItem& item) {
  const int fw = FrameWidth(submenu);
  if (IsHorizontal(submenu)) return {submenu.Left + fw + item.Position - 1, submenu.Top + fw};
  return {submenu.Left + fw, submenu.Top + fw + item.Position - 1};
}

CellPosition ChildCorner(const Submenu& parent, const MenuItem& item, bool childFramed) {
  if (!childFramed) return {parent.Left, parent.Top};
  if (IsHorizontal(parent)) return {parent.Left + item.Position, parent.Bottom};
  // The halving rounds down: Left 10 and Right 21 give column 15.
  return {(parent.Left + parent.Right) / 2, parent.Top + item.Position + 1};
}

int NameIndent(const Submenu& submenu) {
  return IsHorizontal(submenu) ? 0 : FrameWidth(submenu);
}

int FollowingPosition(const Submenu& submenu, const MenuItem& item) {
  return IsHorizontal(submenu) ? item.Position + NameLength(item) + 2 : item.Position + 1;
}

Extent EmptyExtent(const Submenu& submenu) {
  const int fw = FrameWidth(submenu);
  const int bottom = IsHorizontal(submenu) ? submenu.Top + 2 * fw : submenu.Top - 1 + 2 * fw;
  // Framed at Left 5 this gives Right 8, four columns. Without a frame Right is Left - 1, a box of
  // no width.
  return {ToByte(submenu.Left - 1 + 4 * fw), ToByte(bottom)};
}

Extent NeededExtent(const Submenu& submenu) {
  // Starting from the empty box gives a submenu without items a valid corner too.
  Extent need = EmptyExtent(submenu);
  for (const MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    const Extent item = ItemExtent(submenu, x->Position, NameLength(*x));
    need.Right = std::max(need.Right, item.Right);
    need.Bottom = std::max(need.Bottom, item.Bottom);
  }
  return need;
}

void SetSubmenuCorners(Submenu& submenu, int left, int top, int right, int bottom) {
  submenu.Left = submenu.Window.Left = ToByte(left);
  submenu.Top = submenu.Window.Top = ToByte(top);
  submenu.Right = submenu.Window.Right = ToByte(right);
  submenu.Bottom = submenu.Window.Bottom = ToByte(bottom);
}

void GrowForItem(Submenu& submenu, const MenuItem& added) {
  // A bar grows for its last item in list order, a box for the new one; mostly the box holds
  // it already.
  const bool bar = IsHorizontal(submenu);
  // An item put into the middle of a bar pushes the later ones right, so the last one decides the
  // width. The item must already be linked in, with LastItem and the positions up to date.
  const MenuItem& item = bar ? *submenu.LastItem : added;
  const Extent need = ItemExtent(submenu, item.Position, NameLength(item));
  const std::uint8_t bottom = bar ? submenu.Bottom : std::max(submenu.Bottom, need.Bottom);
  if (need.Right <= submenu.Right && bottom == submenu.Bottom) return;
  SetLowerRight(submenu, std::max(submenu.Right, need.Right), bottom);
}

void RelayoutSubmenu(Submenu& submenu, bool reposition) {
  // Must come before the measuring, which reads the stored positions.
  if (reposition) Reposition(submenu);
  const Extent need = NeededExtent(submenu);
  SetLowerRight(submenu, std::max(submenu.Right, need.Right),
                std::max(submenu.Bottom, need.Bottom));
}

// Left and Top stay, so a box starting beyond the limit isn't moved back.
void ClampSubmenu(Submenu& submenu) {
  SetLowerRight(submenu, std::min<int>(submenu.Right, RightLimit(submenu)),
                std::min<int>(submenu.Bottom, BottomLimit(submenu)));
}

}  // namespace menu
