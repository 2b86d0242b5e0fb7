// Every prompt borrows the row: its cells go into the prompt save buffer taken at start-up,
// together with the cursor, and come back when the prompt ends.
#include "builder/shell/PromptRow.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/KeyHelpTable.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/NumberField.h"

namespace builder {
namespace {

constexpr std::string_view PressEsc = " Press <Esc> to continue";

int Row() {
  return Builder().PromptRow;
}
std::uint8_t PromptAttr() {
  return Builder().Look.Prompt;
}

void BlankRow(std::uint8_t attr) {
  ui::FillRect(1, Row(), ui::ScreenWidth(), Row(), ' ', attr);
}

// The row's cells and the cursor saved, then the row blanked in the prompt colour.
void BorrowRow() {
  BuilderState& state = Builder();
  // The state holds one buffer and one cursor, so each borrow must end with RestoreRow before the
  // next begins: a nested one would save the prompt itself in place of the original cells.
  ui::SaveRect(1, Row(), ui::ScreenWidth(), Row(), false, state.PromptSave);
  state.PromptCursor = ui::GetCursor();
  BlankRow(PromptAttr());
}

void RestoreRow() {
  BuilderState& state = Builder();
  // An empty buffer has no cells to put back; the cursor is restored either way.
  if (!state.PromptSave.Empty()) {
    ui::RestoreRect(1, Row(), ui::ScreenWidth(), Row(), false, state.PromptSave);
  }
  ui::SetCursor(state.PromptCursor);
}

// A text or number field on the row after `prompt`, in the prompt's and the input's colours.
template <typename Field>
Field RowField(std::string_view prompt, std::string_view title) {
  // Sets only what text and number fields have in common; the caller adds the widths and limits.
  Field field;
  field.Row = Row();
  field.Column = 1;
  field.Prompt = prompt;
  field.PromptAttr = PromptAttr();
  field.FieldAttr = Builder().Look.Input;
  field.Help.Title = title;
  field.Help.Colors = &KeyHelpColorSet();
  return field;
}

// A key, or with the mouse a button report.
ui::KeyWord ReadAnswerWord() {
  return ui::MouseEventsEnabled() ? ui::ReadKeyOrButton() : ui::ReadKey();
}

}  // namespace

std::uint8_t ReadAnswerKey(HelpPlace place) {
  for (;;) {
    const ui::KeyWord key = ReadAnswerWord();
    if (key == ui::KeyF(1)) {
      ShowKeyHelp(place);
      continue;
    }
    // Turning the right button into 27 here lets the callers' loops test for Esc alone. An
    // extended key gives 0, which matches no answer.
    return key == ui::MouseRight ? 27 : ui::KeyChar(key);
  }
}

void ShowPrompt(std::string_view text) {
  ui::WriteAt(text, Row(), 1, PromptAttr());
}

void ClearPrompt() {
  BlankRow(PromptAttr());
}

void ShowMessage(std::string_view text) {
  BorrowRow();
  ui::WriteAt(text, Row(), 1, PromptAttr());
  // The blank that parts the two texts is the first character of PressEsc: after a text of 40
  // characters it falls on column 41.
  ui::WriteAt(PressEsc, Row(), 1 + static_cast<int>(text.size()), PromptAttr());
  while (ReadAnswerKey(HelpPlace::Message) != 27) {
  }
  RestoreRow();
}

void ShowUntilKey(std::string_view text) {
  BorrowRow();
  ui::WriteAt(text, Row(), 1, PromptAttr());
  // The answer is read and dropped. F1 ends the wait like any other key, since ReadAnswerKey is
  // bypassed.
  ReadAnswerWord();
  RestoreRow();
}

void ShowNote(std::string_view text) {
  BorrowRow();
  ui::WriteAt(text, Row(), 1, PromptAttr());
  ui::WaitUntilKeyOrButtonWaiting();
  RestoreRow();
}

bool AskYesNo(std::string_view question, bool escIsNo) {
  BorrowRow();
  ui::WriteAt(question, Row(), 1, PromptAttr());
  constexpr std::string_view Default = " [N] ";
  // For a question of 20 characters the default starts at column 21 and, being 5 long, leaves the
  // cursor at column 26.
  int after = 1 + static_cast<int>(question.size());
  ui::WriteAt(Default, Row(), after, PromptAttr());
  ui::MoveCursor(after + static_cast<int>(Default.size()), Row());
  ui::ShowCursor();
  bool yes = false;
  for (;;) {
    std::uint8_t ch = ReadAnswerKey(HelpPlace::YesNo);
    if (ch == 'Y' || ch == 'y') {
      yes = true;
      break;
    }
    // Without escIsNo, Esc and the right button are passed over like any other key, and the loop
    // reads on until Y, N or Enter.
    if (ch == 'N' || ch == 'n' || ch == 13 || (escIsNo && ch == 27)) break;
  }
  RestoreRow();
  return yes;
}

ui::LineEditResult PromptText(std::string_view prompt, std::string_view initial) {
  BorrowRow();
  auto field = RowField<ui::LineField>(prompt, " Keys: the text ");
  field.MaxLength = MaxPromptTextLength;
  // On an 80-column screen a prompt of 20 characters leaves 59 cells, one fewer than PromptNumber
  // takes. The prompt must stay short enough for this to be above 0.
  field.VisibleWidth = ui::ScreenWidth() - static_cast<int>(prompt.size()) - 1;
  ui::LineEditResult result = ui::EditLine(field, initial);
  RestoreRow();
  return result;
}

std::int32_t PromptNumber(std::string_view prompt, std::int32_t low, std::int32_t high,
                          std::int32_t initial) {
  BorrowRow();
  auto field = RowField<ui::NumberField>(prompt, " Keys: the number ");
  field.Width = ui::ScreenWidth() - static_cast<int>(prompt.size());
  // Equal bounds switch the range check off, so a caller cannot use them to allow a single value.
  field.Low = low;
  field.High = high;
  std::int32_t value = ui::EditNumber(field, initial);
  RestoreRow();
  return value;
}

}  // namespace builder
