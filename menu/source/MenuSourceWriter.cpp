// The menu is walked twice, once for the style tables and once for the text, and the text
// goes out through one buffer.
#include "menu/source/MenuSourceWriter.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "menu/SubmenuGeometry.h"
#include "menu/SubmenuWalk.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosStream.h"

namespace menu {
namespace {

// Written out as two bytes instead of left to the output, so a file and a string built from the
// same menu get the same line ends.
constexpr std::string_view LineEnd = "\r\n";

// The number is the table index plus one, so a style in slot 0 gets 1, and 0 is left to mean "not
// in the table". The loop is bounded by Limit as well as count, because NoteStyle lets the count
// run past the end of the table.
template <typename Style, std::size_t Limit>
std::size_t StyleNumber(const std::array<Style, Limit>& table, std::size_t count,
                        const Style& style) {
  for (std::size_t i = 0; i < count && i < Limit; ++i) {
    if (table[i] == style) return i + 1;
  }
  return 0;
}

// Equal styles share one entry. Once the table is full a new style is not stored but still
// counted: with a Limit of 8 and a ninth style, count becomes 9. A style left out this way is
// counted again each time it comes up, so a count above Limit shows only that the table
// overflowed, not how many styles there are.
template <typename Style, std::size_t Limit>
void NoteStyle(std::array<Style, Limit>& table, std::size_t& count, const Style& style) {
  if (StyleNumber(table, count, style) != 0) return;
  if (count < Limit) table[count] = style;
  ++count;
}

// A number's digits where they were made: no copy, no room cleared first.
class Decimal {
 public:
  explicit Decimal(std::int64_t value)
      : end_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr) {}
  std::string_view View() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

 private:
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars always has
  // room and its error code needs no check.
  char digits_[24];
  // Points into this object's own digits_, so a copied Decimal would refer to the other object's
  // array. A View likewise lasts only as long as its Decimal, which for a temporary means to the
  // end of the full expression.
  const char* end_;
};

std::string_view Flag(bool value) {
  return value ? "TRUE" : "FALSE";
}

// The text with the wrapping counter, gathered in blocks so that the output is called once a
// block rather than once a piece.
class SourceWriter {
 public:
  explicit SourceWriter(SourceOutput& out) : out_(out) {}

