// Reading a menu back from its library: the records are replayed through the construction
// operations, with every record checked against the place it may stand in, so that a damaged
// stream ends in error 5 or 8 with a tree no deeper than MaxSubmenuDepth.
#include <array>

#include "menu/LibraryFile.h"
#include "menu/LibraryOpen.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"
#include "ui/dos/DosStream.h"

namespace menu {
namespace {

// Where the stream stands: how many submenus are open, whether each open one has an item
// yet (a child block may only follow an item), and whether the top submenu has ended. The
// shadow of each open one waits here until its end (see ReadSubmenuEnd).
struct ReadState {
  int Depth = 0;
  bool RootEnded = false;
  std::array<bool, MaxSubmenuDepth> LevelHasItem{};
  std::array<bool, MaxSubmenuDepth> LevelShadow{};
};

bool ReadMenuStart(ui::DosStreamReader& in, ItemTextHook hook, MenuHandle& menu) {
  ui::ShortText codes;
  if (!in.ReadShortString(codes)) return false;
  KeySet keys;
  for (char code : codes.View()) keys.Add(static_cast<std::uint8_t>(code));
  menu = CreateMenu(keys, hook);
  return true;
}

// Version 1 records end after the help colour: the disabled colour takes the body's and the
// shadow colour is 0, as such libraries were meant to be shown.
std::uint8_t ReadSubmenuStart(ui::DosStreamReader& in, std::size_t recordSize, Menu& menu,
                              ReadState& state) {
  if (state.RootEnded || state.Depth == MaxSubmenuDepth ||
      (state.Depth > 0 && !state.LevelHasItem[state.Depth - 1])) {
    return ErrorBadRecord;
  }
  std::array<std::uint8_t, SubmenuRecordSizeV2> record{};
  ui::ShortText header;
  if (!in.ReadBytes(record.data(), recordSize) || !in.ReadShortString(header)) return ErrorRead;
  if (record[5] > static_cast<std::uint8_t>(Orientation::Horizontal)) return ErrorBadRecord;

  FrameChars frame;
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = record[6 + i];
  MenuColors colors{record[12], record[13], record[14], record[15],
                    record[16], record[17], record[18], record[19]};
  if (recordSize == SubmenuRecordSizeV1) {
    colors.DisabledColor = colors.BodyColor;
    colors.ShadowColor = 0;
  }
  AddSubmenu(record[0], record[1], record[4], static_cast<Orientation>(record[5]), frame, colors,
             header.View());
  if (MenuErrorPending()) return ErrorNone;  // the memory error stands

  SetLowerRight(*menu.Active, record[2], record[3]);
  state.LevelHasItem[state.Depth] = false;
  state.LevelShadow[state.Depth++] = false;
  return ErrorNone;
}

std::uint8_t ReadSubmenuMode(ui::DosStreamReader& in, Menu& menu, ReadState& state) {
  if (state.Depth == 0) return ErrorBadRecord;
  std::array<std::uint8_t, SubmenuModeSize> mode{};
  if (!in.ReadBytes(mode.data(), mode.size())) return ErrorRead;
  SubmenuWindow& window = menu.Active->Window;
  window.Explode = mode[1] != 0;
  state.LevelShadow[state.Depth - 1] = mode[2] != 0;
  window.Noise = mode[3] != 0;
  window.Delay = static_cast<std::uint16_t>(mode[4] | mode[5] << 8);
  return ErrorNone;
}

std::uint8_t ReadItem(ui::DosStreamReader& in, ReadState& state) {
  if (state.Depth == 0) return ErrorBadRecord;
  std::array<std::uint8_t, ItemRecordSize> record{};
  ui::ShortText nameRoom;
  ui::ShortText helpRoom;
  std::string_view name;
  std::string_view help;
  if (!in.ReadBytes(record.data(), record.size()) ||
      !in.ReadShortStrings(nameRoom, name, helpRoom, help)) {
    return ErrorRead;
  }
  const auto key = static_cast<ItemKey>(
      static_cast<std::uint32_t>(record[2]) | static_cast<std::uint32_t>(record[3]) << 8 |
      static_cast<std::uint32_t>(record[4]) << 16 | static_cast<std::uint32_t>(record[5]) << 24);
  AddMenuItemUnclamped(name, record[0], record[1], key, help);
  state.LevelHasItem[state.Depth - 1] = true;
  return ErrorNone;
}

// The items grow the box from the stored corners, and only the shadow the submenu ends with
// may then take room from it, once, at its end. Were each item clamped by the shadow
// in force when it came, a shadow that a later mode record takes away again would leave the box a
// row or column short, which the next read of the written copy grows back: reading what was written
// must give the same box.
std::uint8_t ReadSubmenuEnd(Menu& menu, ReadState& state) {
  if (state.Depth == 0) return ErrorBadRecord;
  menu.Active->Window.Shadow = state.LevelShadow[state.Depth - 1];
  ClampSubmenu(*menu.Active);
  // Its items are complete: the first becomes current, as ResetCurrentItems would make it.
  menu.Active->CurrentItem = menu.Active->FirstItem.get();
  EndSubmenu();
  if (--state.Depth == 0) state.RootEnded = true;
  return ErrorNone;
}

// Replays records until the menu end; the error code is set when it returns early.
MenuHandle ReadMenuRecords(ui::DosStreamReader& in, std::size_t recordSize, ItemTextHook hook) {
  MenuHandle menu;
  ReadState state;
  while (!MenuErrorPending()) {
    std::uint8_t tag = 0;
    std::uint8_t code = ErrorNone;
    if (!in.ReadByte(tag)) {
      code = ErrorRead;
    } else if (!menu) {
      // Nothing may come before the menu start.
      if (tag != TagMenuStart) {
        code = ErrorBadRecord;
      } else if (!ReadMenuStart(in, hook, menu)) {
        code = ErrorRead;
      }
    } else {
      switch (tag) {
        case TagSubmenuStart:
          code = ReadSubmenuStart(in, recordSize, *menu, state);
          break;
        case TagSubmenuMode:
          code = ReadSubmenuMode(in, *menu, state);
          break;
        case TagItem:
          code = ReadItem(in, state);
          break;
        case TagSubmenuEnd:
          code = ReadSubmenuEnd(*menu, state);
          break;
        case TagMenuEnd:
          // Only a complete tree may end the menu: a menu without its top submenu, or
          // with submenus still open, is cut short.
          if (!state.RootEnded) {
            code = ErrorBadRecord;
            break;
          }
          return menu;
        default:
          code = ErrorBadRecord;
          break;  // a second menu start or an unknown tag
      }
    }
    if (code != ErrorNone) SetMenuError(code);
  }
  return menu;
}

// Opens the library and positions `in` at the first record of the named menu.
std::uint8_t OpenMenuStream(std::string_view libraryFile, std::string_view menuName,
                            LibraryFileHandle& file, LibraryHeader& header,
                            ui::DosStreamReader& in) {
  std::uint32_t fileSize = 0;
  if (const std::uint8_t code =
          OpenLibrary(libraryFile, ui::DosAccess::Read, file, header, fileSize)) {
    return code;
  }
  const MenuName name = ReduceMenuName(menuName);
  const int entry = IsUsableMenuName(name.View()) ? FindEntry(header, name.View()) : 0;
  if (entry == 0) return ErrorNoSuchMenu;
  const std::int32_t offset = EntryOffset(header, entry);
  if (const std::uint8_t code = CheckEntryOffset(offset, fileSize)) return code;
  if (!SeekTo(file.Get(), static_cast<std::uint32_t>(offset))) return ErrorRead;
  return in.Start(file.Get()) ? ErrorNone : ErrorMemory;
}

}  // namespace

MenuHandle ReadMenu(std::string_view libraryFile, std::string_view menuName, ItemTextHook hook) {
  if (MenuErrorPending()) return MenuHandle();
  LibraryFileHandle file;
  LibraryHeader header;
  ui::DosStreamReader in;
  if (const std::uint8_t code = OpenMenuStream(libraryFile, menuName, file, header, in)) {
    SetMenuError(code);
    return MenuHandle();
  }
  return ReadMenuRecords(in, header.SubmenuRecordSize, hook);
}

}  // namespace menu
