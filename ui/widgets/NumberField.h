// The toolkit's numeric field: a 32-bit signed number edited as text in the one-line editor
// and checked when Enter is pressed; a refused number is reported on the field's row and
// editing goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/widgets/KeyHelp.h"

namespace ui {

struct NumberField {
  int Row = 1;
  int Column = 1;  // where the prompt starts; the field follows it
  std::string_view Prompt;
  std::uint8_t PromptAttr = 0x07;
  std::uint8_t FieldAttr = 0x70;
  int Width = 11;  // columns of the field
  // Bounds, inclusive; Low == High means no bounds.
  std::int32_t Low = 0;
  std::int32_t High = 0;
  // F1's window: the caller's lines before the line editor's.
  KeyHelpSetup Help;
};

inline constexpr std::string_view InvalidNumberMessage = "Invalid number. Press any key...";

// The number as written: blanks around it, an optional sign and at least one digit, within
// the 32-bit range.
std::optional<std::int32_t> ParseNumber(std::string_view text);

// Edits `initial`; Esc gives `initial` back.
std::int32_t EditNumber(const NumberField& field, std::int32_t initial);

}  // namespace ui
