// Operations over a whole menu tree: effects and delays for every submenu, current items and
// the walk to a submenu's next enabled item, the searches by key and for the item opening a
// submenu, and disposal.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace menu {

void SetMenuEffects(Menu& menu, bool explode, bool shadow, bool noise);
void SetExplodeDelay(Menu& menu, std::uint16_t delay);
void ResetCurrentItems(Menu& menu);
MenuItem* FindItemByKey(Menu& menu, ItemKey key);
// The item of `parent` that opens `child`; none when `child` hangs from no item of it.
const MenuItem* FindItemOpening(const Submenu& parent, const Submenu* child);
void EnableItemByKey(Menu& menu, ItemKey key);
void DisableItemByKey(Menu& menu, ItemKey key);
void FreeSubmenu(ui::HeapPtr<Submenu>& submenu);

// The first enabled item after `from` in list order, forwards or backwards, wrapping round
// and coming to `from` itself last; none when no item is enabled.
MenuItem* EnabledItemAfter(Submenu& submenu, MenuItem* from, bool forward);

}  // namespace menu
