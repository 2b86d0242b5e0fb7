// The Defaults pull-down: each command changes the defaults new submenus get and carries the
// new value over to the current menu (the current submenu and its descendants, or every
// submenu), marking the menu changed when that changed it. Help row, explode, shadow and
// delay are stored in a library with each submenu, so they mark it too.
#pragma once

namespace builder {

void ChooseDefaultColor(int slot);   // 6..13: slot 0 frame .. 7 shadow, through the chooser
void ChooseDefaultFrame(int style);  // 15..21: frame style 1..7
void ChangeDefaultHelpRow();         // 22: "Row number for help: ", 0..60
void SetDefaultHorizontal();         // 24: the default, and the current submenu's orientation
void SetDefaultVertical();           // 25
void ToggleDefaultExplode();         // 26: every submenu gets both default effects and delay
void ToggleDefaultShadow();          // 27: every submenu gets both default effects
void ChangeDefaultDelay();           // 28: "Delay per stage in milliseconds: ", 0..500
void RestoreDefaults();              // 29: the initial defaults; the menu is not touched
void ToggleColorMapping();           // 30

}  // namespace builder
