// The Settings commands change the current submenu's record while both menus are off the
// screen, so that every box is erased with the size and help row it was drawn with.
#include "builder/submenus/BoxSettings.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/shell/ScreenFit.h"
#include "builder/submenus/ColorChooser.h"
#include "menu/SubmenuGeometry.h"
#include "ui/screen/Frame.h"

namespace builder {
namespace {

// Where the chooser opens for a submenu colour: right of the Settings > Colors pull-down.
constexpr std::uint8_t ColorChooserColumn = 58;
constexpr std::uint8_t ColorChooserRow = 14;
constexpr std::int32_t HighestHelpRow = 60;

// Packs the items from the box's corner again and lets the box grow back around them.
void ShrinkToItems(menu::Submenu& submenu) {
  menu::SetLowerRight(submenu, submenu.Left, submenu.Top);
  menu::RelayoutSubmenu(submenu, true);
}

}  // namespace

void ChangeSubmenuFrame(menu::Submenu& submenu, const menu::FrameChars& frame) {
  bool wasNoFrame = submenu.NoFrame;
  submenu.NoFrame = ui::IsNoFrame(frame);
  submenu.Frame = frame;
  if (submenu.NoFrame != wasNoFrame) {
    ShrinkToItems(submenu);
  } else {
    menu::RelayoutSubmenu(submenu, false);
  }
}

void SetSubmenuFrame(menu::Submenu& submenu, const menu::FrameChars& frame) {
  HideMenus();
  ChangeSubmenuFrame(submenu, frame);
  ShowMenus();
}

bool FrameStaysOnScreen(menu::Submenu& top, bool tree, const menu::FrameChars& frame) {
  return StaysOnScreen(top, tree, [&frame](menu::Submenu& s) { ChangeSubmenuFrame(s, frame); });
}

void SetSubmenuOrientation(menu::Orientation orientation) {
  menu::Submenu& submenu = *CurrentSubmenu();
  auto turn = [orientation](menu::Submenu& s) {
    s.Orientation = orientation;
    ShrinkToItems(s);
  };
  if (!RefuseUnless(StaysOnScreen(submenu, false, turn), OffScreenMessage)) return;
  HideMenus();
  submenu.Orientation = orientation;
  ShrinkToItems(submenu);
  MarkChanged();
  ShowMenus();
}

void ChangeSubmenuColor(int index) {
  menu::Submenu& submenu = *CurrentSubmenu();
  std::uint8_t& color = menu::ColorSlot(submenu.Colors, index);
  std::uint8_t old = color;
  ChooseColor(ColorChooserColumn, ColorChooserRow, color);
  if (color == old) return;
  HideMenus();
  MarkChanged();
  RemapSubmenuColors(submenu);
  ShowMenus();
}

void ChangeSubmenuFrameStyle(int style) {
  menu::Submenu& submenu = *CurrentSubmenu();
  const menu::FrameChars& frame = FrameStyle(style);
  if (!RefuseUnless(FrameStaysOnScreen(submenu, false, frame), OffScreenMessage)) return;
  MarkChanged();
  SetSubmenuFrame(submenu, frame);
}

void ChangeSubmenuHelpRow() {
  menu::Submenu& submenu = *CurrentSubmenu();
  std::int32_t row = PromptNumber("Row number for help: ", 0, HighestHelpRow, submenu.HelpRow);
  HideMenus();
  submenu.HelpRow = static_cast<std::uint8_t>(row);
  MarkChanged();
  ShowMenus();
}

void ToggleSubmenuExplode() {
  BuilderState& state = Builder();
  menu::Submenu& submenu = *CurrentSubmenu();
  HideMenus();
  submenu.Window.Explode = !submenu.Window.Explode;
  // ShowMenus gives every submenu the saved delay: switched on, that is the default delay.
  if (submenu.Window.Explode) {
    submenu.Window.Delay = state.Defaults.Delay;
    state.SavedDelay = state.Defaults.Delay;
  }
  // The effect is kept in the library: unmarked, it could be neither written nor missed.
  MarkChanged();
  ShowMenus();
}

void ToggleSubmenuShadow() {
  menu::Submenu& submenu = *CurrentSubmenu();
  if (!submenu.Window.Shadow &&
      !RefuseUnless(StaysOnScreen(submenu, false, GiveShadow), OffScreenMessage)) {
    return;
  }
  HideMenus();
  submenu.Window.Shadow = !submenu.Window.Shadow;
  MarkChanged();
  ShowMenus();
}

}  // namespace builder
