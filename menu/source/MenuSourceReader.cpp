// The grammar of the menu source file: each statement group, found by its keyword in one
// table, becomes the engine's construction operations; the scanner (SourceScanner.h) gives the
// lines, fields and numbers. The reader builds as it goes; the first fault ends the walk and
// the half-built menu is dropped. Where the generator may have wrapped a value to the next line
// (a label that ends its line), the reader follows the generator's own column counter, so that
// a generated file is read exactly as written; a value wrapped by hand where the counter would
// not have wrapped it is still taken when the next line is no label.
#include "menu/source/MenuSourceReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "menu/LibraryFormat.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"
#include "menu/source/SourceEncoding.h"
#include "menu/source/SourceFormat.h"
#include "menu/source/SourceScanner.h"
#include "ui/memory/HeapString.h"
#include "ui/screen/Screen.h"

namespace menu {
namespace {

// The largest number a one-byte field holds: places, rows, colours.
constexpr std::int32_t MaxByteField = 255;
// A box given by !WIDTH or !HEIGHT is at most this big before it is clamped to the screen.
constexpr std::int32_t MaxBoxSize = 256;
// The builder's screen, which every box and item of a file fits, whatever screen reads it.
constexpr std::int32_t SourceScreenWidth = ui::StandardWidth;
constexpr std::int32_t SourceScreenHeight = ui::StandardHeight;
// The builder asks for a help row up to this one.
constexpr std::int32_t MaxHelpRow = 60;

// The DOS runtime's code segment has no room for the one-pass reader of item blocks: it reads
// them by the general path, a thousand items in under a second in DOSBox.
#if defined(ORLAN_DOS)
constexpr bool OnePassItems = false;
#else
constexpr bool OnePassItems = true;
#endif

constexpr std::string_view ItemNamePiece = "!ITEM;NAME=";
constexpr SourcePiece DisplayPiece = "      DISPLAY=";
constexpr SourcePiece SelectPiece = "      SELECT=";
constexpr SourcePiece KeyPiece = "      KEY=";
constexpr SourcePiece HelpPiece = "      HELP=";
// The labels of a !COLOR section after its FRAME=, in the order of their colour slots.
constexpr SourcePiece ColorLabels[] = {
    "HEADER=", "BODY=", "SELECT=", "HILITE=", "HELP=", "DISABLE=", "SHADOW="};

// An item's fields as read, its texts unquoted.
struct ItemFields {
  std::string_view Name;
  std::int32_t NameLength = 0;  // as the engine keeps it
  std::int32_t Position = 0;
  std::int32_t SelectPos = 0;  // one of the name's characters, or 0 for none
  std::int32_t Key = 0;
  std::string_view Help;
};

std::int32_t NameLengthOf(std::string_view name) {
  return static_cast<std::int32_t>(std::min(name.size(), ui::MaxStringLength));
}

// What is known of an open submenu until its !POP.
struct Level {
  std::int32_t StartLine = 0;
  bool HasItem = false;
  bool ItemHasChild = false;
  bool HasMode = false;
  bool Shadow = false;
  int Width = 0;  // 0: none given
  int Height = 0;
};

class SourceParser;

// Where a statement may stand.
enum class Place : std::uint8_t {
  BeforeSubmenus,  // the style tables, before the first !SUBMENU
  Anywhere,        // checked by the statement itself
  InSubmenu,       // between a !SUBMENU and its !POP
  Nowhere,         // only as part of another statement: found alone, it is a fault
};

struct Keyword {
  std::string_view Word;
  Place Where;
  bool (SourceParser::*Read)(const SourceLine& line, std::string_view rest);
  std::string_view Stray;  // the message for a keyword found where it cannot stand alone
};

class SourceParser {
 public:
  SourceParser(std::string_view text, std::string_view fileName) : scan_(text, fileName) {}

  bool Parse(MenuSource& source);
  std::string& Error() { return scan_.Error; }

 private:
  static const Keyword Keywords[];

  bool MemoryFailed(std::int32_t line);
  bool Statement(const SourceLine& line);
  bool Placed(const SourceLine& line, const Keyword& keyword);
  // Whether `extent` fits the builder's screen, less the open submenu's shadow (asked of every
  // item: the fault's text is made apart).
  bool OnScreen(std::int32_t line, std::string_view what, Extent extent) {
    const int shadow = levels_[depth_ - 1].Shadow ? 1 : 0;
    if (extent.Right <= SourceScreenWidth - 2 * shadow &&
        extent.Bottom <= SourceScreenHeight - shadow) {
      return true;
    }
    return OffScreen(line, what, extent, shadow);
  }
  bool OffScreen(std::int32_t line, std::string_view what, Extent extent, int shadow);

