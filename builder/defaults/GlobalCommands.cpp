/*
 * Carries out three commands that concern the whole screen or program rather than one submenu,
 * reporting through the prompt row where there is something to tell.
 */
#include "builder/defaults/GlobalCommands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "builder/defaults/DefaultTrees.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Screen.h"

namespace builder {

void RedrawScreen() {
  HideMenus();
  ui::ClearScreen();
  ShowMenus();
}

void ShowMemoryInfo() {
  constexpr std::string_view Suffix = " RAM bytes free.";
  // A 64-bit integer needs at most 20 characters, so 24 hold the number and the suffix still fits
  // behind it.
  std::array<char, 24 + Suffix.size()> text{};
  char* end = std::to_chars(text.data(), text.data() + 24, ui::HeapTotalFree()).ptr;
  end = std::copy(Suffix.begin(), Suffix.end(), end);
  ShowMessage({text.data(), static_cast<std::size_t>(end - text.data())});
}

void RenumberAllKeys() {
  BuilderState& state = Builder();
  // Offered only with items, so there is a menu; the check keeps a stray call harmless.
  if (!state.CurrentMenu || !state.CurrentMenu->Root) return;
  // Answering no leaves the keys, the counter and the changed mark as they were.
  if (!AskYesNo("Are you sure you want to renumber all keys?")) return;
  MarkChanged();
  // The recursion counts on from here and leaves the counter one past the last key given.
  state.KeyCounter = 1;
  RenumberKeys(*state.CurrentMenu->Root);
  ShowMessage("All keys renumbered.");
}

}  // namespace builder
