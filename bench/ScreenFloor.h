// The fewest bytes that draw a screen, found the same way for every program: the bytes a
// program sent are replayed through a terminal emulator (libvterm, xterm-like, 80 x 25), and
// the cells it ends with are encoded again by a greedy encoder with xterm's sequences: the
// cheapest cursor move to each changed cell (a jump, a move along the row, a carriage return
// and line feed, or the cells between written again), of the attributes only what changes
// (or a reset, if shorter), and erases (to the end of the row, or of a run) for blanks. A
// whole screen starts from a clear in its most common background; a change starts from the
// screen, the attributes and the cursor the program left.
#pragma once

#include <vterm.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace bench {

struct ShownPen {
  int Fore = -1, Back = -1;  // colour index; -1 the terminal's own
  bool Bold = false, Underline = false, Blink = false, Reverse = false;
  bool operator==(const ShownPen&) const = default;
};

struct ShownCell {
  std::uint32_t Char = ' ';
  ShownPen Pen;
  bool operator==(const ShownCell&) const = default;
};

struct ShownScreen {
  int Columns = 0, Rows = 0;
  std::vector<ShownCell> Cells;
  ShownPen Pen;
  int CursorColumn = 0, CursorRow = 0;  // 0-based
  const ShownCell& At(int column, int row) const {
    return Cells[static_cast<std::size_t>(row * Columns + column)];
  }
};

// A terminal emulator fed with what a program sends.
class Replay {
 public:
  explicit Replay(int columns = 80, int rows = 25)
      : columns_(columns), rows_(rows), vterm_(vterm_new(rows, columns), vterm_free) {
    vterm_set_utf8(vterm_.get(), 1);
    screen_ = vterm_obtain_screen(vterm_.get());
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
  }
  void Feed(std::string_view bytes) { vterm_input_write(vterm_.get(), bytes.data(), bytes.size()); }

  ShownScreen Snapshot() const {
    ShownScreen shown{columns_, rows_, {}, {}, 0, 0};
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        ShownCell into;
        into.Char = cell.chars[0] == 0 ? ' ' : cell.chars[0];
        into.Pen = {ColourOf(cell.fg),         ColourOf(cell.bg),     cell.attrs.bold != 0,
                    cell.attrs.underline != 0, cell.attrs.blink != 0, cell.attrs.reverse != 0};
        shown.Cells.push_back(into);
      }
    }
    VTermState* state = vterm_obtain_state(vterm_.get());
    VTermValue value{};
    auto flag = [&](VTermAttr attr) {
      return vterm_state_get_penattr(state, attr, &value) != 0 && value.boolean != 0;
    };
    auto colour = [&](VTermAttr attr) {
      vterm_state_get_penattr(state, attr, &value);
      return ColourOf(value.color);
    };
    shown.Pen = {colour(VTERM_ATTR_FOREGROUND), colour(VTERM_ATTR_BACKGROUND),
                 flag(VTERM_ATTR_BOLD),         flag(VTERM_ATTR_UNDERLINE),
                 flag(VTERM_ATTR_BLINK),        flag(VTERM_ATTR_REVERSE)};
    VTermPos cursor{};
    vterm_state_get_cursorpos(state, &cursor);
    shown.CursorColumn = cursor.col;
    shown.CursorRow = cursor.row;
    return shown;
  }

 private:
  static int ColourOf(const VTermColor& colour) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return 256 + (colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue);
  }

  int columns_, rows_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> vterm_;
  VTermScreen* screen_ = nullptr;
};

namespace floor_detail {

inline std::size_t Digits(int number) {
  return std::to_string(number).size();
}

inline std::size_t Utf8Length(std::uint32_t ch) {
  return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
}

inline bool Blank(const ShownCell& cell) {
  return cell.Char == ' ' && !cell.Pen.Reverse && !cell.Pen.Underline;
}

// What the terminal shows alike: blanks differ only in their background.
inline bool LooksSame(const ShownCell& a, const ShownCell& b) {
  if (Blank(a) && Blank(b)) return a.Pen.Back == b.Pen.Back;
  return a == b;
}

inline std::size_t ColourLength(int colour, bool back) {
  if (colour < 0 || colour < 8) return 2;  // 39/49, 3n/4n
  if (colour < 16) return back ? 3 : 2;    // 10n, 9n
  if (colour < 256) return 5 + Digits(colour);
  return 19;  // 38;2;r;g;b at its longest
}

// "\e[" parameters joined by ";" "m"; zero when nothing changes.
inline std::size_t SgrLength(const std::vector<std::size_t>& parameters) {
  if (parameters.empty()) return 0;
  std::size_t length = 3 + parameters.size() - 1;
  for (std::size_t parameter : parameters) length += parameter;
  return length;
}

inline std::size_t PenChange(const ShownPen& from, bool known, const ShownPen& to) {
  std::vector<std::size_t> reset = {1};  // "0"
  if (to.Bold) reset.push_back(1);
  if (to.Underline) reset.push_back(1);
  if (to.Blink) reset.push_back(1);
  if (to.Reverse) reset.push_back(1);
  if (to.Fore >= 0) reset.push_back(ColourLength(to.Fore, false));
  if (to.Back >= 0) reset.push_back(ColourLength(to.Back, true));
  if (!known) return SgrLength(reset);
  if (from == to) return 0;
  std::vector<std::size_t> step;
  for (auto [was, is] : {std::pair{from.Bold, to.Bold},
                         {from.Underline, to.Underline},
                         {from.Blink, to.Blink},
                         {from.Reverse, to.Reverse}}) {
    if (was != is) step.push_back(is ? 1 : 2);
  }
  if (from.Fore != to.Fore) step.push_back(ColourLength(to.Fore, false));
  if (from.Back != to.Back) step.push_back(ColourLength(to.Back, true));
  return std::min(SgrLength(step), SgrLength(reset));
}

class Encoder {
 public:
  Encoder(const ShownScreen& target, std::vector<ShownCell> shown, ShownPen pen, bool penKnown,
          int column, int row)
      : target_(target),
        shown_(std::move(shown)),
        pen_(pen),
        penKnown_(penKnown),
        column_(column),
        row_(row) {}

