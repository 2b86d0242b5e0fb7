// The editor's loop: read a command, run it on the document, then bring the window up to
// date. The window shows lines from View::TopLine and columns from View::LeftColumn; when
// neither moved, no line break came or went and the block stayed, only the cursor's line is
// written again, so a key costs its line and not the text.
#include "ui/widgets/memo/MemoEditor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/console/Timing.h"
#include "ui/input/CommandReader.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"

namespace ui {
namespace {

// Codes run from 100 to 125, clear of MemoQuit and MemoNotRun below and of the callers' range from
// MemoFirstCallerCommand up, so Run can tell an editing command from one to hand back by its value
// alone.
enum : std::uint8_t {
  EditLeft = 100,
  EditRight,
  EditUp,
  EditDown,
  EditHome,
  EditEnd,
  EditPageUp,
  EditPageDown,
  EditTextStart,
  EditTextEnd,
  EditWordLeft,
  EditWordRight,
  EditInsert,
  EditDelete,
  EditBackspace,
  EditEnter,
  EditTab,
  EditDeleteLine,
  EditMarkBegin,
  EditMarkEnd,
  EditCopyBlock,
  EditMoveBlock,
  EditDeleteBlock,
  EditHideBlock,
  EditClick,
  EditHelp,
};

constexpr std::uint16_t BlockCursorShape = 0x0007;

// MemoQuit is bound here but has no case in Run, which is how Esc ends Edit. A binding added here
// needs its case in Run as well, or its key would end Edit too.
constexpr KeyBinding EditBindings[] = {
    {KeyEsc, MemoQuit},
    {KeyLeft, EditLeft},
    {KeyRight, EditRight},
    {KeyUp, EditUp},
    {KeyDown, EditDown},
    {KeyHome, EditHome},
    {KeyEnd, EditEnd},
    {KeyPgUp, EditPageUp},
    {KeyPgDn, EditPageDown},
    {KeyCtrlHome, EditTextStart},
    {KeyCtrlEnd, EditTextEnd},
    {KeyCtrlLeft, EditWordLeft},
    {KeyCtrlRight, EditWordRight},
    {KeyIns, EditInsert},
    {KeyDel, EditDelete},
    {KeyBackspace, EditBackspace},
    {KeyEnter, EditEnter},
    {KeyTab, EditTab},
    {CtrlKey('Y'), EditDeleteLine},
    {CtrlKey('K'), 'B', EditMarkBegin},
    {CtrlKey('K'), 'K', EditMarkEnd},
    {CtrlKey('K'), 'C', EditCopyBlock},
    {CtrlKey('K'), 'V', EditMoveBlock},
    {CtrlKey('K'), 'Y', EditDeleteBlock},
    {CtrlKey('K'), 'H', EditHideBlock},
    {MouseLeft, EditClick},
    {KeyF(1), EditHelp},
};
// Built at compile time, so its size is a constant that BuildTable can check against table_.
constexpr auto EditKeys = KeyTable<EditBindings>();

constexpr KeyHelpLine EditHelpLines[] = {
    {"arrows", "move the cursor", {{{KeyLeft}, {KeyRight}, {KeyUp}, {KeyDown}}}},
    {"^Left ^Right", "a word left or right", {{{KeyCtrlLeft}, {KeyCtrlRight}}}},
    {"Home End", "the start or the end of the line", {{{KeyHome}, {KeyEnd}}}},
    {"PgUp PgDn", "a window up or down", {{{KeyPgUp}, {KeyPgDn}}}},
    {"^Home ^End", "the start or the end of the text", {{{KeyCtrlHome}, {KeyCtrlEnd}}}},
    {"Backspace Del", "delete before or at the cursor", {{{KeyBackspace}, {KeyDel}}}},
    {"Ins", "insert or type over", {{{KeyIns}}}},
    {"Enter Tab", "a new line; the next tab stop", {{{KeyEnter}, {KeyTab}}}},
    {"^Y", "delete the line", {{{CtrlKey('Y')}}}},
    {"^K B  ^K K", "mark the block's start and end", {{{CtrlKey('K'), 'B'}, {CtrlKey('K'), 'K'}}}},
    {"^K C  ^K V",
     "copy or move the block to the cursor",
     {{{CtrlKey('K'), 'C'}, {CtrlKey('K'), 'V'}}}},
    {"^K Y  ^K H",
     "delete the block; hide or show it",
     {{{CtrlKey('K'), 'Y'}, {CtrlKey('K'), 'H'}}}},
    {"Esc", "leave", {{{KeyEsc}}}},
    {"mouse left", "the cursor to the cell", {{{MouseLeft}}}},
};

// Columns are 1-based and inclusive: on an 80-column screen, Column 61 with Width 0 gives 80, and
// Column 61 with Width 30 would give 90 and is capped at 80.
int RowRight(const MemoRow& row) {
  const int width = row.Width > 0 ? row.Width : ScreenWidth() - row.Column + 1;
  return std::min(row.Column + width - 1, ScreenWidth());
}

// The text on the row's cells, the rest of them blank; the text is cut to the row.
void WriteRow(const MemoRow& row, std::string_view text) {
  const int right = RowRight(row);
  // A row whose Column lies beyond the screen makes the difference negative; the floor of 0 keeps
  // the cast from turning it into a huge size.
  const std::size_t room = static_cast<std::size_t>(std::max(right - row.Column + 1, 0));
  text = text.substr(0, std::min(text.size(), room));
  WriteAt(text, row.Row, row.Column, row.Attr);
  FillRect(row.Column + static_cast<int>(text.size()), row.Row, right, row.Row, ' ', row.Attr);
}

}  // namespace

// Starts by giving up what an earlier window held, so a failure at any later step leaves the
// editor empty, and created_ is set last. Options, look, hooks and keys added by the caller
// survive a second Create.
bool MemoEditor::Create(int left, int top, int right, int bottom, std::size_t bufferSize) {
  Dispose();
  if (left < 1 || top < 1 || right < left || bottom < top || right > ScreenWidth() ||
      bottom > ScreenHeight()) {
    return false;
  }
  if (!document_.Allocate(bufferSize)) return false;
  if (!SaveRect(left, top, right, bottom, true, under_)) {
    document_.Release();
    return false;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  document_.Restart();
  view_ = View();
  pending_ = MemoError::None;
  fileName_.Clear();
  // table_ starts out zeroed, so the editor's own bindings have to be copied in even when the
  // caller added none.
  BuildTable();
  created_ = true;
  return true;
}

// The saved screen goes with the rest, so a caller that wants the old screen back calls Erase
// first; afterwards Erase does nothing.
void MemoEditor::Dispose() {
  document_.Release();
  under_.Release();
  created_ = false;
}

MemoLoadResult MemoEditor::Load(std::string_view path) {
  if (!created_) return {MemoLoad::TooLarge, DosError::InsufficientMemory, MemoError::None};
  // The name is taken before the outcome is known, so it stays set for Save after a load that
  // failed.
  fileName_.Assign(path);
  MemoLoadResult result = LoadMemoFile(document_, path);
  view_ = View();
  // Kept until Edit has drawn the window, so that the error hook's message appears over the loaded
  // text and not before it.
  pending_ = result.Note;
  if (result.Note != MemoError::None && errorHook_ == nullptr) Bell();
  return result;
}

MemoSaveResult MemoEditor::Save() {
  MemoSaveResult result = SaveMemoFile(document_.Text(), fileName_.View());
  // A failed save leaves the modified flag as it was; the status hook is called either way.
  if (result.Outcome == MemoSave::Saved) document_.SetModified(false);
  CallStatus();
  return result;
}

// Lays the caller's entries first and the editor's own right behind them. The assertion counts the
// whole of extra_, not just the part in use, so the copies fit however many keys are added.
void MemoEditor::BuildTable() {
  static_assert(sizeof extra_ + EditKeys.size() <= sizeof table_);
  std::memcpy(table_, extra_, extraLength_);
  std::memcpy(table_ + extraLength_, EditKeys.data(), EditKeys.size());
}

// An entry is a length byte, the key bytes and the command, the length counting keys and command.
// Two keys bound to 200 are stored as 3, first key, second key, 200: four bytes, which is
// keys.size() + 2.
bool MemoEditor::AddKeys(std::span<const std::uint8_t> keys, std::uint8_t command) {
  const std::size_t entry = keys.size() + 2;
  // Checked before anything is written, so a refused binding leaves the table unchanged. With 156
  // bytes used a four-byte entry still fits the 160; with 157 it does not.
  if (keys.empty() || keys.size() > 8 || extraLength_ + entry > sizeof extra_) return false;
  extra_[extraLength_] = static_cast<std::uint8_t>(keys.size() + 1);
  std::copy(keys.begin(), keys.end(), extra_ + extraLength_ + 1);
  extra_[extraLength_ + entry - 1] = command;
  extraLength_ += entry;
  BuildTable();
  return true;
}

bool MemoEditor::AddKeys(const KeyBinding& binding) {
  const BindingKeys keys = KeysOf(binding);
  return AddKeys(std::span(keys.Bytes).first(keys.Length), binding.Command);
}

void MemoEditor::SetStatusHook(StatusHook hook, void* context) {
  statusHook_ = hook;
  statusContext_ = context;
}

void MemoEditor::SetErrorHook(ErrorHook hook, void* context) {
  errorHook_ = hook;
  errorContext_ = context;
}

// Asked for again at each command, so a SetMouse from a hook counts from the next read.
KeyReader MemoEditor::Reader() const {
  return CommandKeyReader(mouse_);
}

void MemoEditor::Draw() {
  if (!created_) return;
  // Has to come before DrawLines, which walks up from the cursor's line and needs the top line at
  // or above it.
  FollowCursor();
  DrawLines();
  PlaceCursor();
  CallStatus();
}

void MemoEditor::Erase() {
  if (created_) RestoreRect(left_, top_, right_, bottom_, false, under_);
}

// Accepts None so that callers can pass on a document call's result unchecked. After a hook only
// the cursor is put back; the hook itself restores any cells it wrote over.
void MemoEditor::Report(MemoError error) {
  if (error == MemoError::None) return;
  if (errorHook_ == nullptr) {
    Bell();
    return;
  }
  errorHook_(*this, error, errorContext_);
  PlaceCursor();
}

std::uint8_t MemoEditor::Edit() {
  if (!created_) return MemoNotRun;
  Draw();
  if (pending_ != MemoError::None) {
    Report(pending_);
    pending_ = MemoError::None;
  }
  for (;;) {
    // The state before the command; each value is compared after it to choose the smallest redraw.
    // A plain typed letter changes only the change count and costs one line, while Enter changes
    // the number of breaks and redraws the window.
    const View before = view_;
    const std::size_t breaks = document_.Text().Breaks();
    const bool shown = document_.BlockShown();
    const std::size_t blockBegin = document_.BlockBegin(), blockEnd = document_.BlockEnd();
    const std::uint64_t changes = document_.Changes();
    // Yields CommandNone for whatever was handled here. A command Run does not know comes through,
    // but Edit returns it only after the window is up to date.
    const std::uint8_t command = [&] {
      CommandRead read = ReadCommand(table_, Reader());
      if (read.Command == CommandChar) {
        Report(document_.Type(KeyChar(read.LastKey)));
        return CommandNone;
      }
      if (read.Command == CommandNone || Run(read.Command)) return CommandNone;
      return read.Command;
    }();
    FollowCursor();
    // Marks that move while the block is hidden do not count, since nothing on the screen depends
    // on them.
    const bool blockMoved = shown != document_.BlockShown() ||
                            (document_.BlockShown() && (blockBegin != document_.BlockBegin() ||
                                                        blockEnd != document_.BlockEnd()));
    if (!(view_ == before) || breaks != document_.Text().Breaks() || blockMoved) {
      DrawLines();
    } else if (changes != document_.Changes()) {
      DrawLine(static_cast<int>(document_.Line() - view_.TopLine), document_.LineStart());
    }
    PlaceCursor();
    CallStatus();
    if (command != CommandNone) return command;
  }
}

bool MemoEditor::Run(std::uint8_t command) {
  MemoDocument& d = document_;
  const long page = Rows();
  switch (command) {
    case EditLeft:
      d.Left();
      break;
    case EditRight:
      d.Right();
      break;
    case EditUp:
      d.Up();
      break;
    case EditDown:
      d.Down();
      break;
    case EditHome:
      d.Home();
      break;
    case EditEnd:
      d.End();
      break;
    case EditPageUp:
    case EditPageDown: {
      // The cursor keeps its row in the window while the text moves under it.
      const std::size_t line = d.Line();
      d.MoveLines(command == EditPageUp ? -page : page);
      if (d.Line() < line) {
        view_.TopLine -= std::min(view_.TopLine - 1, line - d.Line());
      } else {
        view_.TopLine += d.Line() - line;
      }
      break;
    }
    case EditTextStart:
      d.TextStart();
      break;
    case EditTextEnd:
      d.TextEnd();
      break;
    case EditWordLeft:
      d.WordLeft();
      break;
    case EditWordRight:
      d.WordRight();
      break;
    case EditInsert:
      d.ToggleInsert();
      break;
    case EditDelete:
      d.Delete();
      break;
    case EditBackspace:
      d.Backspace();
      break;
    case EditEnter:
      Report(d.Enter());
      break;
    case EditTab:
      Report(d.Tab());
      break;
    case EditDeleteLine:
      d.DeleteLine();
      break;
    case EditMarkBegin:
      d.MarkBegin();
      break;
    case EditMarkEnd:
      d.MarkEnd();
      break;
    case EditCopyBlock:
      Report(d.CopyBlock());
      break;
    case EditMoveBlock:
      Report(d.MoveBlock());
      break;
    case EditDeleteBlock:
      d.DeleteBlock();
      break;
    case EditHideBlock:
      d.ToggleBlockHidden();
      break;
    case EditClick:
      Click();
      break;
    case EditHelp:
      ShowKeyHelp(help_, " Keys: the editor ", EditHelpLines);
      break;
    default:
      return false;
  }
  return true;
}

void MemoEditor::Click() {
  const int column = MouseReportColumn();
  const int row = MouseReportRow();
  if (column < left_ || column > right_ || row < top_ || row > bottom_) return;
  document_.PlaceAt(view_.TopLine + static_cast<std::size_t>(row - top_),
                    view_.LeftColumn + static_cast<std::size_t>(column - left_) + 1);
}

void MemoEditor::FollowCursor() {
  const std::size_t rows = static_cast<std::size_t>(Rows());
  const std::size_t width = static_cast<std::size_t>(Width());
  const std::size_t line = document_.Line();
  const std::size_t column = document_.Column() - 1;
  if (line < view_.TopLine) view_.TopLine = line;
  if (line >= view_.TopLine + rows) view_.TopLine = line - rows + 1;
  // Where the cursor fits the window from the line's start, the view is there: after a wrap
  // near a margin beyond the window, the next line is not shown shifted.
  if (column < width) view_.LeftColumn = 0;
  if (column < view_.LeftColumn) view_.LeftColumn = column;
  if (column >= view_.LeftColumn + width) view_.LeftColumn = column - width + 1;
}

void MemoEditor::DrawLines() {
  const MemoText& text = document_.Text();
  // The top line is found from the cursor's, which is at most a window away.
  std::size_t start = document_.LineStart();
  for (std::size_t line = document_.Line(); line > view_.TopLine; --line) {
    // Stepping back 2 passes over the CR LF and lands on the end of the line above. The loop runs
    // only below the top line, so a line precedes and start is at least 2.
    start = text.LineStart(start - 2);
  }
  bool more = true;
  for (int row = 0; row < Rows(); ++row) {
    if (more) {
      DrawLine(row, start);
      const std::size_t end = text.LineEnd(start);
      // A line that ends at the text's length is the last. A text closing with CR LF therefore
      // still gets one empty line after it, where the cursor can stand.
      more = end < text.Length();
      start = end + 2;
    } else {
      FillRect(left_, top_ + row, right_, top_ + row, ' ', look_.TextAttr);
    }
  }
}

// Writes the full width, so cells past the line's end are blanked and nothing is left behind after
// a deletion. The row counts from 0.
void MemoEditor::DrawLine(int row, std::size_t lineStart) {
  const MemoText& text = document_.Text();
  const std::size_t end = text.LineEnd(lineStart);
  const bool block = document_.BlockShown();
  for (int i = 0; i < Width(); ++i) {
    const std::size_t at = lineStart + view_.LeftColumn + static_cast<std::size_t>(i);
    Cell cell{' ', look_.TextAttr};
    if (at < end) {
      cell.Char = text.At(at);
      if (cell.Char < 0x20) cell.Attr = look_.ControlAttr;
      // The block's end is exclusive, and its colour wins over the control character colour set
      // just before.
      if (block && at >= document_.BlockBegin() && at < document_.BlockEnd()) {
        cell.Attr = look_.BlockAttr;
      }
    }
    PutCell(left_ + i, top_ + row, cell);
  }
}

void MemoEditor::PlaceCursor() {
  CursorState cursor = GetCursor();
  // The reverse of the sum in Click: column 24 with left column 20 in a window starting at column
  // 5 gives screen column 8.
  cursor.Column =
      static_cast<std::uint8_t>(left_ + static_cast<int>(Column() - 1 - view_.LeftColumn));
  cursor.Row = static_cast<std::uint8_t>(top_ + static_cast<int>(Line() - view_.TopLine));
  cursor.Shape = InsertOn() ? NormalCursorShape : BlockCursorShape;
  cursor.Hidden = false;
  SetCursor(cursor);
}

// Runs after the cursor is placed, on each pass of Edit's loop, so a hook that moves the cursor
// must put it back as ShowMemoStatus does.
void MemoEditor::CallStatus() {
  if (statusHook_ != nullptr) statusHook_(*this, statusContext_);
}

void ShowMemoStatus(const MemoEditor& editor, void*) {
  const MemoRow& row = editor.StatusRow();
  if (row.Row == 0) return;
  char text[64 + DosMaxPath];
  const int length = std::snprintf(
      text, sizeof text, " Line %-5zu Col %-4zu %s  %c %.*s", editor.Line(), editor.Column(),
      editor.InsertOn() ? "Insert   " : "Overwrite", editor.Modified() ? '*' : ' ',
      static_cast<int>(editor.FileName().size()), editor.FileName().data());
  const CursorState cursor = GetCursor();
  WriteRow(row, std::string_view(text, static_cast<std::size_t>(std::max(length, 0))));
  SetCursor(cursor);
}

void ShowMemoError(const MemoEditor& editor, MemoError error, void*) {
  const MemoRow& row = editor.ErrorRow();
  if (row.Row == 0) {
    Bell();
    return;
  }
  const int right = RowRight(row);
  SaveArea saved;
  // If the row cannot be saved the message is still shown, but then stays on the row after the
  // key.
  const bool kept = SaveRect(row.Column, row.Row, right, row.Row, true, saved);
  const CursorState cursor = GetCursor();
  char text[80];
  const int length = std::snprintf(text, sizeof text, "%s. Press any key...", MemoErrorText(error));
  WriteRow(row, std::string_view(text, static_cast<std::size_t>(std::max(length, 0))));
  MoveCursor(row.Column + length + 1, row.Row);
  // The key only dismisses the message; it is not passed on to the editor as a command.
  ReadKey();
  if (kept) RestoreRect(row.Column, row.Row, right, row.Row, true, saved);
  SetCursor(cursor);
}

// The span refers to a constant array that lasts for the whole run, so a caller may keep it.
std::span<const KeyBinding> MemoEditorKeys() {
  return EditBindings;
}

std::span<const KeyHelpLine> MemoEditorKeyHelp() {
  return EditHelpLines;
}

}  // namespace ui
