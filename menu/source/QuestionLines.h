// The question lines an item's command lines may begin with: shell comments that the
// runtimes read before they run the commands, so that an item can ask for what its commands
// need in the menu's own look.
//     #ask NAME Prompt text          a text answer, given to the commands as NAME
//     #ask NAME=offered Prompt text  the same, with an answer offered (no blanks in it)
//     #confirm Prompt text           yes or no, No the default; No cancels the item
//     #leave                         (anywhere) the menu ends after the commands, status 0
// NAME is letters, digits and '_', not starting with a digit. Answers reach the commands only
// as environment variables (on DOS as SET lines before them), never inside their text. Kept
// free of the heap and of exceptions: the DOS runtime reads them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/memory/FixedText.h"

namespace menu {

enum class QuestionKind : std::uint8_t {
  None,     // not a question line: a command, or a comment of another kind
  Ask,      // Name, Offered, Prompt
  Confirm,  // Prompt
  Leave,
  Faulty,  // begins as a question line but cannot be read: Why says what is wrong
};

struct QuestionLine {
  QuestionKind Kind = QuestionKind::None;
  std::string_view Name;
  std::string_view Offered;
  std::string_view Prompt;
  const char* Why = nullptr;  // at most 52 characters, so that it is said on one row
};

// The line read as a question line; its views point into `line`.
QuestionLine ReadQuestionLine(std::string_view line);

// The item's questions, in order: the #ask and #confirm lines before the first line that is
// neither one nor blank. `Visit(const QuestionLine&)` returns false to stop; the result is
// false then, or when a line is Faulty (which is visited too).
template <typename Lines, typename Visit>
bool ForEachQuestion(const Lines& lines, Visit visit) {
  for (std::string_view line : lines) {
    const QuestionLine question = ReadQuestionLine(line);
    if (question.Kind == QuestionKind::None) {
      if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
      break;
    }
    if (question.Kind == QuestionKind::Leave) continue;
    if (!visit(question) || question.Kind == QuestionKind::Faulty) return false;
  }
  return true;
}

// Whether any of the lines is #leave.
template <typename Lines>
bool LeavesMenu(const Lines& lines) {
  for (std::string_view line : lines) {
    if (ReadQuestionLine(line).Kind == QuestionKind::Leave) return true;
  }
  return false;
}

// A line of a DOS batch file, CR LF excluded, is at most 127 characters.
inline constexpr std::size_t MaxDosLine = 127;
using DosSetLine = ui::FixedText<MaxDosLine>;

enum class SetLineFault : std::uint8_t {
  None,
  Character,  // %, <, >, | or a control character, which the batch file would take as its own
  Length,     // the line would pass 127 characters
};

// "SET NAME=answer" into `line`, or the fault that refuses the answer (`line` is then empty).
SetLineFault MakeDosSetLine(std::string_view name, std::string_view answer, DosSetLine& line);
// What the user is told of a refused answer.
std::string_view SetLineFaultText(SetLineFault fault);

}  // namespace menu
