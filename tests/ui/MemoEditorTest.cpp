// The memo editor on the headless screen: key scripts with the text and cursor they leave,
// the window's look, scrolling, the caller's commands, the status hook, the error display
// and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/MemoFixture.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace {

using namespace ui;
using memotest::PutText;
using memotest::Shown;

// Both edges belong to the window: 30 - 11 + 1 = 20 columns and 9 - 5 + 1 = 5 rows. The scrolling
// tests compute their expected views from these sizes.
constexpr int Left = 11, Top = 5, Right = 30, Bottom = 9;  // 20 x 5

// Going through an unsigned byte keeps a character above 127 from turning negative where char is
// signed.
KeyWord Char(char ch) {
  return KeyForChar(static_cast<std::uint8_t>(ch));
}
// Ctrl-K and a letter, as typed.
std::vector<KeyWord> CtrlKThen(char letter) {
  return {CtrlKey('K'), Char(letter)};
}

// Each test gets a new instance, so options, bindings and hooks set in one test do not reach the
// next. The texts and cursors do persist between several Run calls within a test.
class MemoEditorTest : public ::testing::Test {
 protected:
  MemoEditorTest() : console_(InstallHeadless()) {
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(editor_.Create(Left, Top, Right, Bottom, 4096));
    // Without wrapping, a long line stays one line, which the sideways scrolling test needs. The
    // wrap test turns it on again.
    editor_.Options().WordWrap = false;
  }

  // Runs the keys and Esc; the command that ended the edit.
  std::uint8_t Run(const std::vector<KeyWord>& keys, KeyWord end = KeyEsc) {
    for (KeyWord key : keys) console_.QueueKey(key);
    // An end of 0 queues nothing, for scripts whose last key is bound to a command that ends the
    // edit itself.
    if (end != 0) console_.QueueKey(end);
    std::uint8_t command = editor_.Edit();
    // Keys left over would mean that the edit ended too early. Too few keys show differently:
    // reading past the script throws ScriptEnded.
    EXPECT_EQ(console_.EventsLeft(), 0u);
    return command;
  }

  // Declared before editor_, so the headless console is installed before the editor is constructed
  // and created on it.
  HeadlessConsole& console_;
  MemoEditor editor_;
};

