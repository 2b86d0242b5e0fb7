// The generated menu of programs that the source benchmarks and the DOS runtime's tests read:
// a bar of ten, each opening a box of `itemsEach` programs with a help line and two command
// lines apiece (99 each make the 1,000-item menu, a quarter of a megabyte of MENU.CFG).
#pragma once

#include <cstdlib>
#include <string>

#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/screen/Frame.h"

namespace bench {

inline menu::MenuSource ProgramsMenu(int itemsEach) {
  menu::MenuSource source;
  source.Menu = menu::CreateMenu({}, nullptr);
  const menu::MenuColors colors = {14, 46, 3, 30, 11, 14, 25, 120};
  menu::AddSubmenu(1, 1, 25, menu::Orientation::Horizontal, ui::DoubleFrameChars, colors, {});
  menu::ItemKey key = 1;
  for (int bar = 0; bar < 10; ++bar) {
    menu::AddMenuItem("Menu " + std::to_string(bar), static_cast<std::uint8_t>(2 + bar * 7), 1, key,
                      "The pull-down menu number " + std::to_string(bar));
    source.Commands.Add(key++, {"ECHO OFF", "CLS"});
    menu::AddSubmenu(static_cast<std::uint8_t>(1 + bar * 7), 3, 25, menu::Orientation::Vertical,
                     ui::DoubleFrameChars, colors, "Menu " + std::to_string(bar));
    for (int i = 0; i < itemsEach; ++i) {
      menu::AddMenuItem("Program " + std::to_string(i), static_cast<std::uint8_t>(1 + i % 20), 1,
                        key, "Starts the program number " + std::to_string(i) + " of this menu");
      source.Commands.Add(key++, {"CD \\PROGRAMS\\P" + std::to_string(i), "P" + std::to_string(i)});
    }
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  return source;
}

inline std::string ProgramsMenuSource(int itemsEach) {
  std::string text;
  if (!menu::MenuSourceText(ProgramsMenu(itemsEach), text)) std::abort();
  return text;
}

}  // namespace bench