  bool NewSlot(const SourceLine& line, std::string_view keyword, std::span<const bool> given,
               std::string_view& rest, std::size_t& slot);
  bool GivenSlot(const SourceLine& line, std::string_view value, std::string_view label,
                 std::span<const bool> given, std::string_view missing, std::size_t& slot);
  bool ColorSection(const SourceLine& line, std::string_view rest);
  bool FrameLine(const SourceLine& line, std::string_view rest);
  bool SubmenuMayStart(const SourceLine& line);
  bool SubmenuStart(const SourceLine& line, std::string_view rest);
  bool ModeLines(const SourceLine& line, std::string_view rest);
  bool SizeLine(const SourceLine& line, std::string_view rest, bool width);
  bool WidthLine(const SourceLine& line, std::string_view rest) {
    return SizeLine(line, rest, true);
  }
  bool HeightLine(const SourceLine& line, std::string_view rest) {
    return SizeLine(line, rest, false);
  }
  bool Item(const SourceLine& line, std::string_view rest);
  bool NextGeneratedItem(bool& taken);
  bool GeneratedItem(std::string_view name, ItemFields& item);
  bool GeneralItem(std::string_view name, ItemFields& item);
  bool AddItem(const SourceLine& line, const ItemFields& item);
  bool SubmenuEnd(const SourceLine& line, std::string_view rest);

  SourceScanner scan_;
  SourceText room_, secondRoom_;             // unquoted texts with apostrophes
  std::vector<std::string_view> lineViews_;  // the command lines of an item as they come

  std::array<FrameChars, MaxSourceFrames> frames_{};
  std::array<bool, MaxSourceFrames> frameGiven_{};
  std::array<MenuColors, MaxSourceColors> colors_{};
  std::array<bool, MaxSourceColors> colorsGiven_{};

