/*
 * Each change starts at the given submenu and reaches all its descendants. Three use the engine's
 * walk; numbering recurses itself because it visits items, not just submenus.
 */
#include "builder/defaults/DefaultTrees.h"

#include "builder/shell/BuilderState.h"
#include "builder/submenus/BoxSettings.h"
#include "menu/SubmenuWalk.h"

namespace builder {

void ApplyDefaultColorsTree(menu::Submenu& submenu) {
  const menu::MenuColors& colors = Builder().Defaults.Colors;
  menu::ForEachSubmenu(&submenu, [&](menu::Submenu& s) {
    s.Colors = colors;
    // Must follow the assignment, because the mapping is made from the new colours.
    RemapSubmenuColors(s);
  });
}

void ApplyDefaultFrameTree(menu::Submenu& submenu) {
  const menu::FrameChars& frame = Builder().Defaults.Frame;
  menu::ForEachSubmenu(&submenu, [&](menu::Submenu& s) { ChangeSubmenuFrame(s, frame); });
}

void SetHelpRowTree(menu::Submenu& submenu, std::uint8_t row) {
  menu::ForEachSubmenu(&submenu, [row](menu::Submenu& s) { s.HelpRow = row; });
}

void RenumberKeys(menu::Submenu& submenu) {
  // A reference, so the recursive calls go on with the same count. From 1, items A and D with B
  // and C under A get A=1, B=2, C=3, D=4.
  std::int32_t& counter = Builder().KeyCounter;
  for (menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    x->Key = counter++;
    if (x->Child) RenumberKeys(*x->Child);
  }
}

}  // namespace builder
