// Drawing one submenu and one item, and erasing a submenu: the help row, the box and the
// shadow are saved before anything is written over them and come back in reverse order.
#include "menu/MenuDisplay.h"

#include <algorithm>
#include <array>
#include <string>

#include "menu/ItemLayout.h"
#include "menu/MenuTree.h"
#include "menu/SubmenuGeometry.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace menu {
namespace {

// The longest run of cells written at once; a longer request is cut to it.
constexpr std::size_t MaxRun = 256;

constexpr std::array<char, MaxRun> BlankRun = [] {
  std::array<char, MaxRun> run{};
  run.fill(' ');
  return run;
}();

// A negative count gives an empty view. The view is into a constant array and stays valid.
std::string_view Blanks(int count) {
  return {BlankRun.data(), static_cast<std::size_t>(std::clamp<int>(count, 0, MaxRun))};
}

// The help is laid over a full row of blanks, so a shorter text leaves nothing of a longer one
// before it: on 80 columns, 20 characters are followed by 60 blanks.
void DrawHelpRow(const Submenu& submenu, const MenuItem& item) {
  const int width = std::min<int>(ui::ScreenWidth(), MaxRun);
  std::array<char, MaxRun> line = BlankRun;
  const std::string_view help = item.Help.View().substr(0, static_cast<std::size_t>(width));
  std::copy(help.begin(), help.end(), line.begin());
  ui::WriteAt(std::string_view(line.data(), static_cast<std::size_t>(width)), submenu.HelpRow, 1,
              ui::MapAttribute(submenu.Colors.HelpColor));
}

}  // namespace

void ClearArea(std::uint8_t left, std::uint8_t top, std::uint8_t right, std::uint8_t bottom,
               std::uint8_t attr) {
  // Both edges are included, so columns 5 to 14 take 10 blanks. With right below left nothing is
  // blanked.
  for (int row = top; row <= bottom; ++row) ui::WriteAt(Blanks(right - left + 1), row, left, attr);
}

// The hook may change the text before it is cut and coloured, so the pick character is placed in
// the text the hook left.
void DrawMenuItem(Submenu& submenu, MenuItem& item, ItemTextHook hook) {
  const ItemLayout layout = LayOutItem(submenu, item);
  const int x = layout.Column;
  const int y = layout.Row;
  // An item that starts off the screen is skipped, which also keeps the room computed below at 1
  // or more.
  if (y > ui::ScreenHeight() || x > ui::ScreenWidth()) return;

  ItemText hooked(layout.Text());
  if (hook != nullptr) hook(hooked, item.Key);
  std::string_view text = hooked.View();
  // From column 75 of 80 there is room for 6 cells, 75 to 80.
  const std::size_t room = static_cast<std::size_t>(ui::ScreenWidth() + 1 - x);
  if (text.size() > room) text = text.substr(0, room);

  const MenuColors& colors = submenu.Colors;
  // Tested before the current item, so a disabled item that is current moves neither the cursor
  // nor the help text.
  if (!item.Enabled) {
    ui::WriteAt(text, y, x, colors.DisabledColor);
    return;
  }
  if (&item == submenu.CurrentItem) {
    ui::WriteAt(text, y, x, ui::MapAttribute(colors.SelectColor));
    ui::MoveCursor(x, y);
    if (submenu.HelpRow != 0) DrawHelpRow(submenu, item);
    return;
  }
  const std::uint8_t body = ui::MapAttribute(colors.BodyColor);
  const std::size_t selectPos = static_cast<std::size_t>(layout.SelectPos);
  // With no pick character, or one beyond the cut text, the whole text takes the body colour.
  if (selectPos == 0 || selectPos > text.size()) {
    ui::WriteAt(text, y, x, body);
    return;
  }
  // For "Save" at column 10 with pick position 3, "Sa" goes to column 10, "v" to 12 and "e" to 13.
  const int at = x + static_cast<int>(selectPos) - 1;
  if (selectPos > 1) ui::WriteAt(text.substr(0, selectPos - 1), y, x, body);
  ui::WriteAt(text.substr(selectPos - 1, 1), y, at, ui::MapAttribute(colors.HiliteColor));
  if (selectPos < text.size()) ui::WriteAt(text.substr(selectPos), y, at + 1, body);
}

