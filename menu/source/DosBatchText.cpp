/*
 * Builds the text in two passes, SET lines first; a line is left out for any question kind but
 * None, so a faulty one goes too.
 */
#include "menu/source/DosBatchText.h"

#include "menu/source/QuestionLines.h"

namespace menu {

std::string DosBatchText(const CommandLines& lines, std::span<const std::string> setLines) {
  std::string text;
  for (const std::string& line : setLines) {
    text.append(line);
    text.append("\r\n");
  }
  for (std::string_view line : lines) {
    if (ReadQuestionLine(line).Kind != QuestionKind::None) continue;
    text.append(line);
    text.append("\r\n");
  }
  return text;
}

}  // namespace menu