  void StartGroup() { counter_.StartGroup(); }
  // A piece that wraps.
  void Piece(std::string_view piece) {
    // The counter is asked before the piece is added, so a break falls in front of a piece and
    // never inside it. The line end and indent go through Raw and are not added to the counter
    // here.
    if (counter_.Wraps(piece.size())) {
      Raw(LineEnd);
      Raw(ContinuationIndent);
    }
    counter_.Add(piece.size());
    Raw(piece);
  }
  void Piece(std::int64_t value) { Piece(Decimal(value).View()); }
  // The whole quoted text is one piece, so it moves to the next line undivided.
  void Quoted(std::string_view text) { Piece(QuoteSourceText(text, room_)); }
  // The counter is not touched, so the count carries on over the lines of a group until the next
  // StartGroup.
  void EndLine() { Raw(LineEnd); }
  // A whole line that never wraps and leaves the counter alone.
  void Line(std::string_view text) {
    Raw(text);
    Raw(LineEnd);
  }
  void Raw(std::string_view text) {
    if (text.empty()) return;  // an empty text may come without its bytes
    // used_ never exceeds the block size, so the subtraction cannot wrap. With 4000 bytes held, a
    // text of 100 does not fit in the remaining 96: the block goes out first and the text starts
    // the next one.
    if (text.size() > sizeof block_ - used_) {
      Flush();
      // A text larger than the whole block goes straight to the output. The Flush before it keeps
      // the bytes in order.
      if (text.size() > sizeof block_) {
        out_.Write(text);
        return;
      }
    }
    std::memcpy(block_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  // May pass on an empty block, for instance when an oversized text comes first, so an output must
  // accept zero bytes. No destructor does this: what is still held is lost unless Flush is called
  // at the end.
  void Flush() {
    out_.Write({block_, used_});
    used_ = 0;
  }

 private:
  SourceOutput& out_;
  WrapCounter counter_;
  SourceText room_;
  std::size_t used_ = 0;
  char block_[4096];
};

void WriteColors(SourceWriter& text, std::size_t number, const MenuColors& colors) {
  // The order must match the slot numbers ColorSlot takes. Slot 0 shares its line with the table
  // number, so table 2 with a 7 in that slot begins "!COLOR2;FRAME=7".
  static constexpr std::string_view Labels[] = {
      "!COLOR",          "        HEADER=", "        BODY=",    "        SELECT=",
      "        HILITE=", "        HELP=",   "        DISABLE=", "        SHADOW="};
  for (int i = 0; i < 8; ++i) {
    text.Raw(Labels[i]);
    if (i == 0) {
      text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
      text.Raw(";FRAME=");
    }
    text.Line(Decimal(ColorSlot(colors, i)).View());
  }
  text.Raw("!ENDCOLOR");
  text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
  text.Line(";");
}

void WriteFrame(SourceWriter& text, std::size_t number, const FrameChars& frame) {
  text.Raw("!FRAME");
  text.Raw(Decimal(static_cast<std::int64_t>(number)).View());
  text.Raw(";");
  // Only a frame made up wholly of 0xFF becomes the word NoFrame; one with a single other value is
  // written as its six raw bytes.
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

// The item's command lines after five blanks, each cut to 80 characters; an item without
// them gets the two lines that run nothing.
void WriteCommands(SourceWriter& text, SourceCommandLines& commands, ItemKey key) {
  // Find also selects the item that Count and Line answer for, so it must come before them.
  if (!commands.Find(key)) {
    for (std::string_view line : NoCommandLines) {
      text.Raw(CommandIndent);
      text.Line(line);
    }
    return;
  }
  // An item that was found but holds no lines gets one line of bare indent, which keeps it
  // distinct from an item that was not found.
  if (commands.Count() == 0) text.Line(CommandIndent);
  for (std::size_t i = 0; i < commands.Count(); ++i) {
    text.Raw(CommandIndent);
    text.Line(commands.Line(i).substr(0, MaxCommandLength));
  }
}

// What the sections are written with.
struct SourceContext {
  SourceWriter& Text;
  const SourceStyles& Styles;
  SourceCommandLines& Commands;
};

// Declared ahead because items and submenus write each other; the recursion goes as deep as the
// menu is nested.
void WriteSubmenu(const SourceContext& context, const Submenu& submenu);

void WriteItem(const SourceContext& context, const MenuItem& item) {
  SourceWriter& text = context.Text;
  text.StartGroup();
  text.Piece("!ITEM;NAME=");
  text.Quoted(item.Name.View());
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
  text.Quoted(item.Help.View());
  text.EndLine();
  text.Line(DosStart);
  WriteCommands(text, context.Commands, item.Key);
  text.Line(DosEnd);
  // The child's section stands directly after its item and ends with its own !POP before the next
  // sibling is written.
  if (item.Child) WriteSubmenu(context, *item.Child);
}

void WriteSubmenu(const SourceContext& context, const Submenu& submenu) {
  SourceWriter& text = context.Text;
  const SourceStyles& styles = context.Styles;
  text.StartGroup();
  text.Piece("!SUBMENU;X=");
  text.Piece(submenu.Left);
  text.Piece(",Y=");
  text.Piece(submenu.Top);
  text.Piece(",H=");
  text.Piece(submenu.HelpRow);
  text.Piece(",O=");
  text.Piece(submenu.Orientation == Orientation::Horizontal ? "H" : "V");
  text.Piece(",F=");
  // The tables must have been collected from this same menu; a style missing from them would be
  // written as 0.
  text.Piece(
      static_cast<std::int64_t>(StyleNumber(styles.Frames, styles.FrameCount, submenu.Frame)));
  text.Piece(",C=");
  text.Piece(
      static_cast<std::int64_t>(StyleNumber(styles.Colors, styles.ColorCount, submenu.Colors)));
  text.Piece(",T=");
  text.Quoted(submenu.Header.View());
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

  const Extent needed = NeededExtent(submenu);
  // A size line appears only when the window reaches beyond what its contents need, and it gives
  // the full width, not the surplus.
  if (submenu.Right > needed.Right) {
    text.Raw("!WIDTH;");
    text.Line(Decimal(SubmenuRect(submenu).Width()).View());
  }
  if (submenu.Bottom > needed.Bottom) {
    text.Raw("!HEIGHT;");
    text.Line(Decimal(SubmenuRect(submenu).Height()).View());
  }
  for (const MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    WriteItem(context, *x);
  }
  text.Line("!POP");
}

}  // namespace

// Numbers follow the order of first appearance in the walk, separately for frames and colours.
SourceStyles CollectSourceStyles(const Submenu& top) {
  SourceStyles styles;
  ForEachSubmenu(&top, [&styles](const Submenu& submenu) {
    NoteStyle(styles.Frames, styles.FrameCount, submenu.Frame);
    NoteStyle(styles.Colors, styles.ColorCount, submenu.Colors);
  });
  return styles;
}

bool HeldCommandLines::Find(ItemKey key) {
  const std::optional<CommandLines> found = commands_.Find(key);
  // A miss empties found_, so the lines of the item looked up before cannot be taken for this
  // one's.
  found_ = found.value_or(CommandLines());
  return found.has_value();
}

// Both counts must lie within their tables, since the loops index up to them unchecked; the caller
// tests Fit() beforehand. The tables come out with the same one-based numbers that the submenus
// refer to.
void WriteMenuSourceText(const Submenu& top, const SourceStyles& styles,
                         SourceCommandLines& commands, SourceOutput& out) {
  SourceWriter text(out);
  for (std::size_t i = 0; i < styles.ColorCount; ++i) WriteColors(text, i + 1, styles.Colors[i]);
  for (std::size_t i = 0; i < styles.FrameCount; ++i) WriteFrame(text, i + 1, styles.Frames[i]);
  WriteSubmenu({text, styles, commands}, top);
  text.Flush();
}

SourceResult WriteMenuSource(const Submenu& top, const SourceStyles& styles,
                             SourceCommandLines& commands, std::string_view path) {
  // The text through one buffer on the file.
  class FileOutput final : public SourceOutput {
   public:
    // Write has no result to hand back, so success is judged from Finish below.
    void Write(std::string_view bytes) override { stream.WriteBytes(bytes.data(), bytes.size()); }
    ui::DosStreamWriter stream;
  };
  ui::DosHandle file = ui::NoDosHandle;
  if (ui::DosCreateFile(path, file) != ui::DosError::None) return SourceResult::CreateFailed;
  FileOutput out;
  bool written = out.stream.Start(file);
  if (written) {
    WriteMenuSourceText(top, styles, commands, out);
    // The stream is finished before the file is committed, and a failed Finish skips the commit.
    written = out.stream.Finish() && ui::DosCommitFile(file) == ui::DosError::None;
  }
  // Closing stands outside the chain above so that the handle is released even when starting or
  // writing failed. A failed close also makes the result WriteFailed.
  const bool closed = ui::DosClose(file) == ui::DosError::None;
  return written && closed ? SourceResult::Written : SourceResult::WriteFailed;
}

bool MenuSourceText(const MenuSource& source, std::string& text) {
  class StringOutput final : public SourceOutput {
   public:
    explicit StringOutput(std::string& text) : text_(text) {}
    void Write(std::string_view bytes) override { text_.append(bytes); }

   private:
    std::string& text_;
  };
  // Cleared before the checks, so a false return leaves an empty text and not the caller's old
  // one.
  text.clear();
  if (!source.Menu || !source.Menu->Root) return false;
  const SourceStyles styles = CollectSourceStyles(*source.Menu->Root);
  if (!styles.Fit()) return false;
  HeldCommandLines commands(source.Commands);
  StringOutput out(text);
  WriteMenuSourceText(*source.Menu->Root, styles, commands, out);
  return true;
}

}  // namespace menu