// A save that fails ends the drawing at once with an error. The parts saved before it are still
// held, and EraseSubmenu puts those back.
void DrawSubmenu(Submenu& submenu, ItemTextHook hook) {
  if (MenuErrorPending()) return;
  Submenu& s = submenu;
  // Clamping can change the corners, so it comes before the width is taken and the cells are
  // saved.
  ClampSubmenu(s);
  const int width = SubmenuRect(s).Width();

  if (s.HelpRow != 0) {
    if (!ui::SaveRect(1, s.HelpRow, ui::ScreenWidth(), s.HelpRow, true, s.HelpRowSave)) {
      SetMenuError(ErrorMemory);
      return;
    }
    ClearArea(1, s.HelpRow, static_cast<std::uint8_t>(ui::ScreenWidth()), s.HelpRow,
              ui::MapAttribute(s.Colors.HelpColor));
  }
  if (!ui::SaveRect(s.Left, s.Top, s.Right, s.Bottom, true, s.Window.CoveredSave)) {
    SetMenuError(ErrorMemory);
    return;
  }
  {
    ui::ScopedFrameChars frame(s.Frame);
    if (ui::Exploding(s.Window)) ui::ExplodeBox(s.Window);
    ClearArea(s.Left, s.Top, s.Right, s.Bottom, ui::MapAttribute(s.Colors.BodyColor));
    if (!s.NoFrame) {
      // The frame gets an empty title; the header is written separately below, cut to the width.
      ui::DrawFrame(s.Left, s.Top, s.Right, s.Bottom, ui::MapAttribute(s.Colors.FrameColor),
                    ui::MapAttribute(s.Colors.HeaderColor), {});
    }
  }
  if (!s.NoFrame && !s.Header.Empty() && width > 0) {
    const std::string_view title = s.Header.View().substr(0, static_cast<std::size_t>(width));
    // A title of 6 in a width of 20 starts 7 columns right of Left; an odd cell left over falls on
    // the right.
    ui::WriteAt(title, s.Top, s.Left + (width - static_cast<int>(title.size())) / 2,
                ui::MapAttribute(s.Colors.HeaderColor));
  }
  if (s.Window.Shadow) {
    // Saved after the box is drawn and before the shadow covers its cells.
    if (!ui::SaveShadow(s.Window)) {
      SetMenuError(ErrorMemory);
      return;
    }
    ui::DrawShadow(s.Window);
  }
  // The selection should not start on a disabled item; when no enabled one is found, it stays
  // where it is.
  if (s.CurrentItem != nullptr && !s.CurrentItem->Enabled) {
    if (MenuItem* enabled = EnabledItemAfter(s, s.CurrentItem, true)) s.CurrentItem = enabled;
  }
  for (MenuItem* item = s.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    DrawMenuItem(s, *item, hook);
  }
}

void EraseSubmenu(Submenu& submenu) {
  Submenu& s = submenu;
  // Whatever the flags say now, a saved shadow goes back: it must not stay on screen.
  ui::RestoreShadow(s.Window);
  // An empty save means that nothing was covered, so a submenu never drawn, or drawn in part, can
  // be erased too.
  if (!s.Window.CoveredSave.Empty()) {
    if (ui::Exploding(s.Window)) {
      ui::ScopedFrameChars frame(s.Frame);
      ui::ImplodeBox(s.Window);
    }
    ui::RestoreRect(s.Window.Left, s.Window.Top, s.Window.Right, s.Window.Bottom, true,
                    s.Window.CoveredSave);
  }
  if (!s.HelpRowSave.Empty()) {
    ui::RestoreRect(1, s.HelpRow, ui::ScreenWidth(), s.HelpRow, true, s.HelpRowSave);
  }
}

// CurrentItem is set first because DrawMenuItem compares with it to pick the colours. The old item
// is drawn before the new one, so the cursor and the help row end up with the new one.
void SetCurrentItem(Submenu& submenu, MenuItem* old, MenuItem* current, ItemTextHook hook) {
  submenu.CurrentItem = current;
  if (old != nullptr && old != current) DrawMenuItem(submenu, *old, hook);
  if (current != nullptr) DrawMenuItem(submenu, *current, hook);
}

}  // namespace menu
