// Choosing the current item by browsing the current menu, and starting a new menu.
#pragma once

namespace builder {

// Choose, after the guard of a current submenu: browse until Space, F1..F10 or both mouse
// buttons; the submenu and item current then are the ones the other commands work on.
void ChooseCurrentItem();
// New: a fresh empty menu in place of the current one.
void NewMenu();

}  // namespace builder
