// The menu source file that the runtime reads: the colour and frame tables, then every
// submenu as a section with its items, each item carrying the DOS commands of its command
// file OMENUDOS.n (n its key). The text is byte for byte what the runtime expects: CR LF
// line ends, no end-of-file character.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "menu/MenuModel.h"

namespace builder {

inline constexpr std::size_t MaxSourceFrames = 10;
inline constexpr std::size_t MaxSourceColors = 40;

// The distinct frames and colour sets of a menu in the order a depth-first walk meets them
// (a submenu, then each item's child in list order); a style's number is its place + 1.
// Counts go past the limits (without storing) so that a menu too rich is known.
struct SourceStyles {
  std::array<menu::FrameChars, MaxSourceFrames> Frames{};
  std::array<menu::MenuColors, MaxSourceColors> Colors{};
  std::size_t FrameCount = 0;
  std::size_t ColorCount = 0;
};

SourceStyles CollectSourceStyles(const menu::Submenu& top);

enum class SourceResult { Written, CreateFailed, WriteFailed };

// Writes the menu below `top` into the file `path` (created or emptied), reading the DOS
// command files from the current directory; `styles` must fit. WriteFailed when a write or
// the close fails; the file is then left for the caller to remove.
SourceResult WriteMenuSource(const menu::Submenu& top, const SourceStyles& styles,
                             std::string_view path);

}  // namespace builder
