// Long statements wrap: a piece that would end past column 124 starts a new line after a
// two-space indent. The column counter is set to 0 only where a statement group starts
// ("!SUBMENU", "!MODE", "!ITEM"), so line ends inside a group do not reset it and a wrap can
// fall on a later line of the group; the runtime reads the file that way.
#include "builder/files/SourceGenerator.h"

#include <charconv>
#include <cstdint>

#include "builder/shell/DosCommandFile.h"
#include "menu/LibraryStream.h"
#include "menu/SubmenuGeometry.h"
#include "menu/SubmenuWalk.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosTextFile.h"
#include "ui/memory/FixedText.h"
#include "ui/screen/Cp437.h"

namespace builder {
namespace {

constexpr std::size_t WrapColumn = 124;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ContinuationIndent = "  ";
constexpr std::size_t MaxTextLength = 255;
constexpr std::size_t MaxCommandLength = 80;

template <typename Style, std::size_t Limit>
std::size_t StyleNumber(const std::array<Style, Limit>& table, std::size_t count,
                        const Style& style) {
  for (std::size_t i = 0; i < count && i < Limit; ++i) {
    if (table[i] == style) return i + 1;
  }
  return 0;
}

template <typename Style, std::size_t Limit>
void NoteStyle(std::array<Style, Limit>& table, std::size_t& count, const Style& style) {
  if (StyleNumber(table, count, style) != 0) return;
  if (count < Limit) table[count] = style;
  ++count;
}

using Number = ui::FixedText<16>;

Number Decimal(std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return Number(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Every apostrophe doubled, the whole cut to 255 characters.
class Quoted {
 public:
  explicit Quoted(std::string_view text) {
    for (char ch : text) {
      if (length_ == MaxTextLength) break;
      chars_[length_++] = ch;
      if (ch == '\'' && length_ < MaxTextLength) chars_[length_++] = ch;
    }
  }
  std::string_view View() const { return {chars_, length_}; }

 private:
  char chars_[MaxTextLength];
  std::size_t length_ = 0;
};

std::string_view Flag(bool value) {
  return value ? "TRUE" : "FALSE";
}

// The file's text through one buffer, with the wrapping counter.
class SourceText {
 public:
  bool Start(ui::DosHandle file) { return out_.Start(file); }
  bool Finish() { return out_.Finish(); }

  void StartGroup() { column_ = 0; }
  // A piece that wraps.
  void Piece(std::string_view piece) {
    if (column_ + piece.size() > WrapColumn) {
      Raw(LineEnd);
      Raw(ContinuationIndent);
      column_ = ContinuationIndent.size();
    }
    Raw(piece);
    column_ += piece.size();
  }
  void Piece(std::int64_t value) { Piece(Decimal(value).View()); }
  void EndLine() { Raw(LineEnd); }
  // A whole line that never wraps and leaves the counter alone.
  void Line(std::string_view text) {
    Raw(text);
    Raw(LineEnd);
  }
  void Raw(std::string_view text) { out_.WriteBytes(text.data(), text.size()); }

 private:
  menu::LibraryWriter out_;
  std::size_t column_ = 0;
};

void WriteColors(SourceText& text, std::size_t number, const menu::MenuColors& colors) {
  static constexpr std::string_view Labels[] = {
      "!COLOR",          "        HEADER=", "        BODY=",    "        SELECT=",
      "        HILITE=", "        HELP=",   "        DISABLE=", "        SHADOW="};
  for (int i = 0; i < 8; ++i) {
    text.Raw(Labels[i]);
    if (i == 0) {
      text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
      text.Raw(";FRAME=");
    }
    text.Line(Decimal(menu::ColorSlot(colors, i)).View());
  }
  text.Raw("!ENDCOLOR");
  text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
  text.Line(";");
}

void WriteFrame(SourceText& text, std::size_t number, const menu::FrameChars& frame) {
  text.Raw("!FRAME");
  text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
  text.Raw(";");
  bool none = true;
  for (std::uint8_t ch : frame) none = none && ch == 0xFF;
  if (none) {
    text.Line("NoFrame");
    return;
  }
  char bytes[6];
  for (std::size_t i = 0; i < 6; ++i) bytes[i] = static_cast<char>(frame[i]);
  text.Line(std::string_view(bytes, 6));
}

// Which command files the current directory holds, found by one listing: a name that no
// key gives is not looked for at all, so a menu of many items without command files does
// not search the directory once an item. Without a listing every file is tried.
class CommandFiles {
 public:
  void List() {
    listed_ = ui::DosListDir(".", [this](const ui::DosDirEntry& entry) {
                if (!entry.Directory) Note(entry.Name.View());
                return true;
              }) == ui::DosError::None;
  }
  bool MayExist(menu::ItemKey key) const {
    if (!listed_) return true;
    const int slot = SlotOf(DosCommandFileName(key).View().substr(Prefix.size()));
    return slot >= 0 && present_[static_cast<std::size_t>(slot)];
  }

 private:
  static constexpr std::string_view Prefix = "OMENUDOS.";
  // "0".."999" at 0..999, "-1".."-99" at 1001..1099: the extensions keys give, without
  // leading zeros; -1 for any other.
  static int SlotOf(std::string_view extension) {
    const bool negative = !extension.empty() && extension[0] == '-';
    const std::string_view digits = negative ? extension.substr(1) : extension;
    if (digits.empty() || (digits[0] == '0' && (digits.size() > 1 || negative))) return -1;
    int value = 0;
    for (char ch : digits) {
      if (ch < '0' || ch > '9') return -1;
      value = value * 10 + (ch - '0');
    }
    return negative ? 1000 + value : value;
  }
  void Note(std::string_view name) {
    if (name.size() <= Prefix.size() || name.size() > DosCommandNameLength) return;
    if (!ui::SameIgnoringCase(name.substr(0, Prefix.size()), Prefix)) return;
    const int slot = SlotOf(name.substr(Prefix.size()));
    if (slot >= 0) present_[static_cast<std::size_t>(slot)] = true;
  }

  std::array<bool, 1100> present_{};
  bool listed_ = false;
};

// The item's commands, each line cut to 80 characters after five blanks; a missing file
// gives the two lines the runtime would otherwise lack.
void WriteCommands(SourceText& text, const CommandFiles& files, menu::ItemKey key) {
  ui::DosTextLines lines;
  if (!files.MayExist(key) ||
      ui::DosReadTextFile(DosCommandFileName(key).View(), lines) != ui::DosError::None) {
    text.Line("     ECHO OFF");
    text.Line("     CLS");
    return;
  }
  if (lines.Count() == 0) text.Line("     ");
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    text.Raw("     ");
    text.Line(lines.Line(i).substr(0, MaxCommandLength));
  }
}

// What the sections are written with.
struct SourceContext {
  SourceText& Text;
  const SourceStyles& Styles;
  const CommandFiles& Files;
};

void WriteSubmenu(const SourceContext& context, const menu::Submenu& submenu);

void WriteItem(const SourceContext& context, const menu::MenuItem& item) {
  SourceText& text = context.Text;
  text.StartGroup();
  text.Piece("!ITEM;NAME=");
  text.Piece(Quoted(item.Name.View()).View());
  text.EndLine();
  text.Piece("      DISPLAY=");
  text.Piece(item.Position);
  text.EndLine();
  text.Piece("      SELECT=");
  text.Piece(item.SelectPos);
  text.EndLine();
  text.Piece("      KEY=");
  text.Piece(item.Key);
  text.EndLine();
  text.Piece("      HELP=");
  text.Piece(Quoted(item.Help.View()).View());
  text.EndLine();
  text.Line("!DOS;REM {Enter you DOS commands starting here} ");
  WriteCommands(text, context.Files, item.Key);
  text.Line("!ENDDOS   {Do not add any DOS commands on this line}");
  if (item.Child) WriteSubmenu(context, *item.Child);
}

void WriteSubmenu(const SourceContext& context, const menu::Submenu& submenu) {
  SourceText& text = context.Text;
  const SourceStyles& styles = context.Styles;
  text.StartGroup();
  text.Piece("!SUBMENU;X=");
  text.Piece(submenu.Left);
  text.Piece(",Y=");
  text.Piece(submenu.Top);
  text.Piece(",H=");
  text.Piece(submenu.HelpRow);
  text.Piece(",O=");
  text.Piece(submenu.Orientation == menu::Orientation::Horizontal ? "H" : "V");
  text.Piece(",F=");
  text.Piece(
      static_cast<std::int64_t>(StyleNumber(styles.Frames, styles.FrameCount, submenu.Frame)));
  text.Piece(",C=");
  text.Piece(
      static_cast<std::int64_t>(StyleNumber(styles.Colors, styles.ColorCount, submenu.Colors)));
  text.Piece(",T=");
  text.Piece(Quoted(submenu.Header.View()).View());
  text.EndLine();

  if (submenu.Window.Explode || submenu.Window.Shadow) {
    text.StartGroup();
    text.Piece("!MODE;EXPLODE=");
    text.Piece(Flag(submenu.Window.Explode));
    text.EndLine();
    text.Piece("      SHADOW=");
    text.Piece(Flag(submenu.Window.Shadow));
    text.EndLine();
    // The runtime makes no noise, whatever the flag says.
    text.Piece("      NOISE=FALSE");
    text.EndLine();
  }

  const menu::Extent needed = menu::NeededExtent(submenu);
  if (submenu.Right > needed.Right) {
    text.Raw("!WIDTH;");
    text.Line(Decimal(submenu.Right - submenu.Left + 1).View());
  }
  if (submenu.Bottom > needed.Bottom) {
    text.Raw("!HEIGHT;");
    text.Line(Decimal(submenu.Bottom - submenu.Top + 1).View());
  }
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    WriteItem(context, *x);
  }
  text.Line("!POP");
}

}  // namespace

SourceStyles CollectSourceStyles(const menu::Submenu& top) {
  SourceStyles styles;
  menu::ForEachSubmenu(&top, [&styles](const menu::Submenu& submenu) {
    NoteStyle(styles.Frames, styles.FrameCount, submenu.Frame);
    NoteStyle(styles.Colors, styles.ColorCount, submenu.Colors);
  });
  return styles;
}

SourceResult WriteMenuSource(const menu::Submenu& top, const SourceStyles& styles,
                             std::string_view path) {
  ui::DosHandle file = ui::NoDosHandle;
  if (ui::DosCreateFile(path, file) != ui::DosError::None) return SourceResult::CreateFailed;
  SourceText text;
  bool written = text.Start(file);
  if (written) {
    for (std::size_t i = 0; i < styles.ColorCount; ++i) WriteColors(text, i + 1, styles.Colors[i]);
    for (std::size_t i = 0; i < styles.FrameCount; ++i) WriteFrame(text, i + 1, styles.Frames[i]);
    CommandFiles files;
    files.List();
    WriteSubmenu({text, styles, files}, top);
    written = text.Finish() && ui::DosCommitFile(file) == ui::DosError::None;
  }
  const bool closed = ui::DosClose(file) == ui::DosError::None;
  return written && closed ? SourceResult::Written : SourceResult::WriteFailed;
}

}  // namespace builder