TEST_F(MemoEditorTest, KeyScripts) {
  struct Case {
    const char* What;
    const char* Initial;
    std::vector<KeyWord> Keys;
    const char* Expected;
    // Both count from 1, and the column is that of the cursor, not of the last character: after
    // typing "ab" it is 3.
    std::size_t Line, Column;
  };
  const KeyWord Enter = KeyEnter, Ins = KeyIns, Del = KeyDel, Bs = KeyBackspace;
  const std::vector<KeyWord> MarkB = CtrlKThen('B'), MarkK = CtrlKThen('K');
  // Chains single keys and two-key commands into one script.
  auto join = [](std::initializer_list<std::vector<KeyWord>> parts) {
    std::vector<KeyWord> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Two cases traced. Tab after "ab" starts in column 3 and goes to the stop at column 9, so six
  // blanks go in and "x" leaves the cursor in column 10. In the block move, the marks at columns 2
  // and 4 enclose "bc"; moved to the end it gives "adefbc", with the cursor in column 5, at the
  // start of the moved block.
  const Case cases[] = {
      {"typing", "", {Char('a'), Char('b')}, "ab", 1, 3},
      {"enter splits the line", "abcd", {KeyRight, KeyRight, Enter}, "ab\ncd", 2, 1},
      {"enter keeps the indent", "  ab", {KeyEnd, Enter, Char('x')}, "  ab\n  x", 2, 4},
      {"backspace joins lines", "ab\ncd", {KeyDown, KeyHome, Bs}, "abcd", 1, 3},
      {"backspace at the start does nothing", "ab", {Bs}, "ab", 1, 1},
      {"del deletes a character", "abc", {Del}, "bc", 1, 1},
      {"del at the end joins", "ab\ncd", {KeyEnd, Del}, "abcd", 1, 3},
      {"ins overwrites", "abc", {Ins, Char('x')}, "xbc", 1, 2},
      {"overwrite appends at the end", "ab", {Ins, KeyEnd, Char('c')}, "abc", 1, 4},
      {"enter in overwrite goes to the next line",
       "ab\ncd",
       {Ins, Enter, Char('x')},
       "ab\nxd",
       2,
       2},
      {"up and down keep the column",
       "abcdef\nab\nabcdef",
       {KeyEnd, KeyDown, KeyDown},
       "abcdef\nab\nabcdef",
       3,
       7},
      {"a short line takes the cursor to its end",
       "abcdef\nab",
       {KeyEnd, KeyDown},
       "abcdef\nab",
       2,
       3},
      {"left at the start goes up", "ab\ncd", {KeyDown, KeyLeft}, "ab\ncd", 1, 3},
      {"right at the end goes down", "ab\ncd", {KeyEnd, KeyRight}, "ab\ncd", 2, 1},
      {"up on the first line stays", "ab", {KeyRight, KeyUp}, "ab", 1, 2},
      {"home and end", "abc", {KeyEnd, Char('x'), KeyHome, Char('y')}, "yabcx", 1, 2},
      {"ctrl-end and ctrl-home", "ab\ncd\nef", {KeyCtrlEnd}, "ab\ncd\nef", 3, 3},
      {"ctrl-home", "ab\ncd", {KeyCtrlEnd, KeyCtrlHome}, "ab\ncd", 1, 1},
      {"ctrl-right by words", "one two\nthree", {KeyCtrlRight}, "one two\nthree", 1, 5},
      {"ctrl-right to the next line",
       "one two\nthree",
       {KeyCtrlRight, KeyCtrlRight, KeyCtrlRight},
       "one two\nthree",
       2,
       1},
      {"ctrl-left by words", "one two", {KeyEnd, KeyCtrlLeft}, "one two", 1, 5},
      {"ctrl-left to the line before", "one\ntwo", {KeyDown, KeyCtrlLeft}, "one\ntwo", 1, 4},
      {"tab inserts blanks to the stop", "ab", {KeyEnd, KeyTab, Char('x')}, "ab      x", 1, 10},
      {"tab in overwrite moves", "abcdefghij", {Ins, KeyTab, Char('X')}, "abcdefghXj", 1, 10},
      {"ctrl-y deletes the line", "ab\ncd\nef", {KeyDown, KeyRight, CtrlKey('Y')}, "ab\nef", 2, 1},
      {"ctrl-y on the last line empties it", "ab\ncd", {KeyDown, CtrlKey('Y')}, "ab\n", 2, 1},
      {"block copy", "abc", join({{KeyRight}, MarkB, {KeyRight}, MarkK, {KeyEnd}, CtrlKThen('C')}),
       "abcb", 1, 4},
      {"block move", "abcdef",
       join({{KeyRight}, MarkB, {KeyRight, KeyRight}, MarkK, {KeyEnd}, CtrlKThen('V')}), "adefbc",
       1, 5},
      {"block delete", "abcdef",
       join({{KeyRight}, MarkB, {KeyRight, KeyRight}, MarkK, CtrlKThen('Y')}), "adef", 1, 2},
      {"a hidden block is not copied", "abc",
       join({MarkB, {KeyRight}, MarkK, CtrlKThen('H'), {KeyEnd}, CtrlKThen('C')}), "abc", 1, 4},
      {"block keys in lower case", "abc",
       join({{KeyRight},
             {CtrlKey('K'), Char('b')},
             {KeyRight},
             {CtrlKey('K'), Char('k')},
             {CtrlKey('K'), Char('y')}}),
       "ac", 1, 2},
      {"a lone ctrl-k and another key does nothing", "abc", {CtrlKey('K'), Char('Q')}, "abc", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PutText(editor_.Document(), c.Initial);
    // The Ins key changes this option, and the cases share one editor, so an overwrite case would
    // otherwise spoil the one after it.
    editor_.Options().Insert = true;
    EXPECT_EQ(Run(c.Keys), MemoQuit);
    EXPECT_EQ(Shown(editor_.Document().Text()), c.Expected);
    EXPECT_EQ(editor_.Line(), c.Line);
    EXPECT_EQ(editor_.Column(), c.Column);
  }
}

TEST_F(MemoEditorTest, TheWindowShowsTheTextItsControlCharactersAndTheBlock) {
  // In order: plain text, control characters, the marked block.
  editor_.Look() = {0x1E, 0x1C, 0x71};
  // The literal is split because a hex escape takes all the hex digits that follow, and "c" is
  // one.
  PutText(editor_.Document(),
          "ab\x01"
          "c\nsecond");
  Run({KeyRight, CtrlKey('K'), Char('B'), KeyDown, CtrlKey('K'), Char('K')});
  EXPECT_EQ(RowText(Top, Left, 20),
            "ab\x01"
            "c                ");
  EXPECT_EQ(RowText(Top + 1, Left, 20), "second              ");
  EXPECT_EQ(RowText(Top + 2, Left, 20), std::string(20, ' '));
  EXPECT_EQ(CellAt(Left, Top).Attr, 0x1E);
  EXPECT_EQ(CellAt(Left + 1, Top).Attr, 0x71);  // the block from "b" up to line 2, column 2
  // This cell holds the control character: the block's colour wins over the control colour.
  EXPECT_EQ(CellAt(Left + 2, Top).Attr, 0x71);
  EXPECT_EQ(CellAt(Left + 4, Top).Attr, 0x1E);  // past the line's end
  EXPECT_EQ(CellAt(Left, Top + 1).Attr, 0x71);
  EXPECT_EQ(CellAt(Left + 1, Top + 1).Attr, 0x1E);
  EXPECT_EQ(CellAt(Left - 1, Top).Attr, 0x07);  // nothing outside the window
  EXPECT_EQ(GetCursor().Column, Left + 1);
  EXPECT_EQ(GetCursor().Row, Top + 1);
  // The block's marks outlast the first edit; hiding them gives "b" its plain colour back.
  Run({CtrlKey('K'), Char('H')});
  EXPECT_EQ(CellAt(Left + 1, Top).Attr, 0x1E);
  PutText(editor_.Document(), "a\x02");
  editor_.Draw();
  EXPECT_EQ(CellAt(Left + 1, Top).Attr, 0x1C);
}

TEST_F(MemoEditorTest, TheWindowFollowsTheCursor) {
  std::string text;
  for (int line = 1; line <= 12; ++line) text += "line " + std::to_string(line) + "\n";
  PutText(editor_.Document(), text + std::string(30, 'x'));
  Run({KeyPgDn});
  EXPECT_EQ(editor_.Line(), 6u);
  EXPECT_EQ(RowText(Top, Left, 6), "line 6");  // the cursor kept its row
  Run({KeyDown, KeyDown, KeyDown, KeyDown, KeyDown});
  EXPECT_EQ(RowText(Bottom, Left, 7), "line 11");
  Run({KeyCtrlEnd});
  EXPECT_EQ(editor_.Line(), 13u);
  EXPECT_EQ(editor_.Column(), 31u);
  // Column 31 has to fit in the 20th cell, so the view starts at column 12: nineteen of the x's
  // and the blank under the cursor.
  EXPECT_EQ(RowText(Bottom, Left, 20), std::string(19, 'x') + " ");  // scrolled by 11 columns
  EXPECT_EQ(GetCursor().Column, Right);
  Run({KeyPgUp, KeyPgUp, KeyPgUp, KeyHome});
  EXPECT_EQ(editor_.Line(), 1u);
  EXPECT_EQ(RowText(Top, Left, 6), "line 1");
  EXPECT_EQ(GetCursor().Row, Top);
}

// A margin beyond the window: typing up to it shifts the view, and the wrap takes the cursor
// back into the first window's width of the next line, whose start is shown again.
TEST_F(MemoEditorTest, AfterAWrapTheViewComesBackToTheLinesStart) {
  editor_.Options().WordWrap = true;
  editor_.Options().RightMargin = 24;
  std::vector<KeyWord> keys;
  for (char ch : std::string("aaaa bbbb cccc dddd eeee")) keys.push_back(Char(ch));
  Run(keys);
  // The 24 characters leave the cursor in column 25, so the view starts at column 6, the first
  // "b".
  EXPECT_EQ(RowText(Top, Left, 20), "bbbb cccc dddd eeee ") << ScreenText();
  Run({Char(' '), Char('f'), Char('f')});
  ASSERT_EQ(editor_.Line(), 2u) << ScreenText();
  EXPECT_EQ(RowText(Top, Left, 20), "aaaa bbbb cccc dddd ") << ScreenText();
  EXPECT_EQ(RowText(Top + 1, Left, 6), "ff    ");
  EXPECT_EQ(GetCursor().Column, Left + 2);
  // Back to the end of the long line the view shifts again, and Home brings it back.
  Run({KeyUp, KeyEnd});
  // Three characters are compared because they match whether the view starts at column 6 or 7,
  // that is, whether or not the wrapped line keeps its trailing blank.
  EXPECT_EQ(RowText(Top, Left, 3), "bbb");
  Run({KeyHome});
  EXPECT_EQ(RowText(Top, Left, 4), "aaaa");
}

TEST_F(MemoEditorTest, CallersCommandsEndTheEditAndTheStatusHookFollows) {
  // A function key is bound as two bytes, a zero and its scan code; the sequence below is two
  // control codes, Ctrl-K and Ctrl-S.
  const std::uint8_t f2[] = {0, KeyScan(KeyF(2))};
  const std::uint8_t ctrlKS[] = {0x0B, 0x13};
  ASSERT_TRUE(editor_.AddKeys(f2, 200));
  ASSERT_TRUE(editor_.AddKeys(ctrlKS, 200));
  struct Seen {
    std::vector<std::string> States;
  } seen;
  // The lambda captures nothing and reaches the list through the context pointer. The hook stays
  // set for the later runs too, so the list must outlive them.
  editor_.SetStatusHook(
      [](const MemoEditor& editor, void* context) {
        static_cast<Seen*>(context)->States.push_back(
            std::to_string(editor.Line()) + ":" + std::to_string(editor.Column()) +
            (editor.InsertOn() ? "I" : "O") + (editor.Modified() ? "M" : ""));
      },
      &seen);
  EXPECT_EQ(Run({Char('a'), KeyIns, KeyF(2)}, 0), 200);
  // Three keys give four reports: the state at the start and one more for each key, F2 changing
  // nothing.
  EXPECT_EQ(seen.States, (std::vector<std::string>{"1:1I", "1:2IM", "1:2OM", "1:2OM"}));
  EXPECT_EQ(Run({CtrlKey('K'), CtrlKey('S')}, 0), 200);
  // The second key of a Ctrl-K binding also matches as a plain letter, here in lower case.
  EXPECT_EQ(Run({CtrlKey('K'), Char('s')}, 0), 200);
  // The "s" ended the edit without being typed.
  EXPECT_EQ(Shown(editor_.Document().Text()), "a");
}

TEST_F(MemoEditorTest, TheBindingTableHasALimit) {
  // The same keys are added again and again, so the test relies on a repeated binding taking a new
  // entry. The bound of 1000 ends the loop if nothing is ever refused.
  const std::uint8_t keys[] = {0, 0x3C};
  int added = 0;
  while (editor_.AddKeys(keys, 200) && added < 1000) ++added;
  EXPECT_GT(added, 20);
  EXPECT_LT(added, 1000);
}

TEST_F(MemoEditorTest, TheErrorDisplayShowsTheTextUntilAKey) {
  editor_.ErrorRow() = {24, 1, 0, 0x1F};
  editor_.SetErrorHook(ShowMemoError);
  editor_.Options().MaxLines = 2;
  WriteAt("under the message", 24, 1, 0x07);
  PutText(editor_.Document(), "a\nb\n");
  // No key follows the refused "x", so the display's wait runs off the script and throws, leaving
  // the message on the screen to be examined.
  console_.QueueKeys({KeyCtrlEnd, Char('x')});
  EXPECT_THROW(editor_.Edit(), ScriptEnded);  // waiting for the key
  // The message has 59 characters and 21 blanks fill the row to 80.
  EXPECT_EQ(RowText(24),
            std::string("Limit on number of lines has been reached. Press any key...") +
                std::string(21, ' '));
  EXPECT_EQ(CellAt(1, 24).Attr, 0x1F);
  EXPECT_EQ(GetCursor().Column, 61);
  EXPECT_EQ(GetCursor().Row, 24);
  // The key read, the row is put back and editing goes on.
  WriteAt("under the message", 24, 1, 0x07);
  PutText(editor_.Document(), "a\nb\n");
  // The space dismisses the message and is not typed into the text; Esc then ends the edit.
  console_.QueueKeys({KeyCtrlEnd, Char('x'), KeySpace, KeyEsc});
  EXPECT_EQ(editor_.Edit(), MemoQuit);
  EXPECT_EQ(RowText(24, 1, 17), "under the message");
  EXPECT_EQ(Shown(editor_.Document().Text()), "a\nb\n");
}

TEST_F(MemoEditorTest, WithoutAnErrorDisplayTheEditorRingsTheBell) {
  // No error hook is set here, and Enter would make a second line, over the limit.
  editor_.Options().MaxLines = 1;
  PutText(editor_.Document(), "a");
  Run({KeyEnter});
  ASSERT_EQ(console_.Tones().size(), 2u);
  EXPECT_EQ(console_.Tones()[0].Hz, 700u);
  EXPECT_EQ(console_.Tones()[1].AtMs - console_.Tones()[0].AtMs, 100u);
}

TEST_F(MemoEditorTest, TheMousePlacesTheCursor) {
  // Events must be queued on the console returned here, since this install comes after the fixture
  // took its reference.
  HeadlessConsole& console = InstallHeadless(true);
  MemoEditor editor;
  ASSERT_TRUE(editor.Create(Left, Top, Right, Bottom, 1024));
  editor.SetMouse(true);
  EnableMouseEvents(true);
  PutText(editor.Document(), "first line\nsecond\nthird");
  console.QueueClick(Left + 3, Top + 1, ButtonLeft);
  console.QueueText("X");
  console.QueueClick(Left + 15, Top + 2, ButtonLeft);  // past the end of "third"
  console.QueueText("Y");
  console.QueueClick(Left + 3, Bottom + 1, ButtonLeft);  // outside: nothing
  console.QueueKey(KeyEsc);
  EXPECT_EQ(editor.Edit(), MemoQuit);
  EXPECT_EQ(Shown(editor.Document().Text()), "first line\nsecXond\nthirdY");
  EXPECT_EQ(editor.Line(), 3u);
  // The switch is a free function, not part of the editor, so the test sets it back itself.
  EnableMouseEvents(false);
}

TEST_F(MemoEditorTest, EraseRestoresTheScreenUnderTheWindow) {
  ClearScreen(0x07);
  // This must be on the screen before the editor is created and drawn, or Erase could not bring it
  // back.
  WriteAt("behind", Top, Left, 0x4F);
  MemoEditor editor;
  ASSERT_TRUE(editor.Create(Left, Top, Right, Bottom, 1024));
  PutText(editor.Document(), "text");
  editor.Draw();
  EXPECT_EQ(RowText(Top, Left, 6), "text  ");
  editor.Erase();
  EXPECT_EQ(RowText(Top, Left, 6), "behind");
  EXPECT_EQ(CellAt(Left, Top).Attr, 0x4F);
}

TEST_F(MemoEditorTest, CreationFailsOffTheScreenOrWithoutMemory) {
  MemoEditor editor;
  // Column 81 is off the 80-column screen; the next window has its right edge left of its left
  // edge.
  EXPECT_FALSE(editor.Create(1, 1, 81, 25, 1024));
  EXPECT_FALSE(editor.Create(5, 5, 4, 6, 1024));
  // The arguments 1 and 2 make different allocations fail, so Create is tried with a failure at
  // two points; 0 turns the failures off.
  FailAllocationAfter(1);
  EXPECT_FALSE(editor.Create(1, 1, 80, 25, 1024));
  FailAllocationAfter(2);
  EXPECT_FALSE(editor.Create(1, 1, 80, 25, 1024));
  FailAllocationAfter(0);
  // With no keys queued, an edit that read one would throw; an editor that was not created returns
  // at once. The next line shows that it can still be created.
  EXPECT_EQ(editor.Edit(), MemoNotRun);
  EXPECT_TRUE(editor.Create(1, 1, 80, 25, 1024));
}

}  // namespace