  MenuHandle menu_;
  SourceCommands commands_;
  std::array<Level, MaxSubmenuDepth> levels_{};
  int depth_ = 0;
  bool rootEnded_ = false;
};

constexpr Keyword SourceParser::Keywords[] = {
    {"!COLOR", Place::BeforeSubmenus, &SourceParser::ColorSection, {}},
    {"!FRAME", Place::BeforeSubmenus, &SourceParser::FrameLine, {}},
    {"!SUBMENU", Place::Anywhere, &SourceParser::SubmenuStart, {}},
    {"!MODE", Place::InSubmenu, &SourceParser::ModeLines, {}},
    {"!WIDTH", Place::InSubmenu, &SourceParser::WidthLine, {}},
    {"!HEIGHT", Place::InSubmenu, &SourceParser::HeightLine, {}},
    {"!ITEM", Place::InSubmenu, &SourceParser::Item, {}},
    {"!POP", Place::InSubmenu, &SourceParser::SubmenuEnd, {}},
    {"!DOS", Place::Nowhere, nullptr, "!DOS outside an !ITEM"},
    {"!ENDDOS", Place::Nowhere, nullptr, "!ENDDOS without its !DOS"},
    {"!ENDCOLOR", Place::Nowhere, nullptr, "!ENDCOLOR without its !COLOR"},
};

bool SourceParser::MemoryFailed(std::int32_t line) {
  if (!MenuErrorPending()) return false;
  MenuError();
  scan_.Fail(line, "not enough memory for the menu");
  return true;
}

// The "N;" after !COLOR or !FRAME: a slot of `given` not yet taken, with `rest` left after the ;.
bool SourceParser::NewSlot(const SourceLine& line, std::string_view keyword,
                           std::span<const bool> given, std::string_view& rest, std::size_t& slot) {
  const std::size_t semicolon = rest.find(';');
  const auto slots = static_cast<std::int32_t>(given.size());
  std::int32_t number = 0;
  const std::string range =
      std::string(keyword) + " needs a number from 1 to " + std::to_string(slots) + " and ;";
  if (semicolon == std::string_view::npos) return scan_.Fail(line.Number, range);
  if (!scan_.Number(line.Number, rest.substr(0, semicolon), keyword, 1, slots, number, range)) {
    return false;
  }
  rest.remove_prefix(semicolon + 1);
  slot = static_cast<std::size_t>(number - 1);
  if (given[slot]) {
    return scan_.Fail(line.Number, std::string(keyword) + std::to_string(number) + " again");
  }
  return true;
}

// F= or C= of a !SUBMENU: the slot of a !FRAME or !COLOR given before.
bool SourceParser::GivenSlot(const SourceLine& line, std::string_view value, std::string_view label,
                             std::span<const bool> given, std::string_view missing,
                             std::size_t& slot) {
  std::int32_t number = 0;
  const auto slots = static_cast<std::int32_t>(given.size());
  if (!scan_.Number(line.Number, value, label, 1, slots, number, missing)) return false;
  slot = static_cast<std::size_t>(number - 1);
  if (!given[slot]) return scan_.Fail(line.Number, missing);
  return true;
}

bool SourceParser::ColorSection(const SourceLine& line, std::string_view rest) {
  std::size_t slot = 0;
  if (!NewSlot(line, "!COLOR", colorsGiven_, rest, slot)) return false;
  const std::size_t number = slot + 1;
  MenuColors colors;
  std::int32_t value = 0;
  if (!TakeWord(rest, "FRAME=")) rest = {};
  if (!scan_.Number(line.Number, rest, "FRAME=", 0, MaxByteField, value)) return false;
  ColorSlot(colors, 0) = static_cast<std::uint8_t>(value);
  WrapCounter unused;
  for (std::size_t i = 0; i < std::size(ColorLabels); ++i) {
    if (!scan_.NumberField(ColorLabels[i], 0, MaxByteField, unused, value)) return false;
    ColorSlot(colors, static_cast<int>(i + 1)) = static_cast<std::uint8_t>(value);
  }
  const std::string end = "!ENDCOLOR" + std::to_string(number) + ";";
  SourceLine endLine;
  if (!scan_.NextStatement(endLine)) return scan_.FailAtEnd(end + " missing at the end");
  if (!SameWord(TrimSourceRight(endLine.Statement), end)) {
    return scan_.Fail(endLine.Number, "expected " + end);
  }
  colors_[slot] = colors;
  colorsGiven_[slot] = true;
  return true;
}

bool SourceParser::FrameLine(const SourceLine& line, std::string_view rest) {
  std::size_t slot = 0;
  if (!NewSlot(line, "!FRAME", frameGiven_, rest, slot)) return false;
  const std::size_t number = slot + 1;
  FrameChars frame = ui::NoFrameChars;
  if (!SameWord(TrimSourceRight(rest), "NoFrame")) {
    if (rest.size() < frame.size() || !TrimSource(rest.substr(frame.size())).empty()) {
      return scan_.Fail(line.Number, "!FRAME" + std::to_string(number) +
                                         " needs six frame characters or NoFrame");
    }
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(rest[i]);
  }
  frames_[slot] = frame;
  frameGiven_[slot] = true;
  return true;
}

// A submenu starts as the root, or as the child of its parent's last item, which has none yet.
bool SourceParser::SubmenuMayStart(const SourceLine& line) {
  if (rootEnded_) return scan_.Fail(line.Number, "!SUBMENU after the last !POP");
  if (depth_ == MaxSubmenuDepth) {
    return scan_.Fail(line.Number,
                      "submenus nested deeper than " + std::to_string(MaxSubmenuDepth));
  }
  if (depth_ > 0 && !levels_[depth_ - 1].HasItem) {
    return scan_.Fail(line.Number, "!SUBMENU before the first !ITEM of its !SUBMENU");
  }
  if (depth_ > 0 && levels_[depth_ - 1].ItemHasChild) {
    return scan_.Fail(line.Number, "a second !SUBMENU for one !ITEM");
  }
  return true;
}

bool SourceParser::SubmenuStart(const SourceLine& line, std::string_view rest) {
  if (!SubmenuMayStart(line)) return false;
  // X, Y, H, O, F and C in this order, each ended by a comma, then T= and the title.
  static constexpr std::string_view Fields[] = {"X=", "Y=", "H=", "O=", "F=", "C="};
  enum : std::size_t { FieldX, FieldY, FieldH, FieldO, FieldF, FieldC, FieldCount };
  static_assert(std::size(Fields) == FieldCount);
  std::array<std::string_view, FieldCount> values;
  const std::size_t lineLength = rest.size();
  if (!TakeWord(rest, ";")) return scan_.Fail(line.Number, "expected ; after !SUBMENU");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t comma = rest.find(',');
    if (!TakeWord(rest, Fields[i]) || comma == std::string_view::npos) {
      return scan_.Fail(line.Number, "!SUBMENU needs " + std::string(Fields[i]) + " and a comma");
    }
    values[i] = rest.substr(0, rest.find(','));
    rest.remove_prefix(values[i].size() + 1);
  }
  if (!TakeWord(rest, "T=")) return scan_.Fail(line.Number, "!SUBMENU needs T= last");

