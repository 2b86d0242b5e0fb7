// The numeric field is the line editor restricted to number characters, run again with the
// refused text until it holds a number within the bounds or the user escapes.
#include "ui/widgets/NumberField.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "ui/input/Keyboard.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/LineEditor.h"

namespace ui {
namespace {

// A sign, ten digits: the longest 32-bit number.
constexpr std::size_t MaxNumberLength = 11;

bool NumberChar(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+';
}

bool InBounds(const NumberField& field, std::int32_t value) {
  return field.Low == field.High || (value >= field.Low && value <= field.High);
}

// Shows the refusal over the row where the field is and waits for a key; the cells it
// covered come back afterwards. The rest of the prompt and field is blanked so that no
// digits stand beside the message; the editor draws them again.
void RefuseNumber(const NumberField& field) {
  std::array<Cell, InvalidNumberMessage.size()> covered;
  for (std::size_t i = 0; i < covered.size(); ++i) {
    covered[i] = CellAt(field.Column + static_cast<int>(i), field.Row);
  }
  int fieldEnd =
      field.Column + static_cast<int>(field.Prompt.size()) + std::max(field.Width, 1) - 1;
  FillRect(field.Column, field.Row, fieldEnd, field.Row, ' ', field.PromptAttr);
  WriteAt(InvalidNumberMessage, field.Row, field.Column, field.PromptAttr);
  (LineEditorMouse() ? ReadKeyOrButton : ReadKey)();
  for (std::size_t i = 0; i < covered.size(); ++i) {
    PutCell(field.Column + static_cast<int>(i), field.Row, covered[i]);
  }
}

}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text) {
  std::size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return std::nullopt;
  text = text.substr(from, text.find_last_not_of(' ') - from + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::int32_t EditNumber(const NumberField& field, std::int32_t initial) {
  std::array<char, MaxNumberLength + 1> digits{};
  auto written = std::to_chars(digits.data(), digits.data() + digits.size(), initial);
  LineText text(std::string_view(digits.data(), written.ptr - digits.data()));

  LineField line;
  line.Row = field.Row;
  line.Column = field.Column;
  line.Prompt = field.Prompt;
  line.PromptAttr = field.PromptAttr;
  line.FieldAttr = field.FieldAttr;
  line.MaxLength = MaxNumberLength;
  line.VisibleWidth = std::max(field.Width, 1);
  line.Accepts = NumberChar;
  line.Help = field.Help;
  if (line.Help.Title.empty()) line.Help.Title = " Keys: the number ";
  for (;;) {
    LineEditResult result = EditLine(line, text.View());
    if (result.Escaped) return initial;
    std::optional<std::int32_t> value = ParseNumber(result.Text.View());
    if (value && InBounds(field, *value)) return *value;
    RefuseNumber(field);
    text = result.Text;
  }
}

}  // namespace ui
