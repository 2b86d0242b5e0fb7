// The Item pull-down's commands on the current item of the current submenu. They run after the
// command table's guard: a current submenu, and but for Add a current item too.
#pragma once

namespace builder {

void AddItem();          // AddItem: a new item after the current one
void EditItemName();     // EditItem
void SetItemKey();       // Key
void EditItemHelp();     // ItemHelp
void RemoveItem();       // RemoveItem
void MoveItem();         // MoveItem: where the item is drawn
void OrderItem();        // Order: its place in the list
void ChangeSelectPos();  // SelectChar

}  // namespace builder
