// The toolkit's one-line editor: a prompt and an input field on one screen row, the field
// scrolling sideways over a text longer than it. The text lives in a fixed buffer (editing
// allocates nothing); the keys are a command table in the command reader's format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/input/CommandReader.h"
#include "ui/memory/FixedText.h"
#include "ui/widgets/KeyHelp.h"

namespace ui {

inline constexpr std::size_t MaxLineLength = 255;
using LineText = FixedText<MaxLineLength>;

struct LineEditResult {
  LineText Text;
  bool Escaped = false;
};

struct LineField {
  int Row = 1;
  int Column = 1;  // where the prompt starts; the field follows it
  std::string_view Prompt;
  std::uint8_t PromptAttr = 0x07;
  std::uint8_t FieldAttr = 0x70;
  std::size_t MaxLength = MaxLineLength;
  int VisibleWidth = 0;  // 0: up to the right edge of the screen
  // Characters that may be typed into the field; null accepts every character.
  bool (*Accepts)(std::uint8_t ch) = nullptr;
  // F1's window: the caller's lines before the editor's own.
  KeyHelpSetup Help;
};

// Leading and trailing blanks are dropped from an accepted text (on at start).
bool TrimBlanksOnExit();
void SetTrimBlanksOnExit(bool on);
// While on (and mouse events are enabled), a left click in the field moves the cursor there
// and the right button escapes.
bool LineEditorMouse();
void SetLineEditorMouse(bool on);

// Edits `initial` (cut to MaxLength) until Enter accepts or Esc escapes. `initial` is an
// offer, shown in the field's colours swapped: a character typed first replaces it whole, any
// other key first but F1 keeps it for editing (Enter takes it as it is). Keys: Left, Right, Home,
// End, Ctrl-Left/Right by words, Backspace, Del, Ins (insert/overwrite), Ctrl-Y clears, Ctrl-P
// takes the next key's character literally (control characters included), F1 shows them. The cursor
// is put back as it was found.
LineEditResult EditLine(const LineField& field, std::string_view initial);

// The editor's bindings and the lines of its F1 window, which stand for every one of them.
std::span<const KeyBinding> LineEditorKeys();
std::span<const KeyHelpLine> LineEditorKeyHelp();

}  // namespace ui
