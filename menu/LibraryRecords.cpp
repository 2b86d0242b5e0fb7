// The records' bytes, one function a record, shared by the library's file and the copies of a
// menu in memory.
#include "menu/LibraryRecords.h"

#include <array>

#include "menu/LibraryFormat.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"

namespace menu {
namespace {

template <typename Out>
void WriteSubmenuStart(Out& out, const Submenu& submenu, std::size_t recordSize) {
  const MenuColors& c = submenu.Colors;
  const FrameChars& f = submenu.Frame;
  const std::array<std::uint8_t, SubmenuRecordSizeV2> record = {
      submenu.Left,
      submenu.Top,
      submenu.Right,
      submenu.Bottom,
      submenu.HelpRow,
      static_cast<std::uint8_t>(submenu.Orientation),
      f[0],
      f[1],
      f[2],
      f[3],
      f[4],
      f[5],
      c.FrameColor,
      c.HeaderColor,
      c.BodyColor,
      c.SelectColor,
      c.HiliteColor,
      c.HelpColor,
      c.DisabledColor,
      c.ShadowColor};
  out.WriteByte(TagSubmenuStart);
  // A version-1 record simply stops before the disabled and shadow colours.
  out.WriteBytes(record.data(), recordSize);
  out.WriteShortString(submenu.Header.View());

  const SubmenuWindow& w = submenu.Window;
  const std::array<std::uint8_t, SubmenuModeSize> mode = {
      static_cast<std::uint8_t>(!submenu.NoFrame),
      w.Explode,
      w.Shadow,
      w.Noise,
      static_cast<std::uint8_t>(w.Delay & 0xFF),
      static_cast<std::uint8_t>(w.Delay >> 8)};
  out.WriteByte(TagSubmenuMode);
  out.WriteBytes(mode.data(), mode.size());
}

template <typename Out>
void WriteItem(Out& out, const MenuItem& item) {
  const auto key = static_cast<std::uint32_t>(item.Key);
  const std::array<std::uint8_t, ItemRecordSize> record = {item.Position,
                                                           item.SelectPos,
                                                           static_cast<std::uint8_t>(key),
                                                           static_cast<std::uint8_t>(key >> 8),
                                                           static_cast<std::uint8_t>(key >> 16),
                                                           static_cast<std::uint8_t>(key >> 24)};
  out.WriteByte(TagItem);
  out.WriteBytes(record.data(), record.size());
  out.WriteShortString(item.Name.View());
  out.WriteShortString(item.Help.View());
}

// The return keys as their codes in ascending order; a full set of 256 has no room for the
// last code in a short string and loses it.
template <typename Out>
void WriteMenuStart(Out& out, const KeySet& keys) {
  std::array<char, 256> codes{};
  std::size_t count = 0;
  for (int code = 0; code < 256; ++code) {
    if (keys.Has(static_cast<std::uint8_t>(code))) codes[count++] = static_cast<char>(code);
  }
  out.WriteByte(TagMenuStart);
  out.WriteShortString(std::string_view(codes.data(), count));
}

// Where the stream stands: how many submenus are open, whether each open one has an item
// yet (a child block may only follow an item), and whether the top submenu has ended. The
// shadow of each open one waits here until its end (see ReadSubmenuEnd).
struct ReadState {
  int Depth = 0;
  bool RootEnded = false;
  std::array<bool, MaxSubmenuDepth> LevelHasItem{};
  std::array<bool, MaxSubmenuDepth> LevelShadow{};
};

template <typename In>
bool ReadMenuStart(In& in, ItemTextHook hook, MenuHandle& menu) {
  ui::ShortText codes;
  if (!in.ReadShortString(codes)) return false;
  KeySet keys;
  for (char code : codes.View()) keys.Add(static_cast<std::uint8_t>(code));
  menu = CreateMenu(keys, hook);
  return true;
}

// Version 1 records end after the help colour: the disabled colour takes the body's and the
// shadow colour is 0, as such libraries were meant to be shown.
template <typename In>
std::uint8_t ReadSubmenuStart(In& in, std::size_t recordSize, Menu& menu, ReadState& state) {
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

template <typename In>
std::uint8_t ReadSubmenuMode(In& in, Menu& menu, ReadState& state) {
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

template <typename In>
std::uint8_t ReadItem(In& in, ReadState& state) {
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

}  // namespace

template <typename Out>
bool WriteMenuRecords(Out& out, const Menu& menu, std::size_t recordSize) {
  std::array<const MenuItem*, MaxSubmenuDepth> next{};  // the item to write next, per level
  int depth = 0;
  WriteMenuStart(out, menu.ReturnKeys);
  WriteSubmenuStart(out, *menu.Root, recordSize);
  next[depth++] = menu.Root->FirstItem.get();
  while (depth > 0) {
    const MenuItem* item = next[depth - 1];
    if (item == nullptr) {
      out.WriteByte(TagSubmenuEnd);
      --depth;
      continue;
    }
    next[depth - 1] = item->Next.get();
    WriteItem(out, *item);
    if (item->Child) {
      if (depth == MaxSubmenuDepth) return false;
      WriteSubmenuStart(out, *item->Child, recordSize);
      next[depth++] = item->Child->FirstItem.get();
    }
  }
  out.WriteByte(TagMenuEnd);
  return true;
}

template <typename In>
MenuHandle ReadMenuRecords(In& in, std::size_t recordSize, ItemTextHook hook) {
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

void MenuRecordBuffer::WriteShortString(std::string_view text) {
  text = text.substr(0, ui::MaxStringLength);
  WriteByte(static_cast<std::uint8_t>(text.size()));
  WriteBytes(text.data(), text.size());
}

// The room doubles, so that a menu of n bytes costs a few copies of at most n bytes in all.
bool MenuRecordBuffer::Grow(std::size_t more) {
  if (failed_) return false;
  std::size_t size = room_.Size() < 256 ? 256 : room_.Size();
  while (size - used_ < more) size *= 2;
  ui::HeapBuffer larger;
  if (!larger.AllocateUncleared(size)) {
    failed_ = true;
    return false;
  }
  if (used_ != 0) std::memcpy(larger.Data(), room_.Data(), used_);
  room_ = std::move(larger);
  return true;
}

template bool WriteMenuRecords(ui::DosStreamWriter&, const Menu&, std::size_t);
template bool WriteMenuRecords(MenuRecordBuffer&, const Menu&, std::size_t);
template MenuHandle ReadMenuRecords(ui::DosStreamReader&, std::size_t, ItemTextHook);
template MenuHandle ReadMenuRecords(MenuRecordReader&, std::size_t, ItemTextHook);

}  // namespace menu
