// The list keeps only the cursor's entry and the first row in view; every draw asks the
// entries routine again for the texts in view, so a list of any length costs one screen.
#include "ui/widgets/lists/PickList.h"

#include <algorithm>

#include "ui/input/CommandReader.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// RunPickList switches on these values together with CommandChar, so none of them may equal it.
enum : std::uint8_t {
  PickUp = 2,
  PickDown,
  PickLeft,
  PickRight,
  PickPageUp,
  PickPageDown,
  PickFirst,
  PickLast,
  PickSelect,
  PickQuit,
  PickClick,
  PickHelp,
};

// Esc and the right button share one command, so both leave by the same path. Letters and digits
// have no binding here; they reach RunPickList as CommandChar.
constexpr KeyBinding PickBindings[] = {
    {KeyUp, PickUp},        {KeyDown, PickDown},     {KeyLeft, PickLeft},    {KeyRight, PickRight},
    {KeyPgUp, PickPageUp},  {KeyPgDn, PickPageDown}, {KeyHome, PickFirst},   {KeyEnd, PickLast},
    {KeyEnter, PickSelect}, {KeyEsc, PickQuit},      {MouseLeft, PickClick}, {MouseRight, PickQuit},
    {KeyF(1), PickHelp},
};

constexpr KeyHelpLine PickHelpLines[] = {
    {"Left Right", "the entry before or after", {{{KeyLeft}, {KeyRight}}}},
    {"Up Down", "the entry a row up or down", {{{KeyUp}, {KeyDown}}}},
    {"PgUp PgDn", "a window's worth up or down", {{{KeyPgUp}, {KeyPgDn}}}},
    {"Home End", "the first or the last entry", {{{KeyHome}, {KeyEnd}}}},
    {"a letter, a digit", "the next entry that begins with it"},
    {"Enter", "choose the entry", {{{KeyEnter}}}},
    {"Esc", "leave the list, choosing none", {{{KeyEsc}}}},
    {"mouse", "left: choose, or scroll on the frame; right: Esc", {{{MouseLeft}, {MouseRight}}}},
};
constexpr auto PickKeys = KeyTable<PickBindings>();

constexpr std::uint8_t ArrowUp = 0x18;
constexpr std::uint8_t ArrowDown = 0x19;

// Where the entries go inside the window.
struct Layout {
  // The window less its frame, or the whole window when it has none.
  BoxRect Inside;
  int CellWidth = 1;
  int Columns = 1;
  int VisibleRows = 1;
  int Rows = 0;  // rows of entries in all
};

// Worked out afresh from the setup at each use, so a new entry count takes effect at once. For
// example, 38 columns inside and an entry width of 12 give 3 columns with 2 cells left over on the
// right, and 10 entries then take (10 + 2) / 3 = 4 rows.
Layout LayOut(const PickList& list) {
  const BoxRect& window = list.Setup.Window;
  const int frame = (list.Setup.Options & WindowFramed) != 0 ? 1 : 0;
  Layout layout;
  layout.Inside = {window.Left + frame, window.Top + frame, window.Right - frame,
                   window.Bottom - frame};
  const int width = layout.Inside.Width();
  // An entry wider than the inside is narrowed to it; the division below then gives 0, which is
  // raised to one column. Columns is a divisor elsewhere and must not be 0.
  layout.CellWidth = std::min(list.Setup.EntryWidth, width);
  layout.Columns = std::max(1, width / std::max(1, list.Setup.EntryWidth));
  layout.VisibleRows = layout.Inside.Height();
  layout.Rows = (list.Setup.EntryCount + layout.Columns - 1) / layout.Columns;
  return layout;
}

bool Framed(const PickList& list) {
  return (list.Setup.Options & WindowFramed) != 0;
}

std::uint8_t Attr(const PickList& list, ColorRole role) {
  return RoleAttr(list.Colors, role);
}

// The frame counts 2 here because both sides take a cell, so a window that passes has at least one
// cell inside. No entries at all is a valid setup.
bool ValidSetup(const PickListSetup& setup) {
  const BoxRect& w = setup.Window;
  const int frame = (setup.Options & WindowFramed) != 0 ? 2 : 0;
  return w.Left >= 1 && w.Top >= 1 && w.Right <= ScreenWidth() && w.Bottom <= ScreenHeight() &&
         w.Width() > frame && w.Height() > frame && setup.EntryText != nullptr &&
         setup.EntryWidth >= 1 && setup.EntryCount >= 0;
}

