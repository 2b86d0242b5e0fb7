// The editor keeps the text, the cursor index, the first index shown and the insert mode;
// every key changes them and the field is written again from them.
#include "ui/widgets/LineEditor.h"

#include <algorithm>
#include <array>

#include "ui/input/CommandReader.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"

namespace ui {
namespace {

// Run switches on these values together with CommandChar, so none of them may equal it.
enum : std::uint8_t {
  EditLeft = 2,
  EditRight,
  EditHome,
  EditEnd,
  EditWordLeft,
  EditWordRight,
  EditBackspace,
  EditDelete,
  EditInsert,
  EditClear,
  EditLiteral,
  EditAccept,
  EditEscape,
  EditClick,
  EditHelp,
};

// Overwrite mode shows a block cursor (scan lines 0 to 7).
constexpr std::uint16_t BlockCursorShape = 0x0007;

constexpr KeyBinding EditBindings[] = {
    {KeyLeft, EditLeft},       {KeyRight, EditRight},       {KeyHome, EditHome},
    {KeyEnd, EditEnd},         {KeyCtrlLeft, EditWordLeft}, {KeyCtrlRight, EditWordRight},
    {KeyDel, EditDelete},      {KeyIns, EditInsert},        {KeyBackspace, EditBackspace},
    {CtrlKey('Y'), EditClear}, {CtrlKey('P'), EditLiteral}, {KeyEnter, EditAccept},
    {KeyEsc, EditEscape},      {MouseLeft, EditClick},      {MouseRight, EditEscape},
    {KeyF(1), EditHelp},
};

// F1 is bound above but has no line here, because the help window adds its own line for it.
constexpr KeyHelpLine EditHelpLines[] = {
    {"Left Right", "a character left or right", {{{KeyLeft}, {KeyRight}}}},
    {"^Left ^Right", "a word left or right", {{{KeyCtrlLeft}, {KeyCtrlRight}}}},
    {"Home End", "the start or the end of the text", {{{KeyHome}, {KeyEnd}}}},
    {"Backspace Del", "delete before or at the cursor", {{{KeyBackspace}, {KeyDel}}}},
    {"Ins", "insert or type over", {{{KeyIns}}}},
    {"^Y", "clear the field", {{{CtrlKey('Y')}}}},
    {"^P", "type the next key's character, a control one too", {{{CtrlKey('P')}}}},
    {"Enter", "take the text", {{{KeyEnter}}}},
    {"Esc", "leave the field, taking nothing", {{{KeyEsc}}}},
    {"mouse", "left: the cursor to the cell; right: as Esc", {{{MouseLeft}, {MouseRight}}}},
};
constexpr auto EditKeys = KeyTable<EditBindings>();

KeyReader Reader() {
  return CommandKeyReader(LineEditorMouse());
}

class Editor {
 public:
  Editor(const LineField& field, std::string_view initial) : field_(field) {
    maxLength_ = std::min(field.MaxLength, MaxLineLength);
    length_ = std::min(initial.size(), maxLength_);
    std::copy_n(initial.begin(), length_, chars_.begin());
    cursor_ = length_;
    offered_ = length_ > 0;
    fieldColumn_ = field.Column + static_cast<int>(field.Prompt.size());
    visible_ = field.VisibleWidth > 0 ? field.VisibleWidth : ScreenWidth() - fieldColumn_ + 1;
    visible_ = std::max(visible_, 1);
  }

  LineEditResult Run() {
    WriteAt(field_.Prompt, field_.Row, field_.Column, field_.PromptAttr);
    ShowCursor();
    for (;;) {
      Show();
      CommandRead read = ReadCommand(EditKeys, Reader());
      switch (read.Command) {
        case CommandChar:
        case EditLiteral:
          Type(KeyChar(read.Command == EditLiteral ? Reader()() : read.LastKey));
          break;
        case EditAccept:
          return Finish(false);
        case EditEscape:
          return Finish(true);
        case EditHelp:
          ShowKeyHelp(field_.Help, " Keys: the field ", EditHelpLines);
          continue;
        case CommandNone:
          continue;
        default:
          Move(read.Command);
          break;
      }
      // A key that did not type over the offer keeps it for editing.
      offered_ = false;
    }
  }

 private:
  // A key after Ctrl-P without a character (an extended key) types nothing.
  void Type(std::uint8_t ch) {
    if (ch == 0 || (field_.Accepts != nullptr && !field_.Accepts(ch))) return;
    // A text offered is taken whole or typed over whole, as in the fields users know (the
    // field is shown again from the start).
    if (offered_) length_ = cursor_ = first_ = 0;
    if (insert_ || cursor_ == length_) {
      if (length_ == maxLength_) return;
      std::copy_backward(chars_.begin() + cursor_, chars_.begin() + length_,
                         chars_.begin() + length_ + 1);
      ++length_;
    }
    chars_[cursor_++] = static_cast<char>(ch);
  }

