// The window is as wide as its longest line and as high as its lines, centred; the keys stand
// in a column of their own, the texts after them. Lines beyond the screen's height are
// scrolled to, so that no key is kept from the user.
#include "ui/widgets/KeyHelp.h"

#include <algorithm>
#include <vector>

#include "ui/console/Console.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace ui {
namespace {

constexpr std::string_view Closing = " any key closes ";
constexpr std::string_view ClosingScrolled = " Up Down PgUp PgDn scroll, any other key closes ";

struct Layout {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int KeysWidth = 0;
  std::size_t Shown = 0;  // lines inside the frame at a time
  std::string_view Closing;
};

Layout LayOut(std::string_view title, const std::vector<const KeyHelpLine*>& lines) {
  Layout at;
  std::size_t texts = 0;
  for (const KeyHelpLine* line : lines) {
    at.KeysWidth = std::max(at.KeysWidth, static_cast<int>(line->Keys.size()));
    texts = std::max(texts, line->Text.size());
  }
  at.Shown = std::min(lines.size(), static_cast<std::size_t>(std::max(1, ScreenHeight() - 2)));
  at.Closing = at.Shown < lines.size() ? ClosingScrolled : Closing;
  // A blank each side inside the frame, two between keys and text.
  int inside = std::max({at.KeysWidth + 2 + static_cast<int>(texts), static_cast<int>(title.size()),
                         static_cast<int>(at.Closing.size())}) +
               2;
  inside = std::min(inside, ScreenWidth() - 2);
  const int height = static_cast<int>(at.Shown) + 2;
  at.Left = (ScreenWidth() - inside - 2) / 2 + 1;
  at.Right = at.Left + inside + 1;
  at.Top = (ScreenHeight() - height) / 2 + 1;
  at.Bottom = at.Top + height - 1;
  return at;
}

// The lines from `first` on, with an arrow in the frame beside the first and the last shown
// where more lie above or below.
void Draw(const Layout& at, std::string_view title, const std::vector<const KeyHelpLine*>& lines,
          std::size_t first, const ColorSet& colors) {
  const std::uint8_t frame = RoleAttr(colors, ColorRole::ListFrame);
  const std::uint8_t keys = RoleAttr(colors, ColorRole::ListMark);
  const std::uint8_t text = RoleAttr(colors, ColorRole::ListText);
  FillRect(at.Left + 1, at.Top + 1, at.Right - 1, at.Bottom - 1, ' ', text);
  {
    ScopedFrameChars doubleFrame(DoubleFrameChars);
    DrawFrame(at.Left, at.Top, at.Right, at.Bottom, frame, RoleAttr(colors, ColorRole::ListHeader),
              title);
  }
  const int inside = at.Right - at.Left - 1;
  WriteAt(at.Closing.substr(0, static_cast<std::size_t>(inside)), at.Bottom,
          at.Left + 1 + std::max(0, inside - static_cast<int>(at.Closing.size())) / 2, frame);
  const int textColumn = at.Left + 2 + at.KeysWidth + 2;
  const auto room = static_cast<std::size_t>(std::max(0, at.Right - 1 - textColumn));
  int row = at.Top + 1;
  for (std::size_t i = first; i < first + at.Shown; ++i) {
    WriteAt(lines[i]->Keys.substr(0, static_cast<std::size_t>(inside - 1)), row, at.Left + 2, keys);
    WriteAt(lines[i]->Text.substr(0, room), row, textColumn, text);
    ++row;
  }
  if (first > 0) PutCell(at.Right, at.Top + 1, Cell{0x18, frame});
  if (first + at.Shown < lines.size()) PutCell(at.Right, at.Bottom - 1, Cell{0x19, frame});
}

// A button closes the window once it is let go, so that its release is not left to the next
// reader as a click of its own.
KeyWord ReadWindowKey() {
  if (!MouseEventsEnabled()) return ReadKey();
  const bool releaseOption = MouseReleaseOption();
  SetMouseReleaseOption(true);
  const KeyWord key = ReadKeyOrButton();
  SetMouseReleaseOption(releaseOption);
  return key;
}

// The first line shown after a scrolling key, or false for a key that closes the window.
bool Scroll(KeyWord key, const Layout& at, std::size_t lines, std::size_t& first) {
  const std::size_t last = lines - at.Shown;  // the first line of the last page
  if (last == 0) return false;
  const std::uint8_t code = KeyCode(key);
  if (code == KeyCode(KeyUp) || code == KeyCode(KeyPgUp)) {
    first -= std::min(first, code == KeyCode(KeyUp) ? std::size_t{1} : at.Shown);
  } else if (code == KeyCode(KeyDown) || code == KeyCode(KeyPgDn)) {
    first = std::min(last, first + (code == KeyCode(KeyDown) ? 1 : at.Shown));
  } else {
    return false;
  }
  return true;
}

// A zero Key ends the list, but a full list has no such end, hence the test against the size.
std::size_t CountKeys(const KeyHelpLine& line) {
  std::size_t count = 0;
  while (count < line.Covers.size() && line.Covers[count].Key != 0) ++count;
  return count;
}

// The words are views into `keys`, which must outlive them. A separator at the very end adds no
// empty word.
std::vector<std::string_view> SplitKeys(std::string_view keys, std::string_view between) {
  std::vector<std::string_view> words;
  while (!keys.empty()) {
    const std::size_t end = keys.find(between);
    words.push_back(keys.substr(0, end));
    if (end == std::string_view::npos) break;
    keys.remove_prefix(end + between.size());
  }
  return words;
}

}  // namespace

