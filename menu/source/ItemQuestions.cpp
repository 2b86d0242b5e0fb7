/*
 * Asks an item's questions one at a time and reports whether its commands may run.
 * AskItemQuestions walks them with a callback that borrows the last row in a PromptRow, so the row
 * is put back before the next question takes it. AskText and AskYesNo read the keys, and a result
 * other than Answered stops the walk. Both rely on the idle key that AskItemQuestions sets, and
 * notice it by a count taken before the read.
 */
#include "menu/source/ItemQuestions.h"

#include "menu/KeyHelpColors.h"
#include "menu/source/QuestionLines.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/LineEditor.h"

namespace menu {
namespace {

constexpr ui::KeyHelpLine AskLines[] = {
    {"Enter", "gives the answer to the item's commands", {{{ui::KeyEnter}}}},
    {"Esc", "cancels the item: nothing runs", {{{ui::KeyEsc}}}},
};
constexpr ui::KeyHelpLine ConfirmLines[] = {
    {"Y", "yes: the item goes on"},
    {"N  Enter  Esc", "no: the item is cancelled, nothing runs"},
};

// The last row, borrowed: its cells and the cursor come back when the question ends.
class PromptRow {
 public:
  explicit PromptRow(const MenuColors& colors)
      : row_(ui::ScreenHeight()), colors_(colors), keyColors_(KeyHelpColors(colors)) {
    saved_ = ui::SaveRect(1, row_, ui::ScreenWidth(), row_, true, save_);
    cursor_ = ui::GetCursor();
  }
  // When SaveRect gave false there are no cells to put back, but the cursor is still returned.
  ~PromptRow() {
    if (saved_) ui::RestoreRect(1, row_, ui::ScreenWidth(), row_, true, save_);
    ui::SetCursor(cursor_);
  }
  PromptRow(const PromptRow&) = delete;
  PromptRow& operator=(const PromptRow&) = delete;

  int Row() const { return row_; }
  std::uint8_t PromptAttr() const { return colors_.HelpColor; }
  std::uint8_t FieldAttr() const { return colors_.SelectColor; }
  const ui::ColorSet& KeyColors() const { return keyColors_; }

  void Show(std::string_view text) {
    ui::FillRect(1, row_, ui::ScreenWidth(), row_, ' ', PromptAttr());
    ui::WriteAt(text, row_, 1, PromptAttr());
  }

