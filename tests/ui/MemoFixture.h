// Helpers for the memo editor's tests: texts written with "\n" for CR LF, put into and read
// out of a memo text.
#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/memo/MemoDocument.h"

namespace memotest {

// "\n" becomes CR LF.
inline std::string Dos(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// The text with CR LF shown as "\n".
inline std::string Shown(const ui::MemoText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.Length(); ++i) {
    const char ch = static_cast<char>(text.At(i));
    if (ch == '\r' && i + 1 < text.Length() && text.At(i + 1) == '\n') continue;
    out += ch;
  }
  return out;
}

inline void PutText(ui::MemoDocument& document, std::string_view text) {
  const std::string bytes = Dos(text);
  document.Text().Clear();
  document.Text().Insert(0, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  document.Restart();
}

}  // namespace memotest
