// The installer's one screen: the shaded background, the title box that holds the message
// line, the frames of its boxes, and the plain lines of text written at the cursor.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen/Frame.h"

namespace installer {

inline constexpr std::uint8_t CyanOnBlack = 0x03;
inline constexpr std::uint8_t CyanOnBlue = 0x13;
inline constexpr std::uint8_t GreenOnBlue = 0x1A;
inline constexpr std::uint8_t YellowOnBlue = 0x1E;
inline constexpr std::uint8_t WhiteOnBlue = 0x1F;

// ╒ ╘ ╕ ╛ ═ │
inline constexpr ui::FrameChars InstallerFrame = {0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xB3};

// The one line of the maker's notice (22 characters), under the Config data box and in the
// launcher's farewell.
inline constexpr std::string_view MakerNotice = "OrlanMenu 1.0 (c) 2026";

// The border only, a header centred on the top line in bright white on blue.
void DrawInstallerFrame(int left, int top, int right, int bottom, std::uint8_t frameAttr,
                        std::string_view header);
// `count` blanks from `column` on each of the rows `top` to `bottom`.
void BlankRows(int top, int bottom, int column, int count, std::uint8_t attr);

// Rows 6 to the last row shaded over the full width (when there are such rows).
void DrawBackground();
// Rows 1 to 5 blanked, then framed with the installer's title.
void DrawTitleBox();

void ShowInstallerMessage(std::string_view text);
void ClearInstallerMessage();

// A line of text at the cursor in the text colour; the cursor goes to the start of the next
// row, the screen scrolling up when there is none.
void WriteInstallerLine(std::string_view text);
// The text window back to the whole screen, which puts the cursor on its first cell.
void ResetTextWindow();

}  // namespace installer
