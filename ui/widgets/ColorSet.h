// The toolkit's colour set: 31 pairs of video attributes, the first of each pair for colour
// screens, the second for monochrome ones. The pick lists, the directory list and the text
// editor take every colour they draw from it; a program passes its set whole, in the order
// below, or makes it the default set for the windows it creates afterwards.
//
// The roles of the pairs (1-based, as programs list them):
//   1 list header       the header on a list's frame
//   2 list mark         a marked entry (the directory list's current directory)
//   3 list frame        a list's frame and its scroll arrows
//   4 list selected     the entry the cursor is on
//   5 shadow            the shadow a window casts
//   6 error             an editor's error message
//   7 editor prompt     an editor's prompt line
//   8 editor status     an editor's status line
//   9 editor status hi  the values on the status line (line, column, insert, modified)
//  10 editor frame      an editor window's frame
//  11 editor header     the header on an editor's frame
//  12 list text         an entry that is neither selected nor marked
//  13 list info         the extra column of an entry (the directory list's sizes)
//  14 editor control    a control character in an editor's text
//  15 editor block      the marked block of an editor's text
//  16 editor text       an editor's text
// Pairs 17 to 31 are held for the record's order and drawn by none of these widgets.
#pragma once

#include <array>
#include <cstdint>

namespace ui {

struct ColorPair {
  std::uint8_t Color = 0x07;
  std::uint8_t Mono = 0x07;
  bool operator==(const ColorPair&) const = default;
};

inline constexpr int ColorSetPairs = 31;

struct ColorSet {
  std::array<ColorPair, ColorSetPairs> Pairs{};
  bool operator==(const ColorSet&) const = default;
};

enum class ColorRole : std::uint8_t {
  ListHeader = 1,
  ListMark = 2,
  ListFrame = 3,
  ListSelected = 4,
  Shadow = 5,
  Error = 6,
  EditorPrompt = 7,
  EditorStatus = 8,
  EditorStatusValue = 9,
  EditorFrame = 10,
  EditorHeader = 11,
  ListText = 12,
  ListInfo = 13,
  EditorControl = 14,
  EditorBlock = 15,
  EditorText = 16,
};

// The attribute of a role on the current screen: the colour half, or the monochrome half on
// a black-and-white or monochrome mode.
std::uint8_t RoleAttr(const ColorSet& colors, ColorRole role);

// The toolkit's own set: grey, white and cyan on black, inverse for the selected entry.
const ColorSet& ToolkitColorSet();
// The set new windows get when their caller names none; the toolkit's own at start.
const ColorSet& DefaultColorSet();
void SetDefaultColorSet(const ColorSet& colors);

}  // namespace ui