  // X, Y and H: a corner on the screen, a help row the builder can give.
  static constexpr std::int32_t Lowest[] = {1, 1, 0};
  static constexpr std::int32_t Highest[] = {SourceScreenWidth, SourceScreenHeight, MaxHelpRow};
  std::array<std::int32_t, FieldO> places{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!scan_.Number(line.Number, values[i], Fields[i], Lowest[i], Highest[i], places[i])) {
      return false;
    }
  }
  const std::string_view o = TrimSource(values[FieldO]);
  if (!SameWord(o, "V") && !SameWord(o, "H")) return scan_.Fail(line.Number, "O= needs V or H");
  std::size_t frame = 0, color = 0;
  if (!GivenSlot(line, values[FieldF], Fields[FieldF], frameGiven_,
                 "F= names no !FRAME given before", frame) ||
      !GivenSlot(line, values[FieldC], Fields[FieldC], colorsGiven_,
                 "C= names no !COLOR given before", color)) {
    return false;
  }
  WrapCounter counter;
  counter.Add(std::string_view("!SUBMENU").size() + lineLength - rest.size());
  const std::string_view title =
      scan_.WrappedText(rest, counter, [](std::string_view next) { return next.starts_with('!'); });

  if (!menu_) {
    menu_ = CreateMenu({}, nullptr);
    if (MemoryFailed(line.Number)) return false;
  }
  AddSubmenu(static_cast<std::uint8_t>(places[FieldX]), static_cast<std::uint8_t>(places[FieldY]),
             static_cast<std::uint8_t>(places[FieldH]),
             SameWord(o, "H") ? Orientation::Horizontal : Orientation::Vertical, frames_[frame],
             colors_[color], UnquoteSourceText(title, room_));
  if (MemoryFailed(line.Number)) return false;
  if (depth_ > 0) levels_[depth_ - 1].ItemHasChild = true;
  levels_[depth_++] = Level{.StartLine = line.Number};
  return true;
}

bool SourceParser::ModeLines(const SourceLine& line, std::string_view rest) {
  Level& level = levels_[depth_ - 1];
  if (level.HasMode) return scan_.Fail(line.Number, "a second !MODE in one !SUBMENU");
  bool explode = false, shadow = false, noise = false;
  if (!TakeWord(rest, ";EXPLODE=") || !ParseSourceFlag(rest, explode)) {
    return scan_.Fail(line.Number, "!MODE needs ;EXPLODE= and TRUE or FALSE");
  }
  if (!scan_.FlagField("SHADOW=", shadow) || !scan_.FlagField("NOISE=", noise)) return false;
  SubmenuWindow& window = menu_->Active->Window;
  window.Explode = explode;
  window.Noise = noise;
  level.Shadow = shadow;
  level.HasMode = true;
  return true;
}

bool SourceParser::SizeLine(const SourceLine& line, std::string_view rest, bool width) {
  const std::string_view keyword = width ? "!WIDTH" : "!HEIGHT";
  int& size = width ? levels_[depth_ - 1].Width : levels_[depth_ - 1].Height;
  if (size != 0) {
    return scan_.Fail(line.Number, "a second " + std::string(keyword) + " in one !SUBMENU");
  }
  std::int32_t value = 0;
  const std::string range =
      std::string(keyword) + " needs ; and a number from 1 to " + std::to_string(MaxBoxSize);
  if (!TakeWord(rest, ";")) return scan_.Fail(line.Number, range);
  if (!scan_.Number(line.Number, rest, keyword, 1, MaxBoxSize, value, range)) return false;
  size = static_cast<int>(value);
  return true;
}

// The generator's own layout of an item block after its !ITEM line (the line ahead), read in
// one pass; false, with nothing taken, for anything else, which the general path reads (and
// refuses, if it must).
bool SourceParser::GeneratedItem(std::string_view name, ItemFields& item) {
  static constexpr SourcePiece Pieces[ItemBlock::FieldCount] = {DisplayPiece, SelectPiece, KeyPiece,
                                                                HelpPiece};
  ItemBlock block;
  // An empty name may be wrapped to the next line.
  if (name.empty() || !scan_.FindItemBlock(Pieces, block, lineViews_)) return false;
  item.Name = block.AheadQuoted ? UnquoteSourceText(name, room_) : name;
  item.NameLength = NameLengthOf(item.Name);
  item.Position = block.Numbers[0];
  item.SelectPos = block.Numbers[1];
  item.Key = block.Numbers[2];
  if (item.Position < 1 || item.Position > MaxByteField || item.SelectPos < 0 ||
      item.SelectPos > item.NameLength) {
    return false;
  }
  item.Help = block.TextQuoted ? UnquoteSourceText(block.Text, secondRoom_) : block.Text;
  scan_.TakeItemBlock(block);
  return true;
}

