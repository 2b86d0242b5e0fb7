#include "menu/source/DosBatchText.h"

namespace menu {

std::string DosBatchText(const CommandLines& lines) {
  std::string text;
  for (std::string_view line : lines) {
    text.append(line);
    text.append("\r\n");
  }
  return text;
}

}  // namespace menu