// Keeps the cursor's row in view, and the view inside the rows there are.
void ScrollToChoice(PickList& list) {
  const Layout layout = LayOut(list);
  const int row = list.Choice > 0 ? (list.Choice - 1) / layout.Columns : 0;
  if (row < list.FirstRow) list.FirstRow = row;
  // The least scroll that shows the row: with 5 rows in view from row 0, a cursor on row 7 makes
  // row 3 the first.
  if (row >= list.FirstRow + layout.VisibleRows) list.FirstRow = row - layout.VisibleRows + 1;
  // Corrects a view left out of range by MovePage or by a smaller entry count. The inner max keeps
  // the upper bound from going below 0 when all rows fit.
  list.FirstRow = std::clamp(list.FirstRow, 0, std::max(0, layout.Rows - layout.VisibleRows));
}

void DrawEntries(const PickList& list) {
  const Layout layout = LayOut(list);
  const std::uint8_t textAttr = Attr(list, ColorRole::ListText);
  // Clears the whole inside first, since the loop below does not touch the strip right of the last
  // column or the cells after the last entry.
  FillRect(layout.Inside.Left, layout.Inside.Top, layout.Inside.Right, layout.Inside.Bottom, ' ',
           textAttr);
  for (int r = 0; r < layout.VisibleRows; ++r) {
    for (int c = 0; c < layout.Columns; ++c) {
      // Entries are numbered along the rows from 1: with 3 columns and row 2 first in view, the
      // second visible row begins with entry (2 + 1) * 3 + 0 + 1 = 10.
      const int entry = (list.FirstRow + r) * layout.Columns + c + 1;
      if (entry > list.Setup.EntryCount) return;
      PickText text;
      const bool marked = list.Setup.EntryText(entry, text, list.Setup.Context);
      // The cursor's colour wins over the mark's when an entry has both.
      const ColorRole role = entry == list.Choice ? ColorRole::ListSelected
                             : marked             ? ColorRole::ListMark
                                                  : ColorRole::ListText;
      const int column = layout.Inside.Left + c * layout.CellWidth;
      const int row = layout.Inside.Top + r;
      // The whole cell is coloured, so the cursor's bar is as wide for a short text as for a long
      // one. The text is then cut to the cell, or it would run into the next column.
      FillRect(column, row, column + layout.CellWidth - 1, row, ' ', Attr(list, role));
      WriteAt(text.View().substr(0, static_cast<std::size_t>(layout.CellWidth)), row, column,
              Attr(list, role));
    }
  }
}

// Arrows on the right side of the frame tell that rows lie above or below the view.
void DrawScrollMarks(const PickList& list) {
  if (!Framed(list)) return;
  const Layout layout = LayOut(list);
  const std::uint8_t side = list.Frame[5];
  const std::uint8_t attr = Attr(list, ColorRole::ListFrame);
  const int column = list.Setup.Window.Right;
  // Where no rows are hidden, the side character replaces an arrow left from an earlier draw.
  PutCell(column, layout.Inside.Top, Cell{list.FirstRow > 0 ? ArrowUp : side, attr});
  const bool below = list.FirstRow + layout.VisibleRows < layout.Rows;
  PutCell(column, layout.Inside.Bottom, Cell{below ? ArrowDown : side, attr});
}

void Redraw(PickList& list) {
  // Must come first, because both draws below read FirstRow.
  ScrollToChoice(list);
  DrawEntries(list);
  DrawScrollMarks(list);
}

void Move(PickList& list, int by) {
  const int count = list.Setup.EntryCount;
  if (count == 0) return;
  int target = list.Choice + by;
  // A move above the first entry is dropped, not shortened, so Up in the first row keeps its
  // column.
  if (target < 1) return;
  if (target > count) {
    // A row down into a short last row lands on its last entry.
    const int columns = LayOut(list).Columns;
    // With 3 columns and 10 entries, Down from entry 8 aims at 11; entry 10 is on a later row, so
    // the cursor lands there. From entry 10 it stays put, as does any single step past the end.
    if (by <= 1 || (count - 1) / columns == (list.Choice - 1) / columns) return;
    target = count;
  }
  list.Choice = target;
}

void MovePage(PickList& list, int direction) {
  if (list.Setup.EntryCount == 0) return;
  const Layout layout = LayOut(list);
  const int page = layout.VisibleRows * layout.Columns;
  // The view moves as far as the cursor, which so keeps its place on the screen. FirstRow may be
  // out of range here until Redraw clamps it.
  list.FirstRow += direction * layout.VisibleRows;
  list.Choice = std::clamp(list.Choice + direction * page, 1, list.Setup.EntryCount);
}

// A row more above or below the view; the cursor keeps inside it.
void ScrollRow(PickList& list, int direction) {
  const Layout layout = LayOut(list);
  const int first =
      std::clamp(list.FirstRow + direction, 0, std::max(0, layout.Rows - layout.VisibleRows));
  if (first == list.FirstRow || list.Choice == 0) return;
  list.FirstRow = first;
  const int row = (list.Choice - 1) / layout.Columns;
  const int inView = std::clamp(row, first, first + layout.VisibleRows - 1);
  // The cursor changes row but keeps its column. The limit matters in a view one row high: with 3
  // columns and 10 entries, scrolling down from entry 9 gives 12, cut to 10.
  list.Choice = std::min(list.Choice + (inView - row) * layout.Columns, list.Setup.EntryCount);
}