bool SourceParser::GeneralItem(std::string_view name, ItemFields& item) {
  WrapCounter counter;
  counter.Add(ItemNamePiece.size());
  name = scan_.WrappedText(name, counter, [](std::string_view next) {
    return StartsWithWord(next, DisplayPiece.Label);
  });
  counter.Add(name.size());
  item.Name = UnquoteSourceText(name, room_);
  item.NameLength = NameLengthOf(item.Name);
  if (!scan_.NumberField(DisplayPiece, 1, MaxByteField, counter, item.Position) ||
      !scan_.NumberField(SelectPiece, 0, item.NameLength, counter, item.SelectPos) ||
      !scan_.NumberField(KeyPiece, INT32_MIN, INT32_MAX, counter, item.Key)) {
    return false;
  }
  SourceLine helpLine;
  std::string_view help;
  if (!scan_.LabelLine(HelpPiece, helpLine, help)) return false;
  counter.Add(HelpPiece.Text.size());
  help = scan_.WrappedText(help, counter,
                           [](std::string_view next) { return StartsWithWord(next, "!DOS"); });
  item.Help = UnquoteSourceText(help, secondRoom_);
  SourceLine dosLine;
  return scan_.DosLine(dosLine, HelpPiece.Label) && scan_.CommandBlock(dosLine, lineViews_);
}

bool SourceParser::Item(const SourceLine& line, std::string_view rest) {
  if (!TakeWord(rest, ItemNamePiece.substr(std::string_view("!ITEM").size()))) {
    return scan_.Fail(line.Number, "!ITEM needs ;NAME=");
  }
  ItemFields item;
  return GeneralItem(rest, item) && AddItem(line, item);
}

// The item ahead, when the generator wrote it, from its !ITEM line on: `taken` says whether it
// was; false for a fault in an item taken.
bool SourceParser::NextGeneratedItem(bool& taken) {
  SourceLine line;
  std::string_view name;
  ItemFields item;
  taken = scan_.PeekLine(ItemNamePiece, line, name) && GeneratedItem(name, item);
  return !taken || AddItem(line, item);
}

bool SourceParser::AddItem(const SourceLine& line, const ItemFields& item) {
  if (!OnScreen(line.Number, "the item",
                ItemExtent(*menu_->Active, item.Position, item.NameLength))) {
    return false;
  }
  if (!commands_.Add(item.Key, lineViews_)) {
    return scan_.Fail(line.Number,
                      "KEY=" + std::to_string(item.Key) + " again with other DOS commands");
  }
  // An item added leaves no error to look for.
  if (AddMenuItemUnclamped(item.Name, static_cast<std::uint8_t>(item.Position),
                           static_cast<std::uint8_t>(item.SelectPos), item.Key,
                           item.Help) == nullptr &&
      MemoryFailed(line.Number)) {
    return false;
  }
  levels_[depth_ - 1].HasItem = true;
  levels_[depth_ - 1].ItemHasChild = false;
  return true;
}

// The box grows to the width and height given only now, and is clamped once with the shadow
// the submenu ends with, as a library read does.
bool SourceParser::SubmenuEnd(const SourceLine& line, std::string_view rest) {
  if (!TrimSource(rest).empty()) {
    return scan_.Fail(line.Number, "nothing may follow !POP on its line");
  }
  const Level& level = levels_[depth_ - 1];
  Submenu& submenu = *menu_->Active;
  submenu.Window.Shadow = level.Shadow;
  // What the file asks for is judged before the clamp. The box grew for each item as it came,
  // from its empty extent clamped when it was made: with that extent again it is what the items
  // need, without a walk over them.
  const Extent empty = EmptyExtent(submenu);
  const Extent needed = {std::max(empty.Right, submenu.Right),
                         std::max(empty.Bottom, submenu.Bottom)};
  const Extent box = {ToByte(std::max<int>(needed.Right, submenu.Left + level.Width - 1)),
                      ToByte(std::max<int>(needed.Bottom, submenu.Top + level.Height - 1))};
  if (!OnScreen(level.StartLine, "the box", box)) return false;
  SetLowerRight(submenu, std::max<int>(submenu.Right, submenu.Left + level.Width - 1),
                std::max<int>(submenu.Bottom, submenu.Top + level.Height - 1));
  ClampSubmenu(submenu);
  // Nothing is added to it after its !POP, so its current item goes back to its first now.
  submenu.CurrentItem = submenu.FirstItem.get();
  EndSubmenu();
  if (--depth_ == 0) rootEnded_ = true;
  return true;
}

