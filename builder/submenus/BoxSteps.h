// How far one cursor key moves or resizes a submenu's box: every box stays on the screen,
// its shadow included, and a resized box keeps room for its items.
#pragma once

#include "builder/shell/MoveKeys.h"
#include "menu/MenuModel.h"
#include "menu/SubmenuGeometry.h"

namespace builder {

// Drag and Move: each component of the step, or 0 where it would take the box past column 1,
// row 1, or the right and bottom edges less the shadow.
Step DragStep(const menu::Submenu& submenu, Step step);
// Resize: each component of the step for the lower-right corner, or 0 where it would shrink the
// box below `least` or grow it past the right and bottom edges less the shadow.
Step ResizeStep(const menu::Submenu& submenu, Step step, menu::Extent least);

// Moves the box (and the window's copy of it) by (dx, dy), each direction only when the box
// stays on the screen. With descendants, every child tree follows; each box checks its own
// edges, so one that would leave the screen keeps that coordinate while the others move.
void ShiftSubmenu(menu::Submenu& submenu, int dx, int dy, bool withDescendants);

}  // namespace builder
