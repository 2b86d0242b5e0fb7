// The Item pull-down's commands on the current item of the current submenu. They run after the
// command table's guard: a current submenu, and but for Add a current item too.
#pragma once

namespace builder {

void AddItem();          // Add (66): a new item after the current one
void EditItemName();     // Edit (67)
void SetItemKey();       // Key (69)
void EditItemHelp();     // Help (72)
void RemoveItem();       // Remove (74)
void MoveItem();         // Move (70): where the item is drawn
void OrderItem();        // Order (71): its place in the list
void ChangeSelectPos();  // Select char (73)

}  // namespace builder