// The caller's lines come first and win: a widget line loses each key they already cover. With "F2
// F3" and a caller that covers F2, only index 1 is kept and the line's label becomes "F3".
KeyHelpMerge::KeyHelpMerge(std::span<const KeyHelpLine> callerLines,
                           std::span<const KeyHelpLine> widgetLines)
    : Lines(callerLines.begin(), callerLines.end()) {
  for (const KeyHelpLine& line : widgetLines) {
    const std::size_t count = CountKeys(line);
    std::vector<std::size_t> kept;
    for (std::size_t at = 0; at < count; ++at) {
      const HelpKey& key = line.Covers[at];
      if (!KeyHelpCovers({callerLines}, key.Key, key.Then)) kept.push_back(at);
    }
    // Tested before the empty case, so that a line which lists no keys at all is kept whole.
    if (kept.size() == count) {
      Lines.push_back(line);
      continue;
    }
    if (kept.empty()) continue;
    // Two blanks separate the labels where they occur, so that a label such as "Ctrl K" may have a
    // single blank inside it.
    const std::string_view between = line.Keys.find("  ") != std::string_view::npos ? "  " : " ";
    const std::vector<std::string_view> words = SplitKeys(line.Keys, between);
    // The labels do not match the keys one to one, so there is no telling which to drop; the line
    // stays whole.
    if (words.size() != count) {
      Lines.push_back(line);
      continue;
    }
    KeyHelpLine shorter{{}, line.Text, {}};
    std::string& label = Labels.emplace_back();
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (i > 0) label += between;
      label += words[kept[i]];
      shorter.Covers[i] = line.Covers[kept[i]];
    }
    // Set only once the label is complete, since appending to a string may move its characters.
    shorter.Keys = label;
    Lines.push_back(shorter);
  }
}

const KeyHelpLine HelpKeyLine = {"F1", "this list of keys", {{{KeyF(1)}}}};
const KeyHelpLine RepaintKeyLine = {"^L", "redraw the whole screen", {{{CtrlKey('L')}}}};

// Compares the KeyCode of both keys rather than the whole words; `then` must match exactly, so a
// key followed by another is not covered by an entry for the key alone.
bool KeyHelpLine::CoversKey(KeyWord key, char then) const {
  for (const HelpKey& covered : Covers) {
    if (covered.Key == 0) return false;
    if (KeyCode(covered.Key) == KeyCode(key) && covered.Then == then) return true;
  }
  return false;
}

bool KeyHelpCovers(std::initializer_list<std::span<const KeyHelpLine>> parts, KeyWord key,
                   char then) {
  for (std::span<const KeyHelpLine> part : parts) {
    for (const KeyHelpLine& line : part) {
      if (line.CoversKey(key, then)) return true;
    }
  }
  return false;
}

void ShowKeyHelp(std::string_view title, std::initializer_list<std::span<const KeyHelpLine>> parts,
                 const ColorSet* colors) {
  std::vector<const KeyHelpLine*> lines;
  for (std::span<const KeyHelpLine> part : parts) {
    for (const KeyHelpLine& line : part) lines.push_back(&line);
  }
  if (TheConsole().RepaintsOnCtrlL()) lines.push_back(&RepaintKeyLine);
  lines.push_back(&HelpKeyLine);

  const Layout at = LayOut(title, lines);
  SaveArea under;
  if (!SaveRect(at.Left, at.Top, at.Right, at.Bottom, true, under)) return;
  const CursorState cursor = GetCursor();
  HideCursor();
  std::size_t first = 0;
  do {
    Draw(at, title, lines, first, colors != nullptr ? *colors : DefaultColorSet());
  } while (Scroll(ReadWindowKey(), at, lines.size(), first));
  RestoreRect(at.Left, at.Top, at.Right, at.Bottom, true, under);
  SetCursor(cursor);
}

void ShowKeyHelp(const KeyHelpSetup& setup, std::string_view widgetTitle,
                 std::span<const KeyHelpLine> widgetLines, const ColorSet* widgetColors) {
  // Must live until the call below returns, because the window works with pointers to its lines.
  // The setup's title and colours go before the widget's; with neither colour set given, the
  // default one is used.
  const KeyHelpMerge merged(setup.Lines, widgetLines);
  ShowKeyHelp(setup.Title.empty() ? widgetTitle : setup.Title, {merged.Lines},
              setup.Colors != nullptr ? setup.Colors : widgetColors);
}

}  // namespace ui
