// Each state change enables or disables the command menu items that the rules of the command
// table name and takes their shortcut keys out of the return keys or puts them back; nothing is
// redrawn here, but the remembered command path loses the pull-downs that a disabled item no
// longer opens.
#include "builder/shell/CommandStates.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandTable.h"
#include "builder/shell/PromptRow.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"

namespace builder {
namespace {

menu::Menu& Commands() {
  return *Builder().CommandMenu;
}

// Puts the row's shortcut among the keys or takes it out, and with `item` enables or disables
// its item too.
void Offer(const CommandRow& row, bool item, bool offer, menu::KeySet& keys) {
  if (item) {
    if (offer) {
      menu::EnableItemByKey(Commands(), ItemKeyOf(row.Code));
    } else {
      menu::DisableItemByKey(Commands(), ItemKeyOf(row.Code));
    }
  }
  if (row.Shortcut != 0) {
    if (offer) {
      keys.Add(row.Shortcut);
    } else {
      keys.Remove(row.Shortcut);
    }
  }
}

void OfferWrittenStateCommands(bool offer) {
  menu::KeySet keys = Commands().ReturnKeys;
  for (const CommandRow& row : CommandTable()) {
    if (row.OffWhenWritten) Offer(row, true, offer, keys);
  }
  menu::SetMenuReturnKeys(Commands(), keys);
}

void OfferEmptyStateCommands(bool offer) {
  menu::KeySet keys = Commands().ReturnKeys;
  for (const CommandRow& row : CommandTable()) {
    if (row.WhenEmpty != EmptyRule::Kept) {
      Offer(row, row.WhenEmpty == EmptyRule::Off, offer, keys);
    }
  }
  menu::SetMenuReturnKeys(Commands(), keys);
}

// The command path opens again as it was erased; the pull-downs under an item that is now
// disabled must stay closed, or their commands would still be in reach.
void CloseDisabledPullDowns(menu::Path& path) {
  for (menu::SubmenuNode* node = path.First.get(); node != nullptr && node->Next;
       node = node->Next.get()) {
    const menu::MenuItem* lead = menu::FindItemOpening(*node->Entry, node->Next->Entry);
    if (lead == nullptr || !lead->Enabled) {
      node->Next.reset();
      return;
    }
  }
}

}  // namespace

void MarkWritten() {
  OfferWrittenStateCommands(false);
  Builder().Written = true;
}

void MarkChanged() {
  if (Builder().Written) OfferWrittenStateCommands(true);
  Builder().Written = false;
  ++Builder().ChangesMarked;
}

void MarkEmpty() {
  OfferEmptyStateCommands(false);
  CloseDisabledPullDowns(Builder().CommandPath);
  Builder().Empty = true;
}

void MarkNotEmpty() {
  if (Builder().Empty) {
    OfferEmptyStateCommands(true);
  }
  Builder().Empty = false;
}

void MarkMenuMissing() {
  menu::KeySet keys = Commands().ReturnKeys;
  Offer(*FindCommand(CommandCode::New), true, true, keys);
  menu::SetMenuReturnKeys(Commands(), keys);
}

bool ConfirmAbandon() {
  return Builder().Written || AskYesNo("Current menu not written to library. Abandon changes?");
}

}  // namespace builder
