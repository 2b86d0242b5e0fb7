// A fresh engine on a fresh headless screen for every test, and short ways to build menus.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace menutest {

// All eight values differ, so an attribute found on the screen tells which of these colours was
// used for the cell.
inline constexpr menu::MenuColors TestColors = {
    .FrameColor = 0x1F,
    .HeaderColor = 0x1E,
    .BodyColor = 0x17,
    .SelectColor = 0x70,
    .HiliteColor = 0x1C,
    .HelpColor = 0x30,
    .DisabledColor = 0x18,
    .ShadowColor = 0x08,
};

class MenuTest : public ::testing::Test {
 protected:
  // The headless console is installed before the engine is reset. The reset drops engine state
  // that outlives a menu, such as changed key bindings, so one test does not affect the next.
  explicit MenuTest(bool mouse = false) : console_(ui::InstallHeadless(mouse)) {
    menu::ResetMenuEngine();
  }

  // Adds to the menu under construction, which is why no handle is passed. The submenu becomes the
  // root or hangs under the item added last, and it takes further items until EndSubmenu. With
  // helpRow at 0 no help row is drawn.
  static void AddVertical(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow = 0,
                          std::string_view header = {}) {
    menu::AddSubmenu(left, top, helpRow, menu::Orientation::Vertical, ui::DoubleFrameChars,
                     TestColors, header);
  }
  static void AddHorizontal(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow = 0) {
    menu::AddSubmenu(left, top, helpRow, menu::Orientation::Horizontal, ui::DoubleFrameChars,
                     TestColors, {});
  }

  // Lists the submenu's own items in order and does not go down into children.
  static std::vector<menu::ItemKey> Keys(const menu::Submenu& submenu) {
    std::vector<menu::ItemKey> keys;
    for (const menu::MenuItem* item = submenu.FirstItem.get(); item != nullptr;
         item = item->Next.get()) {
      keys.push_back(item->Key);
    }
    return keys;
  }

  // The attributes of `count` cells of a row.
  static std::vector<std::uint8_t> Attrs(int row, int column, int count) {
    std::vector<std::uint8_t> attrs;
    for (int i = 0; i < count; ++i) attrs.push_back(ui::CellAt(column + i, row).Attr);
    return attrs;
  }

  // A bar on row 1 with its help on row 25:
  //   File (1): Open (11) [Recent (111), Other (112)], Save (12), Exit (13)
  //   Edit (2): Cut (21), Copy (22), Paste (23)
  //   Help (3)
  static menu::MenuHandle BuildBar(menu::KeySet returnKeys = {},
                                   menu::ItemTextHook hook = nullptr) {
    menu::MenuHandle bar = menu::CreateMenu(returnKeys, hook);
    AddHorizontal(1, 1, 25);
    menu::AddMenuItem("File", 2, 1, 1, "File commands");
    // Follows the File item directly, which makes this its pull-down; each EndSubmenu below goes
    // back to the level above, so Save and Exit land beside Open.
    AddVertical(2, 3, 25, "File");
    menu::AddMenuItem("Open", 1, 1, 11, "Open a file");
    AddVertical(15, 4, 25);
    menu::AddMenuItem("Recent", 1, 1, 111, "Recent files");
    menu::AddMenuItem("Other", 2, 1, 112, "Another file");
    menu::EndSubmenu();
    menu::AddMenuItem("Save", 2, 1, 12, "Save the file");
    menu::AddMenuItem("Exit", 3, 2, 13, "Leave");
    menu::EndSubmenu();
    menu::AddMenuItem("Edit", 8, 1, 2, "Edit commands");
    AddVertical(8, 3, 25);
    menu::AddMenuItem("Cut", 1, 1, 21, "Cut");
    menu::AddMenuItem("Copy", 2, 1, 22, "Copy");
    menu::AddMenuItem("Paste", 3, 1, 23, "Paste");
    menu::EndSubmenu();
    menu::AddMenuItem("Help", 14, 1, 3, "About");
    menu::EndSubmenu();
    menu::ResetCurrentItems(*bar);
    return bar;
  }

  // Searches the submenu's own items alone. The key must belong to an item that opens a submenu,
  // as the child is dereferenced without a check. An unknown key fails the test and returns the
  // submenu passed in, so the caller still holds a valid reference.
  static menu::Submenu& ChildOf(menu::Submenu& submenu, menu::ItemKey key) {
    for (menu::MenuItem* item = submenu.FirstItem.get(); item != nullptr; item = item->Next.get()) {
      if (item->Key == key) return *item->Child;
    }
    ADD_FAILURE() << "no child under key " << key;
    return submenu;
  }

  // The submenus on the open stack, root first.
  static std::vector<menu::Submenu*> OpenPath(const menu::Menu& m) {
    std::vector<menu::Submenu*> path;
    for (const menu::SubmenuNode* node = m.OpenStack.get(); node != nullptr;
         node = node->Next.get()) {
      path.insert(path.begin(), node->Entry);
    }
    return path;
  }

  // The rows on which the screen differs from `before`.
  static std::vector<int> ChangedRows(const std::vector<ui::Cell>& before) {
    std::vector<int> rows;
    const std::vector<ui::Cell>& now = ui::ScreenCells();
    for (int row = 1; row <= ui::ScreenHeight(); ++row) {
      for (int column = 1; column <= ui::ScreenWidth(); ++column) {
        // Cells lie row after row while rows and columns count from 1: with 80 columns, row 2 and
        // column 4 give 80 + 4 - 1 = 83.
        std::size_t at = static_cast<std::size_t>((row - 1) * ui::ScreenWidth() + column - 1);
        if (now[at] != before[at]) {
          rows.push_back(row);
          // One differing cell is enough, so a row is listed once and the rows come out ascending.
          break;
        }
      }
    }
    return rows;
  }

  // Tests queue keys and clicks here, and read back the pauses and tones that drawing caused.
  ui::HeadlessConsole& console_;
};

}  // namespace menutest
