// A shadow takes two columns on the right and one row below: the bounds are the engine's
// limits less the shadow.
#include "builder/submenus/BoxSteps.h"

namespace builder {

Step DragStep(const menu::Submenu& submenu, Step step) {
  if (submenu.Left + step.Dx < 1 || submenu.Right + step.Dx > menu::RightLimit(submenu))
    step.Dx = 0;
  if (submenu.Top + step.Dy < 1 || submenu.Bottom + step.Dy > menu::BottomLimit(submenu))
    step.Dy = 0;
  return step;
}

Step ResizeStep(const menu::Submenu& submenu, Step step, menu::Extent least) {
  int right = submenu.Right + step.Dx;
  int bottom = submenu.Bottom + step.Dy;
  // A box that the engine cut at the edge may be smaller than its items: it can still grow.
  if ((step.Dx < 0 && right < least.Right) || (step.Dx > 0 && right > menu::RightLimit(submenu))) {
    step.Dx = 0;
  }
  if ((step.Dy < 0 && bottom < least.Bottom) ||
      (step.Dy > 0 && bottom > menu::BottomLimit(submenu))) {
    step.Dy = 0;
  }
  return step;
}

void ShiftSubmenu(menu::Submenu& submenu, int dx, int dy, bool withDescendants) {
  menu::Submenu& s = submenu;
  int left = s.Left, top = s.Top, right = s.Right, bottom = s.Bottom;
  if ((dx < 0 && left + dx >= 1) || (dx > 0 && right + dx <= menu::RightLimit(s))) {
    left += dx;
    right += dx;
  }
  if ((dy < 0 && top + dy >= 1) || (dy > 0 && bottom + dy <= menu::BottomLimit(s))) {
    top += dy;
    bottom += dy;
  }
  menu::SetSubmenuCorners(s, left, top, right, bottom);
  if (!withDescendants) return;
  for (menu::MenuItem* item = s.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item->Child) ShiftSubmenu(*item->Child, dx, dy, true);
  }
}

}  // namespace builder
