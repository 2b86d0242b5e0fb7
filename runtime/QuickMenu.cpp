/*
 * Makes a menu from bare texts in three stages: texts and title are converted and cut, the widest
 * of them sets the size and place of the box, and then the menu is built. The adding calls name no
 * menu, so their order matters: create, open the box, add items, close it.
 */
#include "QuickMenu.h"

#include <algorithm>

#include "menu/DefaultLook.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuTree.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace runtime {
namespace {

// Converts before cutting, so the limit counts one-byte characters and cannot split a UTF-8
// sequence.
std::string Cut(const std::string& utf8) {
  std::string text = ui::Utf8ToCp437(utf8);
  text.resize(std::min(text.size(), MaxQuickText));
  return text;
}

}  // namespace

menu::MenuHandle MakeQuickMenu(const std::vector<std::string>& texts, const std::string& title) {
  const std::string header = Cut(title);
  std::vector<std::string> names;
  std::size_t width = header.size();
  for (const std::string& text : texts) {
    names.push_back(Cut(text));
    width = std::max(width, names.back().size());
  }
  // Each name padded to the box's width, so that a title wider than the items still fits.
  for (std::string& name : names) name.resize(width, ' ');
  // The box: a blank either side of the names, inside the frame.
  const int boxWidth = static_cast<int>(width) + 4;
  const int boxHeight = static_cast<int>(names.size()) + 2;
  // Positions count from 1: a box 20 wide on 80 columns starts at 60 / 2 + 1 = 31, and one too
  // wide starts at 1.
  const int left = std::max(1, (ui::ScreenWidth() - boxWidth) / 2 + 1);
  const int top = std::max(1, (ui::ScreenHeight() - boxHeight) / 2 + 1);

  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  if (!made) return made;
  menu::AddSubmenu(static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(top), 0,
                   menu::Orientation::Vertical, ui::DoubleFrameChars, menu::DefaultMenuColors,
                   header);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Held at 255, since the cast would wrap 256 to 0.
    const auto place = static_cast<std::uint8_t>(std::min<std::size_t>(i + 1, 255));
    menu::AddMenuItem(names[i], place, menu::FirstPickPosition(names[i]),
                      static_cast<menu::ItemKey>(i + 1), "");
  }
  menu::EndSubmenu();
  menu::SetMenuEffects(*made, false, false, false);
  menu::ResetCurrentItems(*made);
  if (menu::MenuErrorPending()) made.reset();
  return made;
}

}  // namespace runtime