  std::size_t Encode() {
    for (int row = 0; row < target_.Rows; ++row) {
      for (int column = 0; column < target_.Columns;) {
        if (LooksSame(Shown(column, row), target_.At(column, row))) {
          ++column;
        } else {
          column = Draw(column, row);
        }
      }
    }
    return bytes_;
  }

 private:
  ShownCell& Shown(int column, int row) {
    return shown_[static_cast<std::size_t>(row * target_.Columns + column)];
  }

  // The cells from `column` on written again in the present pen, if they show in it.
  std::size_t Rewrite(int from, int to, int row) {
    std::size_t length = 0;
    for (int column = from; column < to; ++column) {
      const ShownCell& cell = Shown(column, row);
      ShownCell drawn{cell.Char, pen_};
      if (!penKnown_ || !LooksSame(cell, drawn)) return SIZE_MAX;
      length += Utf8Length(cell.Char);
    }
    return length;
  }

  std::size_t Along(int from, int to, int row) {
    if (to == from) return 0;
    std::size_t best = 3 + Digits(to + 1);  // column absolute
    if (to > from) {
      const std::size_t forward = to - from == 1 ? 3 : 3 + Digits(to - from);
      best = std::min({best, forward, Rewrite(from, to, row)});
    }
    if (to < from) best = std::min(best, 1 + Along(0, to, row));  // carriage return
    return best;
  }

  std::size_t Move(int column, int row) {
    std::size_t best = row == 0 && column == 0 ? 3 : 4 + Digits(row + 1) + Digits(column + 1);
    if (row_ < 0) return best;
    if (column_ >= 0 && row == row_) best = std::min(best, Along(column_, column, row));
    // A return (and a line feed) also from the wait to wrap at the last column.
    if (row == row_) best = std::min(best, 1 + Along(0, column, row));
    if (row == row_ + 1) best = std::min(best, 2 + Along(0, column, row));
    return best;
  }

  void MoveTo(int column, int row) {
    bytes_ += Move(column, row);
    column_ = column;
    row_ = row;
  }

  void UsePen(const ShownPen& pen) {
    bytes_ += PenChange(pen_, penKnown_, pen);
    pen_ = pen;
    penKnown_ = true;
  }

  int Draw(int column, int row) {
    const ShownCell& want = target_.At(column, row);
    if (Blank(want)) {
      int end = column;
      while (end < target_.Columns && Blank(target_.At(end, row)) &&
             target_.At(end, row).Pen.Back == want.Pen.Back) {
        ++end;
      }
      const auto run = static_cast<std::size_t>(end - column);
      const bool toEnd = end == target_.Columns;
      const std::size_t erase = toEnd ? 3 : 3 + Digits(end - column) + 3 + Digits(end - column);
      if (erase < run) {
        MoveTo(column, row);
        ShownPen pen = penKnown_ ? pen_ : ShownPen{};
        pen.Back = want.Pen.Back;
        pen.Reverse = pen.Underline = false;
        UsePen(pen);
        bytes_ += toEnd ? 3 : 3 + Digits(end - column);
        for (int at = column; at < end; ++at) Shown(at, row) = want;
        return end;
      }
    }
    MoveTo(column, row);
    UsePen(want.Pen);
    bytes_ += Utf8Length(want.Char);
    Shown(column, row) = want;
    ++column_;
    if (column_ == target_.Columns) column_ = -1;
    return column + 1;
  }

  const ShownScreen& target_;
  std::vector<ShownCell> shown_;
  ShownPen pen_;
  bool penKnown_;
  int column_, row_;  // -1: not known; a known row without a column waits to wrap
  std::size_t bytes_ = 0;
};

}  // namespace floor_detail

// The least that draws `after` on a terminal in an unknown state: a clear in its most common
// background first.
inline std::size_t WholeScreenFloor(const ShownScreen& after) {
  std::map<int, int> backs;
  for (const ShownCell& cell : after.Cells) {
    if (floor_detail::Blank(cell)) ++backs[cell.Pen.Back];
  }
  int back = -1;
  int most = 0;
  for (auto [colour, count] : backs) {
    if (count > most) std::tie(back, most) = std::pair{colour, count};
  }
  ShownPen pen;
  pen.Back = back;
  const std::size_t clear = floor_detail::PenChange({}, false, pen) + 4;  // "\e[2J"
  floor_detail::Encoder encoder(after, std::vector<ShownCell>(after.Cells.size(), {' ', pen}), pen,
                                true, -1, 0);
  return clear + encoder.Encode();
}

// The least that turns `before` (as the program left it) into `after`.
inline std::size_t ChangeFloor(const ShownScreen& before, const ShownScreen& after) {
  floor_detail::Encoder encoder(after, before.Cells, before.Pen, true, before.CursorColumn,
                                before.CursorRow);
  return encoder.Encode();
}

}  // namespace bench
