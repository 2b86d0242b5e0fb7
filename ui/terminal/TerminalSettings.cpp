/*
 * Turns environment variables and two terminal abilities into one settings record. ReadEnvironment
 * fills in the text facts and leaves HasColours and HasMouseKey to its caller; ChooseSettings then
 * decides from the facts alone. The locale functions stand apart: RequestedLocale gives a name in
 * the form TakeUtf8ForLocale takes as `requested`.
 */
#include "ui/terminal/TerminalSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace ui::terminal {
namespace {

constexpr int DefaultEscDelayMs = 25;
constexpr int LongestEscDelayMs = 1000;

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

bool ParseNumber(const char* text, int& value) {
  if (!IsSet(text)) return false;
  std::string_view view(text);
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The whole text must be a number: "25ms" is refused although `value` is already 25 by then, so
  // callers test the result first.
  return error == std::errc() && end == view.data() + view.size();
}

bool MouseLikeTerm(std::string_view term) {
  for (std::string_view family :
       {"xterm", "tmux", "screen", "rxvt", "foot", "alacritty", "kitty"}) {
    if (term.starts_with(family)) return true;
  }
  return false;
}

}  // namespace

TerminalSettings ChooseSettings(const TerminalFacts& facts) {
  TerminalSettings settings;
  // A terminal without colours can only be a monochrome screen; on one with colours the
  // setting chooses, and NO_COLOR asks for monochrome.
  int mode = 0;
  // A number outside these four, such as 1, counts as no choice and leaves it to NO_COLOR; a valid
  // 3 wins over NO_COLOR.
  bool chosen = ParseNumber(facts.VideoModeSetting, mode) &&
                (mode == 0 || mode == 2 || mode == 3 || mode == 7);
  if (!facts.HasColours) {
    settings.VideoMode = 7;
  } else if (chosen) {
    settings.VideoMode = static_cast<std::uint8_t>(mode);
  } else {
    settings.VideoMode = IsSet(facts.NoColor) ? 7 : 3;
  }
  settings.Style = StyleOfVideoMode(settings.VideoMode);

  bool mouseOff = facts.MouseSetting != nullptr && std::string_view(facts.MouseSetting) == "0";
  settings.Mouse = !mouseOff && (facts.HasMouseKey || MouseLikeTerm(facts.Term));

  int delay = 0;
  // 5000 is cut to 1000 and 0 stays 0, while -5 or unreadable text gives 25.
  settings.EscDelayMs = ParseNumber(facts.EscDelay, delay) && delay >= 0
                            ? std::min(delay, LongestEscDelayMs)
                            : DefaultEscDelayMs;
  settings.Ascii = IsSet(facts.AsciiSetting) && std::string_view(facts.AsciiSetting) != "0";
  return settings;
}

bool TakeUtf8ForLocale(const char* resolved, const char* requested) {
  if (resolved != nullptr) {
    return std::string_view(resolved) == "C" || std::string_view(resolved) == "POSIX";
  }
  std::string name(requested != nullptr ? requested : "");
  // tolower is undefined for most negative values, hence the cast to unsigned char.
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name.find(".utf-8") != std::string::npos || name.find(".utf8") != std::string::npos;
}

const char* RequestedLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    // An empty variable is passed over like one not set.
    if (IsSet(std::getenv(variable))) return std::getenv(variable);
  }
  return nullptr;
}

// The facts keep getenv's pointers, not copies, so they are to be used before the environment is
// changed.
void ReadEnvironment(TerminalFacts& facts) {
  facts.VideoModeSetting = std::getenv("ORLAN_VIDEO_MODE");
  facts.NoColor = std::getenv("NO_COLOR");
  facts.MouseSetting = std::getenv("ORLAN_MOUSE");
  facts.EscDelay = std::getenv("ESCDELAY");
  facts.AsciiSetting = std::getenv("ORLAN_ASCII");
  const char* term = std::getenv("TERM");
  facts.Term = term != nullptr ? term : "";
}

}  // namespace ui::terminal
