#include "builder/app/LoopKeys.h"

#include "builder/items/TryMenu.h"
#include "builder/shell/Guards.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/undo/UndoHistory.h"

namespace builder {
namespace {

void TryWhenThereIsAMenu() {
  if (RequireSubmenu()) TryCurrentMenu();
}

void ShowCommandMenuKeys() {
  ShowKeyHelp(HelpPlace::CommandMenu);
}

// Both mouse buttons together end the choice through the engine's Choose, not as a return key.
constexpr MenuKeyCode BothButtonsCode = 0xED;

constexpr LoopKey Keys[] = {
    {F1Code, ShowCommandMenuKeys},  // the key help
    {BothButtonsCode, ShowCommandMenuKeys},
    {F9Code, TryWhenThereIsAMenu},
    {UndoCode, UndoAndSay},  // Alt-U
    {RedoCode, RedoAndSay},  // Alt-E
};

}  // namespace

std::span<const LoopKey> LoopKeys() {
  return Keys;
}

const LoopKey* FindLoopKey(MenuKeyCode code) {
  for (const LoopKey& key : Keys) {
    if (key.Code == code) return &key;
  }
  return nullptr;
}

}  // namespace builder
