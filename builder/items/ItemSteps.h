// How far one cursor key moves an item in the cursor-key loops, kept inside the screen and
// the item's name.
#pragma once

#include "builder/shell/MoveKeys.h"
#include "menu/MenuModel.h"

namespace builder {

// Move item: the step along the submenu's orientation; 0 when it would take the item past
// the right edge less the shadow (horizontal), below the last row left by the shadow (vertical), or
// before position 1.
int ItemMoveStep(const menu::Submenu& submenu, const menu::MenuItem& item, Step step);
// Order: the step along the submenu's orientation, without bounds.
int OrderStep(const menu::Submenu& submenu, Step step);
// Whether a and b (b after a) may change places: not when a bar's longer name would then pass
// the right edge less the shadow.
bool SwapStaysOnScreen(const menu::Submenu& submenu, const menu::MenuItem& a,
                       const menu::MenuItem& b);
// Select char: dx, or 0 when the pick position would leave 0..length of the name.
int SelectPosStep(const menu::MenuItem& item, int dx);

}  // namespace builder
