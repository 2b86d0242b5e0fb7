// Where a submenu's items stand and how big its box is: the one home of these rules, used by
// the engine (growing, clamping, drawing, the mouse hit test) and by the builder (relayout,
// moving items, dragging and resizing boxes).
//
// With FW the submenu's FrameWidth and SW its ShadowWidth: an item's first cell is column
// Left + FW and row Top + FW, moved Position - 1 columns along a bar or rows down a box; a
// framed vertical item is drawn as a blank, its name and blanks to the frame. The box an item
// needs ends FW columns (a blank) and FW more (the frame) after the name's last character, and
// FW rows after the item's row; an empty box is a framed 4 columns by 3 rows (bar) or 2 rows
// (box), nothing without a frame. Boxes only grow from what the items need, and only the
// lower-right corner moves: ClampSubmenu keeps Right at most ScreenWidth - 2 * SW and Bottom at
// most ScreenHeight - SW. The rules compute in int and store in bytes saturated at 0 and 255,
// so a long name or a far position never wraps a corner round to a small value. Every corner
// is written through SetSubmenuCorners, which keeps the window's copies (used by explode,
// implode, the shadow and erasing) equal to the submenu's own.
#pragma once

#include <algorithm>
#include <cstdint>

#include "menu/MenuModel.h"

namespace menu {

// A computed coordinate stored in a box byte, saturated at 0 and 255.
inline std::uint8_t ToByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

inline int NameLength(const MenuItem& item) {
  return static_cast<int>(item.Name.Size());
}
inline bool IsHorizontal(const Submenu& submenu) {
  return submenu.Orientation == Orientation::Horizontal;
}

// A lower-right corner: what a box or an item needs.
struct Extent {
  std::uint8_t Right = 0;
  std::uint8_t Bottom = 0;
  bool operator==(const Extent&) const = default;
};

struct CellPosition {
  int Column = 0;
  int Row = 0;
  bool operator==(const CellPosition&) const = default;
};

// The box's corners; its Width and Height are the box's.
inline ui::BoxRect SubmenuRect(const Submenu& submenu) {
  return {submenu.Left, submenu.Top, submenu.Right, submenu.Bottom};
}

// The upper-left corner of a child opened from `item` of `parent`: on the bar's bottom line
// under a bar item, from the middle of a box on the row below the item, and on the parent's
// own corner when the child has no frame.
CellPosition ChildCorner(const Submenu& parent, const MenuItem& item, bool childFramed);

// The last column and row the box may reach, leaving room for its shadow.
int RightLimit(const Submenu& submenu);
int BottomLimit(const Submenu& submenu);

// The cell of an item's first drawn character (the blank before the name in a framed
// vertical submenu).
CellPosition ItemFirstCell(const Submenu& submenu, const MenuItem& item);
// The blanks drawn before a name: one in a framed vertical submenu, none elsewhere.
int NameIndent(const Submenu& submenu);
// The Position of an item that follows `item`: two blanks after its name along a bar, the
// next row down a box.
int FollowingPosition(const Submenu& submenu, const MenuItem& item);

// The box of a submenu without items.
Extent EmptyExtent(const Submenu& submenu);
// The lower-right corner an item at `position` with a name of `nameLength` characters needs
// (inline: a reader asks it of every item as it comes).
inline Extent ItemExtent(const Submenu& submenu, int position, int nameLength) {
  const int fw = FrameWidth(submenu);
  if (IsHorizontal(submenu)) {
    return {ToByte(submenu.Left + 3 * fw + position + nameLength - 2),
            ToByte(submenu.Top + 2 * fw)};
  }
  return {ToByte(submenu.Left - 1 + nameLength + 4 * fw),
          ToByte(submenu.Top - 1 + 2 * fw + position)};
}
// The smallest Right and Bottom that all the items need; nothing is changed.
Extent NeededExtent(const Submenu& submenu);

// Sets the four corners and the window's copies of them.
void SetSubmenuCorners(Submenu& submenu, int left, int top, int right, int bottom);
inline void SetLowerRight(Submenu& submenu, int right, int bottom) {
  SetSubmenuCorners(submenu, submenu.Left, submenu.Top, right, bottom);
}

// Grows the box for an item just added: a bar for its last item in list order (which need
// not be the new one), a box for the new item. Nothing shrinks.
void GrowForItem(Submenu& submenu, const MenuItem& added);
// Grows Right and Bottom to NeededExtent (never shrinks them); with reposition the items
// first get consecutive positions, a bar's from the second column inside its frame.
void RelayoutSubmenu(Submenu& submenu, bool reposition);
// Moves the lower-right corner inside the screen, leaving room for the shadow.
void ClampSubmenu(Submenu& submenu);

}  // namespace menu