// True when the click chose an entry.
bool Click(PickList& list) {
  const Layout layout = LayOut(list);
  const int column = MouseReportColumn();
  const int row = MouseReportRow();
  const BoxRect& window = list.Setup.Window;
  if (column < window.Left || column > window.Right) return false;
  // The frame's lines are tested before the inside, which would reject them.
  if (Framed(list) && row == window.Top) {
    ScrollRow(list, -1);
    return false;
  }
  if (Framed(list) && row == window.Bottom) {
    ScrollRow(list, 1);
    return false;
  }
  if (column < layout.Inside.Left || column > layout.Inside.Right || row < layout.Inside.Top ||
      row > layout.Inside.Bottom) {
    return false;
  }
  const int c = (column - layout.Inside.Left) / layout.CellWidth;
  // The strip right of the last column belongs to no entry: with three cells of 12 in 38 columns,
  // offset 36 gives column 3, one too many.
  if (c >= layout.Columns) return false;
  // The same numbering as in DrawEntries, so the entry chosen is the one drawn under the mouse.
  const int entry = (list.FirstRow + row - layout.Inside.Top) * layout.Columns + c + 1;
  if (entry > list.Setup.EntryCount) return false;
  list.Choice = entry;
  return true;
}

// A character counts as a letter when its two cases differ, which takes in accented CP437 letters
// that have both.
bool IsLetterOrDigit(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || UpperCp437(ch) != LowerCp437(ch);
}

// The first letter or digit of an entry's text (0 when it has none).
std::uint8_t LeadingLetter(const PickList& list, int entry) {
  PickText text;
  list.Setup.EntryText(entry, text, list.Setup.Context);
  // Leading blanks and signs are passed over, so an indented or marked entry such as ">  docs" is
  // found under D.
  for (char ch : text.View()) {
    if (IsLetterOrDigit(static_cast<std::uint8_t>(ch)))
      return UpperCp437(static_cast<std::uint8_t>(ch));
  }
  return 0;
}

// A typed letter or digit moves to the next entry that starts with it, round to the top.
void JumpToLetter(PickList& list, std::uint8_t key) {
  const int count = list.Setup.EntryCount;
  if (count == 0 || !IsLetterOrDigit(key)) return;
  const std::uint8_t wanted = UpperCp437(key);
  for (int step = 1; step <= count; ++step) {
    // The search begins after the cursor and comes to the cursor's own entry last, so repeated
    // keys go through all matches. With 10 entries and the cursor on 9, it tries 10, then 1, and
    // ends with 9.
    const int entry = (list.Choice - 1 + step) % count + 1;
    if (LeadingLetter(list, entry) == wanted) {
      list.Choice = entry;
      return;
    }
  }
}

}  // namespace

int CreatePickList(PickList& list, const PickListSetup& setup) {
  // Lets a list be created again without losing what it held. It also empties the list before
  // `setup` is read, so `setup` must not be the list's own.
  DisposePickList(list);
  if (!ValidSetup(setup)) return PickStatusBadWindow;
  list.Setup = setup;
  list.Colors = setup.Colors != nullptr ? *setup.Colors : DefaultColorSet();
  list.Setup.Colors = nullptr;  // the list keeps its own copy
  list.Frame = (setup.Options & WindowFramed) != 0 ? CurrentFrameChars() : NoFrameChars;
  BoxWindow& box = list.Box;
  // The narrowing relies on ValidSetup having kept the corners on the screen.
  box.Left = static_cast<std::uint8_t>(setup.Window.Left);
  box.Top = static_cast<std::uint8_t>(setup.Window.Top);
  box.Right = static_cast<std::uint8_t>(setup.Window.Right);
  box.Bottom = static_cast<std::uint8_t>(setup.Window.Bottom);
  box.Shadow = (setup.Options & WindowShadow) != 0;
  box.ShadowStyle = NewWindowShadowStyle();
  // The save areas are taken now, so that a list that could be created can be drawn.
  if (!SaveBoxAreas(box)) {
    DisposePickList(list);
    return PickStatusNoMemory;
  }
  // Choice is 0 only while the list is empty; other code tests it for that.
  list.Choice = setup.EntryCount > 0 ? 1 : 0;
  return PickStatusOk;
}

void SetPickListHeader(PickList& list, std::string_view header) {
  list.Header.Assign(header);
  if (list.Shown && Framed(list)) {
    DrawFrame(list.Box.Left, list.Box.Top, list.Box.Right, list.Box.Bottom, list.Box.FrameAttr,
              list.Box.HeaderAttr, list.Header.View());
    // The frame has just been drawn over the arrows on its right side.
    DrawScrollMarks(list);
  }
}

