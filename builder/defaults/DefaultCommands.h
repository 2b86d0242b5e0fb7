// The Defaults pull-down: each command changes the defaults new submenus get and carries the
// new value over to the current menu (the current submenu and its descendants, or every
// submenu), marking the menu changed when that changed it. Help row, explode, shadow and
// delay are stored in a library with each submenu, so they mark it too.
#pragma once

namespace builder {

// DefaultFrameColor .. DefaultShadowColor: slot 0 frame .. 7 shadow, through the chooser.
void ChooseDefaultColor(int slot);
// DefaultFrameStyle1 .. DefaultFrameStyle7.
void ChooseDefaultFrame(int style);
// DefaultHelpRow: "Row number for help: ", 0..60.
void ChangeDefaultHelpRow();
// DefaultHorizontal, DefaultVertical: the default, and the current submenu's orientation.
void SetDefaultHorizontal();
void SetDefaultVertical();
// DefaultExplode: every submenu gets both default effects and delay.
void ToggleDefaultExplode();
// DefaultShadow: every submenu gets both default effects.
void ToggleDefaultShadow();
// DefaultDelay: "Delay per stage in milliseconds: ", 0..500.
void ChangeDefaultDelay();
// Restore: the initial defaults; the menu is not touched.
void RestoreDefaults();
// Map.
void ToggleColorMapping();

}  // namespace builder