bool SourceParser::OffScreen(std::int32_t line, std::string_view what, Extent extent, int shadow) {
  const int right = SourceScreenWidth - 2 * shadow;
  const int bottom = SourceScreenHeight - shadow;
  const bool across = extent.Right > right;
  std::string message(what);
  message.append(" runs off the screen at ")
      .append(across ? "column " : "row ")
      .append(std::to_string(across ? extent.Right : extent.Bottom))
      .append(" (a box may reach ")
      .append(across ? "column " : "row ")
      .append(std::to_string(across ? right : bottom))
      .append(shadow != 0 ? " with its shadow)" : ")");
  return scan_.Fail(line, message);
}

bool SourceParser::Placed(const SourceLine& line, const Keyword& keyword) {
  switch (keyword.Where) {
    case Place::BeforeSubmenus:
      if (menu_ || rootEnded_) {
        return scan_.Fail(line.Number, std::string(keyword.Word) + " after the first !SUBMENU");
      }
      return true;
    case Place::InSubmenu:
      if (depth_ == 0) {
        return scan_.Fail(line.Number, std::string(keyword.Word) + " outside a !SUBMENU");
      }
      return true;
    case Place::Nowhere:
      return scan_.Fail(line.Number, keyword.Stray);
    case Place::Anywhere:
      break;
  }
  return true;
}

bool SourceParser::Statement(const SourceLine& line) {
  const std::string_view text = line.Statement;
  if (text.empty() || text[0] != '!') {
    return scan_.Fail(line.Number, "expected a statement starting with !");
  }
  // Most statements are items as the generator writes them: known without the table's search.
  constexpr std::string_view ItemKeyword = "!ITEM";
  if (depth_ > 0 && text.starts_with(ItemKeyword) && text.size() > ItemKeyword.size() &&
      text[ItemKeyword.size()] == ';') {
    return Item(line, text.substr(ItemKeyword.size()));
  }
  const std::size_t end = KeywordLength(text);
  const std::string_view word = text.substr(0, end);
  for (const Keyword& keyword : Keywords) {
    if (!SameWord(word, keyword.Word)) continue;
    if (!Placed(line, keyword)) return false;
    return (this->*keyword.Read)(line, text.substr(end));
  }
  std::string upper(word);
  for (char& ch : upper) ch = AsciiUpper(ch);
  return scan_.Fail(line.Number, "unknown statement " + upper);
}

bool SourceParser::Parse(MenuSource& source) {
  if (MenuErrorPending()) return scan_.Fail(1, "the menu engine holds an error from before");
  SourceLine line;
  for (;;) {
    bool taken = false;
    if (OnePassItems && depth_ > 0 && !NextGeneratedItem(taken)) return false;
    if (taken) continue;
    if (!scan_.NextStatement(line)) break;
    if (!Statement(line)) return false;
  }
  if (depth_ > 0) return scan_.Fail(levels_[depth_ - 1].StartLine, "!SUBMENU without its !POP");
  if (!rootEnded_) return scan_.FailAtEnd("no !SUBMENU in the file");
  source.Menu = std::move(menu_);
  source.Commands = std::move(commands_);
  return true;
}

}  // namespace

bool ReadMenuSource(std::string_view text, std::string_view fileName, MenuSource& source,
                    std::string& error) {
  source = MenuSource();
  text = SourceTextBeforeEnd(text);
  std::string converted;  // the text in code page 437, when the file is UTF-8
  if (!SourceTextAsCp437(text, converted, fileName, error)) return false;
  SourceParser parser(text, fileName);
  if (parser.Parse(source)) return true;
  error = std::move(parser.Error());
  return false;
}

bool HasOwnCommands(const CommandLines& lines) {
  if (lines.size() != std::size(NoCommandLines)) return !lines.empty();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!SameWord(TrimSourceRight(lines[i]), NoCommandLines[i])) return true;
  }
  return false;
}

}  // namespace menu