  bool BlankAt(std::size_t index) const { return chars_[index] == ' '; }

  void Move(std::uint8_t command) {
    switch (command) {
      case EditLeft:
        if (cursor_ > 0) --cursor_;
        break;
      case EditRight:
        if (cursor_ < length_) ++cursor_;
        break;
      case EditHome:
        cursor_ = 0;
        break;
      case EditEnd:
        cursor_ = length_;
        break;
      // Blanks are skipped first, then the word: in "ab cd" the cursor goes from 5 to 3, and the
      // next time over the blank to 0.
      case EditWordLeft:
        while (cursor_ > 0 && BlankAt(cursor_ - 1)) --cursor_;
        while (cursor_ > 0 && !BlankAt(cursor_ - 1)) --cursor_;
        break;
      case EditWordRight:
        while (cursor_ < length_ && !BlankAt(cursor_)) ++cursor_;
        while (cursor_ < length_ && BlankAt(cursor_)) ++cursor_;
        break;
      case EditBackspace:
        if (cursor_ > 0) Erase(--cursor_);
        break;
      case EditDelete:
        if (cursor_ < length_) Erase(cursor_);
        break;
      case EditInsert:
        insert_ = !insert_;
        break;
      case EditClear:
        length_ = cursor_ = first_ = 0;
        break;
      case EditClick:
        Click();
        break;
      default:
        break;
    }
  }

  // The index must be below length_, as both callers check; on an empty text length_ would wrap
  // round.
  void Erase(std::size_t index) {
    std::copy(chars_.begin() + index + 1, chars_.begin() + length_, chars_.begin() + index);
    --length_;
  }

  void Click() {
    int column = MouseReportColumn();
    if (MouseReportRow() != field_.Row || column < fieldColumn_ ||
        column >= fieldColumn_ + visible_) {
      return;
    }
    // With first_ 5 and the field at column 11, a click on column 14 gives index 8; a click past
    // the text goes to its end.
    cursor_ = std::min(first_ + static_cast<std::size_t>(column - fieldColumn_), length_);
  }

  void Show() {
    std::size_t width = static_cast<std::size_t>(visible_);
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + width) first_ = cursor_ - width + 1;
    // An offer stands out in the field's colours swapped, so that typing over it is no
    // surprise (the foreground's intensity is dropped, as a background cannot hold it).
    const std::uint8_t attr = field_.FieldAttr;
    const std::uint8_t offerAttr = static_cast<std::uint8_t>((attr & 0x07) << 4 | attr >> 4);
    for (std::size_t i = 0; i < width; ++i) {
      std::size_t index = first_ + i;
      const bool text = index < length_;
      std::uint8_t ch = text ? static_cast<std::uint8_t>(chars_[index]) : ' ';
      PutCell(fieldColumn_ + static_cast<int>(i), field_.Row,
              Cell{ch, text && offered_ ? offerAttr : attr});
    }
    CursorState cursor = GetCursor();
    cursor.Column = static_cast<std::uint8_t>(fieldColumn_ + static_cast<int>(cursor_ - first_));
    cursor.Row = static_cast<std::uint8_t>(field_.Row);
    cursor.Shape = insert_ ? NormalCursorShape : BlockCursorShape;
    SetCursor(cursor);
  }

  LineEditResult Finish(bool escaped) {
    LineEditResult result;
    result.Escaped = escaped;
    std::string_view text(chars_.data(), length_);
    if (!escaped && TrimBlanksOnExit()) {
      std::size_t from = text.find_first_not_of(' ');
      text = from == std::string_view::npos
                 ? std::string_view()
                 : text.substr(from, text.find_last_not_of(' ') - from + 1);
    }
    result.Text.Assign(text);
    return result;
  }

  const LineField& field_;
  std::array<char, MaxLineLength> chars_{};
  std::size_t maxLength_ = 0;
  std::size_t length_ = 0;
  std::size_t cursor_ = 0;
  std::size_t first_ = 0;
  int fieldColumn_ = 1;
  int visible_ = 1;
  bool insert_ = true;
  bool offered_ = false;  // the initial text, untouched: the first character typed replaces it
};

}  // namespace

LineEditResult EditLine(const LineField& field, std::string_view initial) {
  // Taken before Run shows and reshapes the cursor, so that its shape is put back as well as its
  // place.
  CursorState saved = GetCursor();
  LineEditResult result = Editor(field, initial).Run();
  SetCursor(saved);
  return result;
}

std::span<const KeyBinding> LineEditorKeys() {
  return EditBindings;
}

std::span<const KeyHelpLine> LineEditorKeyHelp() {
  return EditHelpLines;
}

}  // namespace ui
