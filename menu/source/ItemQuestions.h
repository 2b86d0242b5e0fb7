// An item's questions asked before its commands, on the last row of the menu's own screen
// (the menu stays drawn): the toolkit's line editor for #ask, Y or N for #confirm. The row is
// put back as it was after each question.
#pragma once

#include <string>
#include <vector>

#include "menu/MenuModel.h"
#include "menu/source/SourceCommands.h"

namespace menu {

struct Answer {
  std::string Name;
  std::string Text;  // code page 437, as typed
};

enum class Asked {
  Answered,   // every question answered (or none asked): the commands run
  Cancelled,  // Esc, or No at a confirmation: nothing runs
  Idle,       // the idle time passed during a question (kiosk): back to the top
};

struct QuestionSettings {
  // Answers must make DOS SET lines: a refused one is asked again with the reason.
  bool DosLines = false;
  // The idle time drops a half-typed answer (kiosk); otherwise it waits.
  bool IdleDropsAnswer = false;
};

// Asks the questions that begin `lines` in the colours of the menu's top box; `answers` holds
// those of #ask in order. A question line that cannot be read is shown with its reason and
// cancels the item.
Asked AskItemQuestions(const CommandLines& lines, const Menu& menu,
                       const QuestionSettings& settings, std::vector<Answer>& answers);

// The columns of the last row that an #ask answer's field, and a confirmation's " [N] " with
// the cursor after it, keep at least: a prompt that would leave fewer is cut.
inline constexpr int AnswerRoom = 12;
inline constexpr int ConfirmRoom = 5;

// `prompt` cut so that `room` columns of the row stay free after it and a blank.
std::string_view FittedPrompt(std::string_view prompt, int room);

// The SET lines of answers asked with DosLines, for the batch file the DOS launcher runs.
std::vector<std::string> DosSetLinesOf(const std::vector<Answer>& answers);

}  // namespace menu
