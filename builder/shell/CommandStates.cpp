// Each state change enables or disables command menu items by their codes and takes
// shortcut keys out of the return keys or puts them back; nothing is redrawn here, but the
// remembered command path loses the pull-downs that a disabled item no longer opens.
#include "builder/shell/CommandStates.h"

#include <array>

#include "builder/shell/BuilderState.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/PromptRow.h"
#include "menu/MenuModel.h"

namespace builder {
namespace {

// The items the empty state disables: Choose, New, Keys, the Submenu bar item, the item
// commands but Add, Write lib and Generate source.
constexpr std::array<menu::ItemKey, 14> EmptyStateItems = {2,  3,  33, 34, 67, 68, 69,
                                                           70, 71, 72, 73, 74, 77, 78};

constexpr menu::ItemKey NewCode = 3;

menu::Menu& Commands() {
  return *Builder().CommandMenu;
}

void ChangeReturnKeys(std::span<const std::uint8_t> codes, bool add) {
  menu::KeySet keys = Commands().ReturnKeys;
  for (std::uint8_t code : codes) {
    if (add) {
      keys.Add(code);
    } else {
      keys.Remove(code);
    }
  }
  menu::SetMenuReturnKeys(Commands(), keys);
}

void ChangeWriteLib(bool enable) {
  constexpr std::array<std::uint8_t, 1> WriteShortcut = {WrittenStateCode};
  if (enable) {
    menu::EnableItemByKey(Commands(), WriteLibCode);
  } else {
    menu::DisableItemByKey(Commands(), WriteLibCode);
  }
  ChangeReturnKeys(WriteShortcut, enable);
}

// The item of `parent` that opens `child`.
const menu::MenuItem* ItemOpening(const menu::Submenu& parent, const menu::Submenu* child) {
  for (const menu::MenuItem* x = parent.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    if (x->Child.get() == child) return x;
  }
  return nullptr;
}

// The command path opens again as it was erased; the pull-downs under an item that is now
// disabled must stay closed, or their commands would still be in reach.
void CloseDisabledPullDowns(menu::Path& path) {
  for (menu::SubmenuNode* node = path.First.get(); node != nullptr && node->Next;
       node = node->Next.get()) {
    const menu::MenuItem* lead = ItemOpening(*node->Entry, node->Next->Entry);
    if (lead == nullptr || !lead->Enabled) {
      node->Next.reset();
      return;
    }
  }
}

}  // namespace

void MarkWritten() {
  ChangeWriteLib(false);
  Builder().Written = true;
}

void MarkChanged() {
  if (Builder().Written) ChangeWriteLib(true);
  Builder().Written = false;
}

void MarkEmpty() {
  for (menu::ItemKey code : EmptyStateItems) menu::DisableItemByKey(Commands(), code);
  ChangeReturnKeys(EmptyStateCodes, false);
  CloseDisabledPullDowns(Builder().CommandPath);
  Builder().Empty = true;
}

void MarkNotEmpty() {
  if (Builder().Empty) {
    for (menu::ItemKey code : EmptyStateItems) menu::EnableItemByKey(Commands(), code);
    ChangeReturnKeys(EmptyStateCodes, true);
  }
  Builder().Empty = false;
}

void MarkMenuMissing() {
  constexpr std::array<std::uint8_t, 1> NewShortcut = {CtrlCode('N')};
  menu::EnableItemByKey(Commands(), NewCode);
  ChangeReturnKeys(NewShortcut, true);
}

bool ConfirmAbandon() {
  return Builder().Written || AskYesNo("Current menu not written to library. Abandon changes?");
}

}  // namespace builder
