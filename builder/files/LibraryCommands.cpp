// A menu read from a library brings its settings with it: its root submenu's become the
// defaults for new submenus. The library always receives an empty key set: the edit keys
// are the builder's, not the menu's.
#include "builder/files/LibraryCommands.h"

#include "builder/defaults/RootDefaults.h"
#include "builder/files/FileNames.h"
#include "builder/files/ReplaceFile.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandCode.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/FreshMenu.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"

namespace builder {
namespace {

// A menu that could not be read gives way to a fresh one, as New makes it.
void ReplaceWithFreshMenu() {
  const bool created = CreateFreshMenu();
  MarkEmpty();
  MarkWritten();
  if (!created) MarkMenuMissing();
}

}  // namespace

void ReadLib() {
  if (!ConfirmAbandon()) return;
  BuilderState& state = Builder();
  state.LibraryName.Assign("MENU");
  ui::DosPathText file;
  if (PromptFileName("Library file name: ", state.LibraryName.View(), "LIB", file) !=
      NameAnswer::Given)
    return;
  state.LibraryName = UpperName(file.View());
  if (!PromptLibraryId()) return;

  HideMenus();
  menu::FreeMenu(state.CurrentMenu);
  state.CurrentMenu.reset();
  DiscardCurrentPath();
  state.CurrentMenu = menu::ReadMenu(file.View(), state.LibraryId.View(), nullptr);
  if (menu::MenuError() != menu::ErrorNone || !state.CurrentMenu || !state.CurrentMenu->Root) {
    ShowMessage("Unable to read menu.");
    menu::FreeMenu(state.CurrentMenu);
    state.CurrentMenu.reset();
    ReplaceWithFreshMenu();
  } else {
    menu::SetMenuReturnKeys(*state.CurrentMenu, EditReturnKeys);
    SetRootPath();
    // Written before not empty: leaving the empty state gives Write lib back, so a menu read
    // over an empty one can be written at once as a copy, under another ID or library.
    MarkWritten();
    MarkNotEmpty();
    TakeDefaultsFromRoot(*state.CurrentMenu->Root);
  }
  ShowMenus();
}

void WriteLib() {
  BuilderState& state = Builder();
  ui::DosPathText file;
  if (PromptFileName("Library file name: ", OfferFileName(StandardLibraryName), "LIB", file) !=
      NameAnswer::Given)
    return;
  state.LastFileName = UpperName(file.View());
  if (!PromptLibraryId()) return;

  menu::Menu& current = *state.CurrentMenu;
  menu::SetMenuReturnKeys(current, menu::KeySet{});
  menu::WriteMenu(current, file.View(), state.LibraryId.View());
  const std::uint8_t error = menu::MenuError();
  if (error == menu::ErrorDirectoryFull) {
    ShowMessage("Library directory full.");
  } else if (error != menu::ErrorNone) {
    ShowMessage("Unable to write menu.");
  } else {
    ShowMessage("Menu written.");
    menu::Menu& commands = *state.CommandMenu;
    menu::MakeItemCurrent(commands, ItemKeyOf(CommandCode::GenerateSource));
    MarkWritten();
    // Out of reach now, and drawn so at once: the loop draws only the items it moves over.
    menu::Submenu* open = commands.Visible ? commands.Active : nullptr;
    for (menu::MenuItem* x = open != nullptr ? open->FirstItem.get() : nullptr; x != nullptr;
         x = x->Next.get()) {
      if (x->Key == ItemKeyOf(CommandCode::WriteLib))
        menu::DrawMenuItem(*open, *x, commands.ItemTextHook);
    }
  }
  menu::SetMenuReturnKeys(current, EditReturnKeys);
}

void PackLib() {
  BuilderState& state = Builder();
  ui::DosPathText library;
  if (PromptFileName("Library file to pack: ", OfferFileName(StandardLibraryName), "LIB",
                     library) != NameAnswer::Given)
    return;
  state.LibraryName = UpperName(library.View());
  state.LastFileName = state.LibraryName;
  ui::DosPathText packed;
  if (!NameNewFile(library.View(), packed)) return;
  menu::PackLibrary(library.View(), packed.View());
  if (menu::MenuError() != menu::ErrorNone) {
    ShowMessage("Unable to pack library, or no packing required.");
    return;
  }
  if (ReplaceFile(library.View())) ShowMessage("Library packed.");
}

}  // namespace builder
