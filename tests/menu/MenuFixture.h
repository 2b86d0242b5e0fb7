// A fresh engine on a fresh headless screen for every test, and short ways to build menus.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuModel.h"
#include "ui/Frame.h"
#include "ui/HeadlessConsole.h"
#include "ui/Heap.h"
#include "ui/Screen.h"

namespace menutest {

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
  explicit MenuTest(bool mouse = false) : console_(ui::InstallHeadless(mouse)) {
    ui::SetHeapBudget(ui::DefaultHeapBudget);
    ui::FailAllocationAfter(0);
    menu::ResetMenuEngine();
  }
  ~MenuTest() override { ui::FailAllocationAfter(0); }

  // A screen that is not blank, so that restoring it is not trivially right.
  static void PaintBackground() {
    for (int row = 1; row <= ui::ScreenHeight(); ++row) {
      for (int column = 1; column <= ui::ScreenWidth(); ++column) {
        ui::PutCell(column, row,
                    ui::Cell{static_cast<std::uint8_t>('a' + (column + row) % 26),
                             static_cast<std::uint8_t>((column * 7 + row) & 0x7F)});
      }
    }
  }

  static void AddVertical(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow = 0,
                          std::string_view header = {}) {
    menu::AddSubmenu(left, top, helpRow, menu::Orientation::Vertical, ui::DoubleFrameChars,
                     TestColors, header);
  }
  static void AddHorizontal(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow = 0) {
    menu::AddSubmenu(left, top, helpRow, menu::Orientation::Horizontal, ui::DoubleFrameChars,
                     TestColors, {});
  }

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

  ui::HeadlessConsole& console_;
};

}  // namespace menutest
