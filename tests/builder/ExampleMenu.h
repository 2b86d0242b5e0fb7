// The menu of the worked example, made in code: a horizontal bar File / Quit, and under File a
// vertical box with Edit, wider than it needs and with a shadow. The File commands' unit tests
// and their end-to-end test both generate its source file and hold it to the same fixture.
#pragma once

#include "builder/shell/MenuDefaults.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"

namespace buildertest {

inline constexpr menu::MenuColors ExampleColors = {14, 46, 3, 30, 11, 14, 25, 120};

inline menu::MenuHandle ExampleMenu() {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 25, menu::Orientation::Horizontal, builder::FrameStyle(1), ExampleColors,
                   {});
  menu::AddMenuItem("File", 2, 1, 1, "File commands");
  menu::AddSubmenu(2, 4, 25, menu::Orientation::Vertical, builder::FrameStyle(2), ExampleColors,
                   {});
  menu::AddMenuItem("Edit", 1, 1, 3, "Edit a file");
  menu::EndSubmenu();
  menu::AddMenuItem("Quit", 8, 1, 2, "Leave the menu");
  menu::EndSubmenu();
  menu::Submenu& top = *made->Root;
  top.Right = 14;
  top.Bottom = 4;
  menu::Submenu& child = *top.FirstItem->Child;
  child.Right = 20;
  child.Bottom = 6;
  child.Window.Shadow = true;
  return made;
}

}  // namespace buildertest
