// Choosing the current item by browsing the current menu, and starting a new menu.
#pragma once

namespace builder {

// Choose (code 2), after the guard of a current submenu: browse until Space, F1..F10 or both mouse
// buttons; the submenu and item current then are the ones the other commands work on.
void ChooseCurrentItem();
// New (code 3): a fresh empty menu in place of the current one.
void NewMenu();

}  // namespace builder
