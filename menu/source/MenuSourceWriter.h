// Writing a menu as a menu source file (MENU.CFG): the colour and frame tables, then every
// submenu as a section with its items, each item carrying its command lines. The text is
// byte for byte what the runtime expects: CR LF line ends, no end-of-file character. The
// command lines come from the caller (the command files OMENUDOS.n of a folder, or the lines
// a source file held).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "menu/MenuModel.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/SourceFormat.h"

namespace menu {

// The distinct frames and colour sets of a menu in the order a depth-first walk meets them
// (a submenu, then each item's child in list order); a style's number is its place + 1.
// Counts go past the limits (without storing) so that a menu too rich is known.
struct SourceStyles {
  std::array<FrameChars, MaxSourceFrames> Frames{};
  std::array<MenuColors, MaxSourceColors> Colors{};
  std::size_t FrameCount = 0;
  std::size_t ColorCount = 0;
  bool Fit() const { return FrameCount <= MaxSourceFrames && ColorCount <= MaxSourceColors; }
};

SourceStyles CollectSourceStyles(const Submenu& top);

// Where the generator takes each item's command lines from.
class SourceCommandLines {
 public:
  // Looks up the lines of the item with `key`; false when it has none to give (no command
  // file), and the item gets the lines that run nothing.
  virtual bool Find(ItemKey key) = 0;
  // The lines found, valid until the next Find; each is written cut to 80 characters, and
  // none at all is written as one empty line.
  virtual std::size_t Count() const = 0;
  virtual std::string_view Line(std::size_t index) const = 0;

 protected:
  ~SourceCommandLines() = default;
};

// The lines a source file held (MenuSource::Commands).
class HeldCommandLines final : public SourceCommandLines {
 public:
  explicit HeldCommandLines(const SourceCommands& commands) : commands_(commands) {}
  bool Find(ItemKey key) override;
  std::size_t Count() const override { return found_.size(); }
  std::string_view Line(std::size_t index) const override { return found_[index]; }

 private:
  const SourceCommands& commands_;
  CommandLines found_;
};

// Where the text goes, a piece at a time.
class SourceOutput {
 public:
  virtual void Write(std::string_view bytes) = 0;

 protected:
  ~SourceOutput() = default;
};

// The text of the menu below `top`; `styles` must fit.
void WriteMenuSourceText(const Submenu& top, const SourceStyles& styles,
                         SourceCommandLines& commands, SourceOutput& out);

enum class SourceResult { Written, CreateFailed, WriteFailed };

// Writes the text into the file `path` (created or emptied). WriteFailed when a write or the
// close fails; the file is then left for the caller to remove.
SourceResult WriteMenuSource(const Submenu& top, const SourceStyles& styles,
                             SourceCommandLines& commands, std::string_view path);

// The text of a menu read from a source file, with the command lines it held; false (and
// nothing written) when its styles do not fit the tables.
bool MenuSourceText(const MenuSource& source, std::string& text);

}  // namespace menu
