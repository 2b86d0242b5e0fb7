// The menu source reader refuses a box, or an item, that passes the screen with the box's
// shadow: every command that grows a box, packs its items again or gives it a shadow finds out
// first whether the boxes stay on the screen, and refuses with a message, changing nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "menu/MenuModel.h"
#include "menu/SubmenuWalk.h"

namespace builder {

inline constexpr std::string_view OffScreenMessage = "That would take a submenu off the screen.";

// Whether a box of the submenu reaching column `right` and row `bottom` is on the screen
// with the submenu's shadow.
bool ReachesOnScreen(const menu::Submenu& submenu, int right, int bottom);
// Whether the submenu's box and every item in it are on the screen.
bool SubmenuOnScreen(const menu::Submenu& submenu);
// `fits`; `message` is shown when it is false.
bool RefuseUnless(bool fits, std::string_view message);

// The shapes of submenus (corners, orientation, frame, shadow, item positions), to be put
// back as they were.
class SavedShapes {
 public:
  SavedShapes() = default;
  SavedShapes(const SavedShapes&) = delete;
  SavedShapes& operator=(const SavedShapes&) = delete;
  ~SavedShapes() { Restore(); }

  void Save(menu::Submenu& submenu);
  void Restore();

 private:
  struct Shape {
    menu::Submenu* Submenu;
    std::uint8_t Left, Top, Right, Bottom;
    menu::Orientation Orientation;
    bool NoFrame;
    bool Shadow;
    menu::FrameChars Frame;
  };
  std::vector<Shape> shapes_;
  std::vector<std::pair<menu::MenuItem*, std::uint8_t>> positions_;
};

inline void GiveShadow(menu::Submenu& submenu) {
  submenu.Window.Shadow = true;
}

// Whether `top` (and, with `tree`, each of its descendants) would be on the screen once
// `change` is done to it; everything is put back as it was.
template <typename Change>
bool StaysOnScreen(menu::Submenu& top, bool tree, const Change& change) {
  SavedShapes saved;
  bool fits = true;
  auto trial = [&](menu::Submenu& s) {
    saved.Save(s);
    change(s);
    fits = fits && SubmenuOnScreen(s);
  };
  if (tree) {
    menu::ForEachSubmenu(&top, trial);
  } else {
    trial(top);
  }
  return fits;
}

}  // namespace builder
