/*
 * Tests whether submenu boxes fit the screen and records their shapes so that a trial change can
 * be undone. StaysOnScreen saves a box, changes it and measures it, and the SavedShapes destructor
 * then restores everything. The records hold plain pointers, so the submenus and items must
 * outlive them.
 */
#include "builder/shell/ScreenFit.h"

#include <algorithm>

#include "builder/shell/PromptRow.h"
#include "menu/SubmenuGeometry.h"

namespace builder {

bool ReachesOnScreen(const menu::Submenu& submenu, int right, int bottom) {
  return right <= menu::RightLimit(submenu) && bottom <= menu::BottomLimit(submenu);
}

bool SubmenuOnScreen(const menu::Submenu& submenu) {
  const menu::Extent needed = menu::NeededExtent(submenu);
  // The farther edge counts: items needing column 70 in a box ending at 64 are tested at 70.
  return ReachesOnScreen(submenu, std::max(needed.Right, submenu.Right),
                         std::max(needed.Bottom, submenu.Bottom));
}

bool RefuseUnless(bool fits, std::string_view message) {
  if (!fits) ShowMessage(message);
  return fits;
}

void SavedShapes::Save(menu::Submenu& submenu) {
  shapes_.push_back({&submenu, submenu.Left, submenu.Top, submenu.Right, submenu.Bottom,
                     submenu.Orientation, submenu.NoFrame, submenu.Window.Shadow, submenu.Frame});
  for (menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    positions_.emplace_back(x, x->Position);
  }
}

void SavedShapes::Restore() {
  for (auto [item, position] : positions_) item->Position = position;
  for (const Shape& shape : shapes_) {
    menu::Submenu& s = *shape.Submenu;
    menu::SetSubmenuCorners(s, shape.Left, shape.Top, shape.Right, shape.Bottom);
    s.Orientation = shape.Orientation;
    s.NoFrame = shape.NoFrame;
    s.Window.Shadow = shape.Shadow;
    s.Frame = shape.Frame;
  }
  // Emptied so that the destructor's Restore does nothing after an explicit one.
  positions_.clear();
  shapes_.clear();
}

}  // namespace builder