 private:
  int row_;
  const MenuColors& colors_;
  ui::ColorSet keyColors_;
  ui::SaveArea save_;
  bool saved_ = false;
  ui::CursorState cursor_;
};

// The reason an answer is refused, or empty.
std::string_view Refusal(const QuestionLine& question, std::string_view answer,
                         const QuestionSettings& settings) {
  // The line built below is thrown away, as only its fault counts here; DosSetLinesOf builds it
  // again from the accepted answer.
  if (!settings.DosLines) return {};
  DosSetLine line;
  return SetLineFaultText(MakeDosSetLine(question.Name, answer, line));
}

Asked AskText(const QuestionLine& question, PromptRow& row, const QuestionSettings& settings,
              std::string& answer) {
  std::string prompt = std::string(FittedPrompt(question.Prompt, AnswerRoom)) + " ";
  std::string initial(question.Offered);
  for (;;) {
    row.Show("");
    ui::LineField field;
    field.Row = row.Row();
    field.Prompt = prompt;
    field.PromptAttr = row.PromptAttr();
    field.FieldAttr = row.FieldAttr();
    // A prompt of 67 characters and its blank take 68 columns, so on an 80-column row the field
    // shows 11; the max keeps one on a narrow screen.
    field.VisibleWidth = std::max(1, ui::ScreenWidth() - static_cast<int>(prompt.size()) - 1);
    field.Help = {" Keys: the answer ", AskLines, &row.KeyColors()};
    const unsigned idle = ui::IdleKeysGiven();
    const ui::LineEditResult result = ui::EditLine(field, initial);
    // Must come before the Escaped test: the idle key is Esc too and would pass for a cancel.
    if (ui::IdleKeysGiven() != idle) return Asked::Idle;
    if (result.Escaped) return Asked::Cancelled;
    const std::string_view why = Refusal(question, result.Text.View(), settings);
    if (why.empty()) {
      answer = result.Text.View();
      return Asked::Answered;
    }
    // Said on the row, and the answer offered again to be mended.
    initial = result.Text.View();
    // Built from the question's own prompt, not the one last shown, so reasons do not pile up; the
    // reason goes first because the cut takes the end.
    const std::string refused = std::string(why) + " " + std::string(question.Prompt);
    prompt = std::string(FittedPrompt(refused, AnswerRoom)) + " ";
  }
}

Asked AskYesNo(const QuestionLine& question, PromptRow& row) {
  const std::string prompt = std::string(FittedPrompt(question.Prompt, ConfirmRoom)) + " [N] ";
  row.Show(prompt);
  ui::MoveCursor(1 + static_cast<int>(prompt.size()), row.Row());
  ui::ShowCursor();
  const unsigned idle = ui::IdleKeysGiven();
  for (;;) {
    const ui::KeyWord key = ui::ReadKey();
    if (ui::IdleKeysGiven() != idle) return Asked::Idle;
    if (key == ui::KeyF(1)) {
      const ui::ColorSet& colors = row.KeyColors();
      ui::ShowKeyHelp(" Keys: the question ", {ConfirmLines}, &colors);
      continue;
    }
    const std::uint8_t ch = ui::KeyChar(key);
    if (ch == 'Y' || ch == 'y') return Asked::Answered;
    if (ch == 'N' || ch == 'n' || ch == 13 || ch == 27) return Asked::Cancelled;
  }
}

// Says why the item's question line cannot be read, until a key; the reasons are short
// enough for the whole line to fit the row.
void ShowFault(const QuestionLine& question, PromptRow& row) {
  row.Show("Question line: " + std::string(question.Why) + ". Press a key");
  ui::ReadKey();
}

}  // namespace

std::string_view FittedPrompt(std::string_view prompt, int room) {
  // On 80 columns a room of 5 leaves 74 characters; with " [N] " that is 79, and the cursor stands
  // in column 80. The screen must have at least room + 1 columns, or the difference is negative
  // and the cast makes it huge.
  return prompt.substr(0, static_cast<std::size_t>(ui::ScreenWidth() - room - 1));
}

Asked AskItemQuestions(const CommandLines& lines, const Menu& menu,
                       const QuestionSettings& settings, std::vector<Answer>& answers) {
  static const MenuColors none{};
  const MenuColors& colors = menu.Root ? menu.Root->Colors : none;
  // Cleared only here: after a cancel or an idle end it still holds the earlier answers, so the
  // list is complete only with Answered.
  answers.clear();
  Asked asked = Asked::Answered;
  // The idle key, while one is set, is Esc here: it ends the editor, and the count tells it
  // from Esc typed. Without IdleDropsAnswer a question waits however long it takes.
  const unsigned idleMs = ui::IdleMs();
  const ui::KeyWord idleKey = ui::IdleKey();
  ui::SetIdleKey(settings.IdleDropsAnswer ? idleMs : 0, ui::KeyEsc);
  ForEachQuestion(lines, [&](const QuestionLine& question) {
    PromptRow row(colors);
    if (question.Kind == QuestionKind::Faulty) {
      ShowFault(question, row);
      asked = Asked::Cancelled;
      return false;
    }
    if (question.Kind == QuestionKind::Confirm) {
      asked = AskYesNo(question, row);
    } else {
      std::string text;
      asked = AskText(question, row, settings, text);
      if (asked == Asked::Answered) answers.push_back({std::string(question.Name), text});
    }
    return asked == Asked::Answered;
  });
  // The callback ends a question by returning, so each outcome comes through here and the caller's
  // idle time and key are set again.
  ui::SetIdleKey(idleMs, idleKey);
  return asked;
}

std::vector<std::string> DosSetLinesOf(const std::vector<Answer>& answers) {
  std::vector<std::string> lines;
  for (const Answer& answer : answers) {
    DosSetLine line;
    // The result is not looked at: this rests on Refusal having passed the same name and text when
    // the answer was given.
    MakeDosSetLine(answer.Name, answer.Text, line);
    lines.emplace_back(line.View());
  }
  return lines;
}

}  // namespace menu
