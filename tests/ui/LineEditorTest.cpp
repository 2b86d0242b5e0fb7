// The one-line editor on the headless screen: editing keys, the field's look, sideways
// scrolling, the trim option and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/LineEditor.h"

namespace {

// Runs the one-line editor against scripted keys and checks the text it returns, or the screen it
// leaves behind. A script that ends the edit gives a result to compare; one that runs out of keys
// makes EditLine throw ScriptEnded, which leaves the field, its attributes and the cursor as they
// stood in the middle of the edit. The tests share one field at row 25: the six columns of the
// prompt put the text in columns 7 to 16, and the expected columns all follow from that.
class LineEditorTest : public ::testing::Test {
 protected:
  LineEditorTest() : console_(ui::InstallHeadless()) {
    field_.Row = 25;
    field_.Column = 1;
    field_.Prompt = "Name: ";
    field_.PromptAttr = 0x0E;
    field_.FieldAttr = 0x1F;
    field_.MaxLength = 20;
    field_.VisibleWidth = 10;
  }
  // Edits `initial` with the keys (Enter is added when the script does not end the edit).
  ui::LineEditResult Edit(std::string_view initial, std::initializer_list<ui::KeyWord> keys,
                          ui::KeyWord end = ui::KeyEnter) {
    console_.QueueKeys(keys);
    if (end != 0) console_.QueueKey(end);
    ui::LineEditResult result = ui::EditLine(field_, initial);
    // Keys left over mean that the edit ended before the script did, so a result that looks right
    // would not have come from the whole script.
    EXPECT_EQ(console_.EventsLeft(), 0u);
    return result;
  }
  // Copies the text into a string of its own, so that it may be taken from a temporary result, as
  // in Text(Edit(...)).
  static std::string Text(const ui::LineEditResult& result) {
    return std::string(result.Text.View());
  }
  // Where char is signed, a character above 0x7F would be negative without the cast.
  static ui::KeyWord Char(char ch) { return ui::KeyForChar(static_cast<std::uint8_t>(ch)); }

