// The prompt row (the last screen row): messages, yes/no questions and text and number
// input. Each of them saves the row and the cursor first and puts both back when done, so
// nothing is left behind; they allocate nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "builder/shell/KeyHelpTable.h"
#include "ui/widgets/LineEditor.h"

namespace builder {

inline constexpr std::size_t MaxPromptTextLength = 125;

// Writes text at column 1 in the prompt attribute; the rest of the row is left alone.
void ShowPrompt(std::string_view text);
// Blanks the whole row.
void ClearPrompt();
// The text and " Press <Esc> to continue"; waits for Esc.
void ShowMessage(std::string_view text);
// The text alone; waits for any key or mouse button.
void ShowUntilKey(std::string_view text);
// An answer's character: the right button stands for Esc, and F1 shows the place's keys in
// between.
std::uint8_t ReadAnswerKey(HelpPlace place);
// The text alone until the next key or mouse button, which is left for its reader.
void ShowNote(std::string_view text);
// The question and " [N] "; true only for Y (Enter takes the default N, and so does Esc
// with `escIsNo`, as the runtime's confirmations take it).
bool AskYesNo(std::string_view question, bool escIsNo = false);
// The text exactly as typed (blanks kept unless the editor trims them), and whether the
// edit ended with Esc.
ui::LineEditResult PromptText(std::string_view prompt, std::string_view initial);
// Bounds apply when low != high; Esc gives initial back.
std::int32_t PromptNumber(std::string_view prompt, std::int32_t low, std::int32_t high,
                          std::int32_t initial);

}  // namespace builder
