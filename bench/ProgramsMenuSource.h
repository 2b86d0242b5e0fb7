// The generated menu of programs that the source benchmarks and the DOS runtime's tests read:
// a bar of ten, each opening a box of `itemsEach` programs with a help line and two command
// lines apiece (99 each make the 1,000-item menu, a quarter of a megabyte of MENU.CFG).
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/Numbered.h"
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
    menu::AddMenuItem(Numbered("Menu ", bar), static_cast<std::uint8_t>(2 + bar * 7), 1, key,
                      Numbered("The pull-down menu number ", bar));
    source.Commands.Add(key++, {"ECHO OFF", "CLS"});
    menu::AddSubmenu(static_cast<std::uint8_t>(1 + bar * 7), 3, 25, menu::Orientation::Vertical,
                     ui::DoubleFrameChars, colors, Numbered("Menu ", bar));
    for (int i = 0; i < itemsEach; ++i) {
      menu::AddMenuItem(Numbered("Program ", i), static_cast<std::uint8_t>(1 + i % 20), 1, key,
                        Numbered("Starts the program number ", i, " of this menu"));
      source.Commands.Add(key++, {Numbered("CD \\PROGRAMS\\P", i), Numbered("P", i)});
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
