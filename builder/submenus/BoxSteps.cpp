// The bounds are those of the screen less the shadow: a shadow takes two columns on the
// right and one row below.
#include "builder/submenus/BoxSteps.h"

#include "ui/screen/Screen.h"

namespace builder {
namespace {

int RightLimit(const menu::Submenu& submenu) {
  return ui::ScreenWidth() - 2 * menu::ShadowWidth(submenu);
}

int BottomLimit(const menu::Submenu& submenu) {
  return ui::ScreenHeight() - menu::ShadowWidth(submenu);
}

}  // namespace

Step DragStep(const menu::Submenu& submenu, Step step) {
  if (submenu.Left + step.Dx < 1 || submenu.Right + step.Dx > RightLimit(submenu)) step.Dx = 0;
  if (submenu.Top + step.Dy < 1 || submenu.Bottom + step.Dy > BottomLimit(submenu)) step.Dy = 0;
  return step;
}

Step ResizeStep(const menu::Submenu& submenu, Step step, Extent least) {
  int right = submenu.Right + step.Dx;
  int bottom = submenu.Bottom + step.Dy;
  // A box that the engine cut at the edge may be smaller than its items: it can still grow.
  if ((step.Dx < 0 && right < least.Right) || (step.Dx > 0 && right > RightLimit(submenu))) {
    step.Dx = 0;
  }
  if ((step.Dy < 0 && bottom < least.Bottom) || (step.Dy > 0 && bottom > BottomLimit(submenu))) {
    step.Dy = 0;
  }
  return step;
}

void ShiftSubmenu(menu::Submenu& submenu, int dx, int dy, bool withDescendants) {
  menu::Submenu& s = submenu;
  if ((dx < 0 && s.Left + dx >= 1) || (dx > 0 && s.Right + dx <= RightLimit(s))) {
    s.Left = ToByte(s.Left + dx);
    s.Right = ToByte(s.Right + dx);
    s.Window.Left = s.Left;
    s.Window.Right = s.Right;
  }
  if ((dy < 0 && s.Top + dy >= 1) || (dy > 0 && s.Bottom + dy <= BottomLimit(s))) {
    s.Top = ToByte(s.Top + dy);
    s.Bottom = ToByte(s.Bottom + dy);
    s.Window.Top = s.Top;
    s.Window.Bottom = s.Bottom;
  }
  if (!withDescendants) return;
  for (menu::MenuItem* item = s.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item->Child) ShiftSubmenu(*item->Child, dx, dy, true);
  }
}

}  // namespace builder
