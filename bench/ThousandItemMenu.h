// The menu of 1,000 items the builder's benchmarks work on: a bar of 50 items, each opening a
// box of 19, every item with a help line; and the builder with it as its current menu.
#pragma once

#include <cstdlib>
#include <string>

#include "builder/shell/BuilderState.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/shell/MenuVisibility.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "ui/screen/Frame.h"

namespace bench {

inline menu::MenuHandle ThousandItemMenu() {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 25, menu::Orientation::Horizontal, ui::DoubleFrameChars,
                   {14, 46, 3, 30, 11, 14, 25, 120}, {});
  menu::ItemKey key = 1;
  for (int bar = 0; bar < 50; ++bar) {
    menu::AddMenuItem("Bar " + std::to_string(bar), 1, 1, key++, "A pull-down of the bar");
    menu::AddSubmenu(2, 4, 25, menu::Orientation::Vertical, builder::FrameStyle(2),
                     {14, 46, 3, 30, 11, 14, 25, static_cast<std::uint8_t>(bar % 8)},
                     "Pull-down's title");
    for (int i = 0; i < 19; ++i) {
      menu::AddMenuItem("Item's name " + std::to_string(key), static_cast<std::uint8_t>(i + 1), 1,
                        key, "The help line of item " + std::to_string(key));
      ++key;
    }
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  if (menu::MenuError() != 0) std::abort();
  return m;
}

// The started builder's current menu becomes the 1,000 items, its root open.
inline void DesignThousandItems() {
  builder::BuilderState& state = builder::Builder();
  builder::HideMenus();
  menu::FreeMenu(state.CurrentMenu);
  state.CurrentMenu = ThousandItemMenu();
  builder::SetRootPath();
  builder::ShowMenus();
}

}  // namespace bench
