/*
 * Doubles apostrophes for the file and halves the pairs again on reading; `room` is touched only
 * when the text holds an apostrophe.
 */
#include "menu/source/SourceFormat.h"

namespace menu {

std::string_view QuoteSourceText(std::string_view text, SourceText& room) {
  if (text.find('\'') == std::string_view::npos) return text.substr(0, MaxSourceText);
  room.Clear();
  for (char ch : text) {
    if (room.Size() == MaxSourceText) break;
    room.Append(ch == '\'' ? std::string_view("''") : std::string_view(&ch, 1));
  }
  return room.View();
}

std::string_view UnquoteSourceText(std::string_view quoted, SourceText& room) {
  if (quoted.find('\'') == std::string_view::npos) return quoted;
  room.Clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    room.Append(quoted.substr(i, 1));
    // The first of a pair is already appended, so only its twin is skipped: three in a row give
    // two.
    if (quoted[i] == '\'' && i + 1 < quoted.size() && quoted[i + 1] == '\'') ++i;
  }
  return room.View();
}

}  // namespace menu
