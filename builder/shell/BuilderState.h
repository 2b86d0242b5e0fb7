// The builder's one program-wide record: its two menus and what it remembers about them,
// its look, the written and empty states, the prompt row and the defaults for new submenus.
#pragma once

#include <cstdint>

#include "builder/shell/BuilderLook.h"
#include "builder/shell/ChangeHistory.h"
#include "builder/shell/MenuDefaults.h"
#include "menu/MenuModel.h"
#include "ui/memory/FixedText.h"
#include "ui/screen/Screen.h"

namespace builder {

inline constexpr std::size_t MaxFileNameLength = 79;
using FileNameText = ui::FixedText<MaxFileNameLength>;

struct BuilderState {
  menu::MenuHandle CommandMenu;
  menu::MenuHandle CurrentMenu;  // none only after New failed
  menu::Path CommandPath;        // remembered by HideMenus, root first
  menu::Path CurrentPath;
  BuilderLook Look;
  bool Written = true;
  bool Quit = false;
  bool Empty = true;
  ui::CursorState SavedCursor;
  FileNameText LibraryName;
  FileNameText LastFileName;
  FileNameText LibraryId;
  ui::SaveArea PromptSave;       // the prompt row's cells while a prompt is on it
  ui::CursorState PromptCursor;  // the cursor while a prompt is on the row
  std::uint8_t PromptRow = ui::StandardHeight;
  std::uint16_t SavedDelay = 0;
  std::int32_t KeyCounter = 1;
  std::uint16_t MouseScreenMask = 0;
  std::uint16_t MouseCursorMask = 0;
  MenuDefaults Defaults = InitialDefaults;
  std::uint32_t ChangesMarked = 0;  // MarkChanged calls, for the change history
  ChangeHistory History;
};

BuilderState& Builder();

// The current menu's Active submenu and that submenu's current item; null when missing.
menu::Submenu* CurrentSubmenu();
menu::MenuItem* CurrentItem();

}  // namespace builder