  ui::HeadlessConsole& console_;
  ui::LineField field_;
};

TEST_F(LineEditorTest, EditingKeys) {
  using namespace ui;
  struct Case {
    const char* What;
    const char* Initial;
    std::vector<KeyWord> Keys;
    const char* Expected;
  };
  // The cursor starts after the offered text, and blanks at the ends are trimmed on exit: "one two
  // " with word left goes back to the 't', takes the X there and comes out as "one Xtwo". In the
  // F1 case Esc closes only the help window, so the 'c' still replaces the offer.
  const Case cases[] = {
      {"a character first replaces the offered text", "ab", {Char('c'), Char('d')}, "cd"},
      {"so does a literal one", "ab", {CtrlKey('P'), CtrlKey('B')}, "\x02"},
      {"end first keeps it: typing appends", "ab", {KeyEnd, Char('c')}, "abc"},
      {"backspace first keeps it", "abx", {KeyBackspace, Char('c')}, "abc"},
      {"an unbound key or F1's window leave the offer",
       "ab",
       {CtrlKey('B'), KeyF(1), KeyEsc, Char('c')},
       "c"},
      {"left then type inserts", "ac", {KeyLeft, Char('b')}, "abc"},
      {"home then type", "bc", {KeyHome, Char('a')}, "abc"},
      {"end after home", "ab", {KeyHome, KeyEnd, Char('c')}, "abc"},
      {"backspace", "abxc", {KeyLeft, KeyBackspace}, "abc"},
      {"backspace at the start", "abc", {KeyHome, KeyBackspace}, "abc"},
      {"del", "abxc", {KeyHome, KeyRight, KeyRight, KeyDel}, "abc"},
      {"del at the end", "abc", {KeyDel}, "abc"},
      {"ins overwrites", "axc", {KeyHome, KeyRight, KeyIns, Char('b')}, "abc"},
      {"overwrite appends at the end", "ab", {KeyIns, Char('c')}, "abc"},
      {"ins twice inserts again", "ac", {KeyLeft, KeyIns, KeyIns, Char('b')}, "abc"},
      {"word left", "one two", {KeyCtrlLeft, Char('X')}, "one Xtwo"},
      {"word left over blanks", "one two  ", {KeyCtrlLeft, Char('X')}, "one Xtwo"},
      {"word right", "one two", {KeyHome, KeyCtrlRight, Char('X')}, "one Xtwo"},
      {"word right at the last word",
       "one two",
       {KeyHome, KeyCtrlRight, KeyCtrlRight, Char('X')},
       "one twoX"},
      {"ctrl-y clears", "abc", {CtrlKey('Y'), Char('z')}, "z"},
      {"right stops at the end", "ab", {KeyRight, KeyRight, Char('c')}, "abc"},
      {"left stops at the start", "bc", {KeyHome, KeyLeft, Char('a')}, "abc"},
      {"unbound control keys are ignored", "ab", {KeyEnd, CtrlKey('B'), KeyTab, Char('c')}, "abc"},
      {"ctrl-p takes a control character", "a", {KeyEnd, CtrlKey('P'), CtrlKey('B')}, "a\x02"},
  };
  for (const Case& c : cases) {
    // Queued one by one, since Edit takes an initializer list and the table holds vectors.
    for (KeyWord key : c.Keys) console_.QueueKey(key);
    console_.QueueKey(KeyEnter);
    ui::LineEditResult result = ui::EditLine(field_, c.Initial);
    EXPECT_FALSE(result.Escaped) << c.What;
    EXPECT_EQ(Text(result), c.Expected) << c.What;
  }
}

TEST_F(LineEditorTest, EscEscapes) {
  ui::LineEditResult result = Edit("abc", {Char('d')}, ui::KeyEsc);
  EXPECT_TRUE(result.Escaped);
}

TEST_F(LineEditorTest, TrimsBlanksOnlyWhileTheOptionIsOn) {
  // Only the blanks at the ends go; the one between the words stays.
  EXPECT_EQ(Text(Edit("  a b  ", {})), "a b");
  EXPECT_EQ(Text(Edit("   ", {})), "");
  ui::SetTrimBlanksOnExit(false);
  EXPECT_EQ(Text(Edit("  a b  ", {})), "  a b  ");
}

TEST_F(LineEditorTest, StopsAtTheMaximumLength) {
  field_.MaxLength = 5;
  // The 'e' fills the fifth place and the 'f' is read but dropped.
  EXPECT_EQ(Text(Edit("abcd", {ui::KeyEnd, Char('e'), Char('f')})), "abcde");
  EXPECT_EQ(Text(Edit("abcdef", {})), "abcde") << "a longer start is cut";
  // Overwriting still works in a full field, because the length does not grow: X takes the place
  // of 'a', Y that of 'b'.
  EXPECT_EQ(Text(Edit("abcde", {ui::KeyHome, ui::KeyIns, Char('X'), Char('Y')})), "XYcde");
}

TEST_F(LineEditorTest, ShowsPromptAndFieldInTheirAttributes) {
  // End keeps the offer, so that the text is shown in the field's own attribute and not in the
  // swapped one.
  console_.QueueKey(ui::KeyEnd);
  console_.QueueKey(ui::KeyForChar(0x10));  // Ctrl-P
  console_.QueueKey(ui::CtrlKey('A'));
  EXPECT_THROW(ui::EditLine(field_, "ab"), ui::ScriptEnded);
  // Six columns of prompt, ten of field and one beyond it. RowText takes the row first, CellAt the
  // column.
  EXPECT_EQ(ui::RowText(25, 1, 17), std::string("Name: ab\x01        "));
  EXPECT_EQ(ui::CellAt(1, 25).Attr, 0x0E);
  EXPECT_EQ(ui::CellAt(7, 25).Attr, 0x1F);
  EXPECT_EQ(ui::CellAt(9, 25).Attr, 0x1F) << "control characters in the field attribute";
  EXPECT_EQ(ui::CellAt(16, 25).Attr, 0x1F);
  EXPECT_EQ(ui::CellAt(17, 25).Attr, 0x07) << "the field is ten columns";
  // Three characters from column 7 on leave the cursor at 10.
  EXPECT_EQ(ui::GetCursor().Column, 10);
  EXPECT_FALSE(ui::GetCursor().Hidden);
}

// Until a key decides, an offer stands out in the field's colours swapped (0x1F: 0x71), the
// blanks after it in the field's own.
TEST_F(LineEditorTest, AnOfferStandsOutUntilAKeyKeepsIt) {
  // With no key queued the edit stops while the offer is still undecided.
  EXPECT_THROW(ui::EditLine(field_, "ab"), ui::ScriptEnded);
  EXPECT_EQ(ui::CellAt(7, 25).Attr, 0x71);
  EXPECT_EQ(ui::CellAt(8, 25).Attr, 0x71);
  EXPECT_EQ(ui::CellAt(9, 25).Attr, 0x1F);
  console_.QueueKey(ui::KeyLeft);
  EXPECT_THROW(ui::EditLine(field_, "ab"), ui::ScriptEnded);
  EXPECT_EQ(ui::CellAt(7, 25).Attr, 0x1F);
}

TEST_F(LineEditorTest, ScrollsSidewaysToKeepTheCursorInView) {
  console_.QueueText("abcdefghijklmno");
  EXPECT_THROW(ui::EditLine(field_, ""), ui::ScriptEnded);
  // Fifteen characters in ten columns: the last nine and the cursor after them.
  EXPECT_EQ(ui::RowText(25, 7, 10), "ghijklmno ");
  // The cursor stands in the field's last column, 7 + 9, so the view begins at the seventh
  // character, 'g'.
  EXPECT_EQ(ui::GetCursor().Column, 16);
  console_.QueueKey(ui::KeyHome);
  EXPECT_THROW(ui::EditLine(field_, "abcdefghijklmno"), ui::ScriptEnded);
  EXPECT_EQ(ui::RowText(25, 7, 10), "abcdefghij");
  EXPECT_EQ(ui::GetCursor().Column, 7);
  // An offer scrolled sideways, typed over: the new text from the field's start.
  console_.QueueText("x");
  EXPECT_THROW(ui::EditLine(field_, "abcdefghijklmno"), ui::ScriptEnded);
  EXPECT_EQ(ui::RowText(25, 7, 10), "x         ");
  EXPECT_EQ(ui::GetCursor().Column, 8);
}

TEST_F(LineEditorTest, PutsTheCursorBackAsItFoundIt) {
  ui::MoveCursor(3, 4);
  ui::HideCursor();
  ui::CursorState before = ui::GetCursor();
  // Ins changes the cursor's shape during the edit, so the shape has to be put back as well as the
  // place and the hiding. The edit must end by a key here, since a script that runs out leaves the
  // editor's cursor standing.
  Edit("x", {ui::KeyIns});
  EXPECT_EQ(ui::GetCursor(), before);
}

TEST_F(LineEditorTest, OverwriteModeShowsABlockCursor) {
  console_.QueueKey(ui::KeyIns);
  EXPECT_THROW(ui::EditLine(field_, ""), ui::ScriptEnded);
  EXPECT_NE(ui::GetCursor().Shape, ui::NormalCursorShape);
}

TEST_F(LineEditorTest, ClickMovesTheCursorAndTheRightButtonEscapes) {
  // The events below go to this console, not to the one the fixture installed.
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::EnableMouseEvents(true);
  ui::SetLineEditorMouse(true);
  // Column 8 is the field's second. The click also keeps the offer, so X goes in before the 'b'
  // ("aXbc"); the click outside leaves the cursor after the X, where Y follows.
  console.QueueClick(8, 25, ui::ButtonLeft);  // on the 'b'
  console.QueueKey(Char('X'));
  console.QueueClick(30, 25, ui::ButtonLeft);  // outside the field: nothing
  console.QueueKey(Char('Y'));
  console.QueueKey(ui::KeyEnter);
  EXPECT_EQ(Text(ui::EditLine(field_, "abc")), "aXYbc");
  // No Enter is queued: the button alone has to end the edit, or EditLine would throw.
  console.QueueClick(8, 25, ui::ButtonRight);
  EXPECT_TRUE(ui::EditLine(field_, "abc").Escaped);
}

}  // namespace
