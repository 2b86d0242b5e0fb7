// The current submenu is taken before HideMenus, which leaves the menu without an active one.
// A command that carries a value over to the current menu finds out first whether any
// submenu holds another value, so that a change that changes nothing marks nothing.
#include "builder/defaults/DefaultCommands.h"

#include "builder/defaults/DefaultTrees.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/Guards.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/shell/ScreenFit.h"
#include "builder/submenus/BoxSettings.h"
#include "builder/submenus/ColorChooser.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "menu/SubmenuWalk.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/VideoMode.h"

namespace builder {
namespace {

// Where the chooser opens for a default colour: right of the Defaults > Colors pull-down.
constexpr std::uint8_t ColorChooserColumn = 38;
constexpr std::uint8_t ColorChooserRow = 14;
constexpr std::int32_t HighestHelpRow = 60;
constexpr std::int32_t HighestDelay = 500;

MenuDefaults& Defaults() {
  return Builder().Defaults;
}

// True when a submenu of the current menu would change under SetMenuEffects with the
// defaults' flags and then the delay.
bool EffectsWouldChange(bool explode, bool shadow, std::uint16_t delay) {
  const std::uint8_t style = ui::NewWindowShadowStyle();
  return menu::AnySubmenu(Builder().CurrentMenu->Root.get(), [&](const menu::Submenu& s) {
    const menu::SubmenuWindow& w = s.Window;
    return w.Explode != explode || w.Shadow != shadow || w.Noise || w.ShadowStyle != style ||
           w.Delay != delay;
  });
}

// SetMenuEffects gives every submenu the default shadow: refused when a box then passes the
// screen.
bool ShadowsStayOnScreen(bool shadow) {
  return RefuseUnless(!shadow || StaysOnScreen(*Builder().CurrentMenu->Root, true, GiveShadow),
                      OffScreenMessage);
}

// The labels show the defaults: the command menu is drawn again with the current ones.
void RedrawCommandMenu() {
  menu::Menu& commands = *Builder().CommandMenu;
  menu::Path path = menu::EraseMenuOntoStack(commands);
  menu::DrawMenuFromStack(commands, path);
}

// The default orientation changes also when there is no submenu to turn; its label is on the
// item that opened the chosen one's pull-down, which the next choice does not draw again.
void SetDefaultOrientation(menu::Orientation orientation) {
  Defaults().Orientation = orientation;
  if (RequireSubmenu()) {
    SetSubmenuOrientation(orientation);
  } else {
    RedrawCommandMenu();
  }
}

}  // namespace

void ChooseDefaultColor(int slot) {
  std::uint8_t& color = menu::ColorSlot(Defaults().Colors, slot);
  std::uint8_t old = color;
  ChooseColor(ColorChooserColumn, ColorChooserRow, color);
  if (color == old || !HasCurrentSubmenu()) return;
  menu::Submenu& submenu = *CurrentSubmenu();
  HideMenus();
  ApplyDefaultColorsTree(submenu);
  MarkChanged();
  ShowMenus();
}

void ChooseDefaultFrame(int style) {
  const menu::FrameChars& frame = FrameStyle(style);
  if (HasCurrentSubmenu() &&
      !RefuseUnless(FrameStaysOnScreen(*CurrentSubmenu(), true, frame), OffScreenMessage)) {
    return;
  }
  Defaults().Frame = frame;
  if (!HasCurrentSubmenu()) return;
  menu::Submenu& submenu = *CurrentSubmenu();
  HideMenus();
  ApplyDefaultFrameTree(submenu);
  MarkChanged();
  ShowMenus();
}

void ChangeDefaultHelpRow() {
  MenuDefaults& defaults = Defaults();
  defaults.HelpRow = static_cast<std::uint8_t>(
      PromptNumber("Row number for help: ", 0, HighestHelpRow, defaults.HelpRow));
  if (!HasCurrentSubmenu()) return;
  const std::uint8_t row = defaults.HelpRow;
  menu::Submenu& submenu = *CurrentSubmenu();
  bool changes =
      menu::AnySubmenu(&submenu, [row](const menu::Submenu& s) { return s.HelpRow != row; });
  HideMenus();
  SetHelpRowTree(submenu, row);
  if (changes) MarkChanged();
  ShowMenus();
}

void SetDefaultHorizontal() {
  SetDefaultOrientation(menu::Orientation::Horizontal);
}

void SetDefaultVertical() {
  SetDefaultOrientation(menu::Orientation::Vertical);
}

void ToggleDefaultExplode() {
  BuilderState& state = Builder();
  MenuDefaults& defaults = state.Defaults;
  if (!HasCurrentSubmenu()) {
    defaults.Explode = !defaults.Explode;
    return;
  }
  if (!ShadowsStayOnScreen(defaults.Shadow)) return;
  bool changes = EffectsWouldChange(!defaults.Explode, defaults.Shadow, defaults.Delay);
  menu::Submenu& submenu = *CurrentSubmenu();
  HideMenus();
  defaults.Explode = !defaults.Explode;
  menu::Menu& current = *state.CurrentMenu;
  menu::SetMenuEffects(current, defaults.Explode, defaults.Shadow, false);
  // HideMenus has set every delay to 0: the boxes get the default delay instead.
  if (submenu.Window.Delay == 0) menu::SetExplodeDelay(current, defaults.Delay);
  state.SavedDelay = submenu.Window.Delay;
  if (changes) MarkChanged();
  ShowMenus();
}

void ToggleDefaultShadow() {
  BuilderState& state = Builder();
  MenuDefaults& defaults = state.Defaults;
  if (!HasCurrentSubmenu()) {
    defaults.Shadow = !defaults.Shadow;
    return;
  }
  if (!ShadowsStayOnScreen(!defaults.Shadow)) return;
  // ShowMenus gives every submenu the current submenu's delay.
  bool changes =
      EffectsWouldChange(defaults.Explode, !defaults.Shadow, CurrentSubmenu()->Window.Delay);
  HideMenus();
  defaults.Shadow = !defaults.Shadow;
  menu::SetMenuEffects(*state.CurrentMenu, defaults.Explode, defaults.Shadow, false);
  if (changes) MarkChanged();
  ShowMenus();
}

void ChangeDefaultDelay() {
  BuilderState& state = Builder();
  MenuDefaults& defaults = state.Defaults;
  defaults.Delay = static_cast<std::uint16_t>(
      PromptNumber("Delay per stage in milliseconds: ", 0, HighestDelay, defaults.Delay));
  if (!HasCurrentSubmenu()) return;
  const std::uint16_t delay = defaults.Delay;
  bool changes = menu::AnySubmenu(state.CurrentMenu->Root.get(), [delay](const menu::Submenu& s) {
    return s.Window.Delay != delay;
  });
  // Nothing on the screen shows the delay: no redraw.
  menu::SetExplodeDelay(*state.CurrentMenu, delay);
  if (changes) MarkChanged();
}

void RestoreDefaults() {
  Builder().Defaults = InitialDefaults;
  RedrawCommandMenu();
}

void ToggleColorMapping() {
  HideMenus();
  ui::SetColorMapping(!ui::ColorMapping());
  ShowMenus();
}

}  // namespace builder