void SetPickListStages(PickList& list, std::uint16_t delayMs) {
  // Handed to the box only when it opens, so a change made while the list is shown waits for the
  // next opening.
  list.StageDelay = delayMs;
}

void SetPickListChoice(PickList& list, int entry) {
  // The empty case is kept apart because clamp needs its lower bound not to exceed its upper one.
  list.Choice = list.Setup.EntryCount > 0 ? std::clamp(entry, 1, list.Setup.EntryCount) : 0;
  if (list.Shown) Redraw(list);
}

void SetPickListEntryCount(PickList& list, int count) {
  // A shown list is redrawn through the call below, so the caller's entries must already match the
  // new count. Going from 12 entries to 5 moves a cursor on 9 to 5; an empty list that gains
  // entries gets its cursor on 1.
  list.Setup.EntryCount = std::max(0, count);
  SetPickListChoice(list, list.Choice);
}

bool DrawPickList(PickList& list) {
  // Without an entries routine the list was never created or has been disposed of.
  if (list.Setup.EntryText == nullptr) return false;
  if (!list.Shown) {
    BoxWindow& box = list.Box;
    box.Explode = list.StageDelay != 0;
    box.Delay = list.StageDelay;
    box.FrameAttr = Attr(list, ColorRole::ListFrame);
    box.HeaderAttr = Attr(list, ColorRole::ListHeader);
    box.BodyAttr = Attr(list, ColorRole::ListText);
    box.ShadowAttr = Attr(list, ColorRole::Shadow);
    if (!OpenBoxWindow(box, list.Frame, list.Header.View())) return false;
    list.Shown = true;
  }
  Redraw(list);
  return true;
}

PickCommand RunPickList(PickList& list) {
  // Cleared before drawing, so that a failed draw cannot leave an earlier choice to be reported.
  list.LastCommand = PickCommand::None;
  if (!DrawPickList(list)) return PickCommand::None;
  const CursorState cursor = GetCursor();
  HideCursor();
  const KeyReader reader = CommandKeyReader(true);
  while (list.LastCommand == PickCommand::None) {
    const CommandRead read = ReadCommand(PickKeys, reader);
    switch (read.Command) {
      case PickUp:
        Move(list, -LayOut(list).Columns);
        break;
      case PickDown:
        Move(list, LayOut(list).Columns);
        break;
      case PickLeft:
        Move(list, -1);
        break;
      case PickRight:
        Move(list, 1);
        break;
      case PickPageUp:
        MovePage(list, -1);
        break;
      case PickPageDown:
        MovePage(list, 1);
        break;
      case PickFirst:
        Move(list, 1 - list.Choice);
        break;
      case PickLast:
        Move(list, list.Setup.EntryCount - list.Choice);
        break;
      case PickSelect:
        // Enter does nothing in an empty list, so Select always comes with an entry.
        if (list.Choice > 0) list.LastCommand = PickCommand::Select;
        break;
      case PickQuit:
        list.LastCommand = PickCommand::Quit;
        break;
      case PickClick:
        if (Click(list)) list.LastCommand = PickCommand::Select;
        break;
      case CommandChar:
        JumpToLetter(list, KeyChar(read.LastKey));
        break;
      case PickHelp:
        ShowKeyHelp(list.Setup.Help, " Keys: the list ", PickHelpLines, &list.Colors);
        break;
      default:
        break;
    }
    // Runs after the last command too, so a clicked entry is seen selected when the loop ends.
    Redraw(list);
  }
  SetCursor(cursor);
  return list.LastCommand;
}

PickCommand PickListCommand(const PickList& list) {
  return list.LastCommand;
}

int PickListChosen(const PickList& list) {
  // Follows the cursor rather than a copy, so SetPickListChoice after a select changes the answer.
  return list.LastCommand == PickCommand::Select ? list.Choice : 0;
}

PickText PickListChosenText(const PickList& list) {
  PickText text;
  const int entry = PickListChosen(list);
  // Asks the routine again, so the caller's entries and context must still be there after the run.
  if (entry > 0) list.Setup.EntryText(entry, text, list.Setup.Context);
  return text;
}

void ErasePickList(PickList& list) {
  // Setup and cursor are kept, so DrawPickList can show the list again.
  if (!list.Shown) return;
  CloseBoxWindow(list.Box, list.Frame);
  list.Shown = false;
}

void DisposePickList(PickList& list) {
  // Must come before the reset, which clears the Shown flag and the box needed to restore the
  // screen.
  ErasePickList(list);
  list = PickList();
}

std::span<const KeyBinding> PickListKeys() {
  return PickBindings;
}

std::span<const KeyHelpLine> PickListKeyHelp() {
  return PickHelpLines;
}

}  // namespace ui
