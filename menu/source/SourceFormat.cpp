#include "menu/source/SourceFormat.h"

namespace menu {

SourceText QuoteSourceText(std::string_view text) {
  SourceText quoted;
  for (char ch : text) {
    if (quoted.Size() == MaxSourceText) break;
    quoted.Append(ch == '\'' ? std::string_view("''") : std::string_view(&ch, 1));
  }
  return quoted;
}

std::string_view UnquoteSourceText(std::string_view quoted, SourceText& room) {
  if (quoted.find('\'') == std::string_view::npos) return quoted;
  room.Clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    room.Append(quoted.substr(i, 1));
    if (quoted[i] == '\'' && i + 1 < quoted.size() && quoted[i + 1] == '\'') ++i;
  }
  return room.View();
}

}  // namespace menu
