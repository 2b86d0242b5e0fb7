// The menu records: a Menu owns its root Submenu, a Submenu its items (a doubly linked list,
// owned forward), its title and save areas, an item its child Submenu and its texts; and the
// sticky error code and the construction menu (kept in MenuEngineRecords.h) with the engine's
// one reset. Every record and string comes from the heap budget; running short sets the sticky
// error code 1 and the operation stops, keeping what was built before. How big a box is lives
// above this in SubmenuGeometry.h, building a tree above that in MenuConstruction.h.
#pragma once

#include <array>
#include <cstdint>

#include "ui/memory/FixedText.h"
#include "ui/memory/Heap.h"
#include "ui/memory/HeapString.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"

namespace menu {

using ItemKey = std::int32_t;

// The engine's error codes (0 none, 1 memory, 2..9 menu library).
enum : std::uint8_t {
  ErrorNone = 0,
  ErrorMemory = 1,
  ErrorOpen = 2,
  ErrorNotLibrary = 3,
  ErrorNoSuchMenu = 4,
  ErrorRead = 5,
  ErrorWrite = 6,
  ErrorCreate = 7,
  ErrorBadRecord = 8,
  ErrorDirectoryFull = 9,
};

struct MenuColors {
  std::uint8_t FrameColor = 0;
  std::uint8_t HeaderColor = 0;
  std::uint8_t BodyColor = 0;
  std::uint8_t SelectColor = 0;
  std::uint8_t HiliteColor = 0;
  std::uint8_t HelpColor = 0;
  std::uint8_t DisabledColor = 0;
  std::uint8_t ShadowColor = 0;
  bool operator==(const MenuColors&) const = default;
};

// The colours by their stored index: 0 frame, 1 header, 2 body, 3 select, 4 hilite, 5 help,
// 6 disabled, 7 shadow.
std::uint8_t& ColorSlot(MenuColors& colors, int index);
inline std::uint8_t ColorSlot(const MenuColors& colors, int index) {
  return ColorSlot(const_cast<MenuColors&>(colors), index);
}

using FrameChars = ui::FrameChars;

enum class Orientation : std::uint8_t { Vertical = 0, Horizontal = 1 };

// A set of 8-bit key codes (the character, or scan code | 0x80), as a 32-byte bitmap.
struct KeySet {
  std::array<std::uint8_t, 32> Bits{};
  bool Has(std::uint8_t code) const { return (Bits[code >> 3] >> (code & 7)) & 1; }
  void Add(std::uint8_t code) { Bits[code >> 3] |= static_cast<std::uint8_t>(1u << (code & 7)); }
  void Remove(std::uint8_t code) {
    Bits[code >> 3] &= static_cast<std::uint8_t>(~(1u << (code & 7)));
  }
  bool operator==(const KeySet&) const = default;
};

// The text of an item as it is about to be drawn: a blank, 255 characters of name or
// padding at most. It lives on the stack, so drawing takes nothing from the heap.
using ItemText = ui::FixedText<256>;
// Rewrites, in place, the text about to be drawn for the item with `key`.
using ItemTextHook = void (*)(ItemText& text, ItemKey key);

struct Submenu;
struct MenuItem;
using SubmenuWindow = ui::BoxWindow;

}  // namespace menu

// An item made by the engine is one block with its name and help line after the record, so
// its release gives back their room too.
template <>
struct ui::HeapDeleter<menu::MenuItem> {
  void operator()(menu::MenuItem* item) const;
};

namespace menu {

struct MenuItem {
  std::uint8_t Position = 0;
  std::uint8_t SelectPos = 0;
  ItemKey Key = 0;
  ui::HeapString Name;
  ui::HeapString Help;
  ui::HeapPtr<MenuItem> Next;  // owns the rest of the list
  MenuItem* Prev = nullptr;
  ui::HeapPtr<Submenu> Child;
  bool Enabled = true;
  std::uint16_t TextRoom = 0;  // the bytes of the block after the record

  ~MenuItem();  // releases the rest of the list without deep recursion
};

struct Submenu {
  std::uint8_t Left = 1, Top = 1, Right = 1, Bottom = 1;
  std::uint8_t HelpRow = 0;
  menu::Orientation Orientation = menu::Orientation::Vertical;
  FrameChars Frame{};
  MenuColors Colors;
  bool NoFrame = false;
  ui::HeapString Header;  // empty: no title
  ui::HeapPtr<MenuItem> FirstItem;
  MenuItem* LastItem = nullptr;
  MenuItem* CurrentItem = nullptr;
  ui::SaveArea HelpRowSave;
  SubmenuWindow Window;
};

struct SubmenuNode {
  Submenu* Entry = nullptr;  // not owned
  ui::HeapPtr<SubmenuNode> Next;
  ~SubmenuNode();  // releases the rest of the list iteratively
};

// Submenus root first, innermost last; refers to them without owning them.
struct Path {
  ui::HeapPtr<SubmenuNode> First;
  bool Empty() const { return !First; }
  void Clear() { First.reset(); }
};

struct Menu {
  ui::HeapPtr<Submenu> Root;
  Submenu* Active = nullptr;
  ui::HeapPtr<SubmenuNode> OpenStack;  // innermost first, Root last
  menu::ItemTextHook ItemTextHook = nullptr;
  KeySet ReturnKeys;
  bool Visible = false;
  ~Menu();  // no longer the construction menu
};

using MenuHandle = ui::HeapPtr<Menu>;

inline int FrameWidth(const Submenu& submenu) {
  return submenu.NoFrame ? 0 : 1;
}
inline int ShadowWidth(const Submenu& submenu) {
  return submenu.Window.Shadow ? 1 : 0;
}

// Reads and clears the sticky error code.
std::uint8_t MenuError();
// Sets the error code (for the engine's own operations: library files and the like).
void SetMenuError(std::uint8_t code);
bool MenuErrorPending();

// The menu AddSubmenu, AddMenuItem and EndSubmenu build into: the one CreateMenu made last, or
// none once that menu is gone (its destructor clears it).
Menu* ConstructionMenu();
// Makes an existing menu the one they build into again (after another menu was created or
// read in the meantime).
void SetConstructionMenu(Menu& menu);

// The engine's one reset: every module-wide record of the engine back to its start-up state
// (error 0, no construction menu, the default menu command keys, the mouse switch off, no
// last command). It leaves the platform layer alone, so that a program keeps the console and
// drives it set up below; a test makes that layer fresh first (ui::InstallHeadless). Menus
// still held stay valid. A record the engine adds joins MenuEngineRecords and is reset with it.
void ResetMenuEngine();

}  // namespace menu
