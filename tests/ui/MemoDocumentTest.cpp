// The memo editor's editing rules without a screen: word wrap at the margin, the line limit,
// the buffer's room, long lines and the block commands.
#include <gtest/gtest.h>

#include "tests/ui/MemoFixture.h"
#include "ui/UiState.h"
#include "ui/widgets/memo/MemoDocument.h"

namespace {

using memotest::PutText;
using memotest::Shown;
using ui::MemoError;

class MemoDocumentTest : public ::testing::Test {
 protected:
  MemoDocumentTest() {
    ui::ResetUiState();  // the text comes from the heap budget
    EXPECT_TRUE(document_.Allocate(4096));
  }

  // Types the characters ('\n' is Enter); the last condition reported.
  MemoError TypeText(std::string_view text) {
    // Typing goes on after a refused character, and a later success does not wipe out an earlier
    // error. A result of None therefore means that every character was taken.
    MemoError last = MemoError::None;
    for (char ch : text) {
      MemoError error =
          ch == '\n' ? document_.Enter() : document_.Type(static_cast<std::uint8_t>(ch));
      if (error != MemoError::None) last = error;
    }
    return last;
  }

  ui::MemoDocument document_;
};

TEST_F(MemoDocumentTest, WordWrapMovesTheWordCrossingTheMargin) {
  struct Case {
    const char* What;
    int Margin;
    bool AutoIndent;
    const char* Typed;
    const char* Expected;
    std::size_t Line, Column;
  };
  const Case cases[] = {
      {"the word moves to a new line", 10, true, "aaaa bbbb cccc", "aaaa bbbb\ncccc", 2, 5},
      {"a line up to the margin stays", 10, true, "aaaa bbbbb", "aaaa bbbbb", 1, 11},
      {"the blanks at the break go", 10, true, "aaaa   bbbbbb", "aaaa\nbbbbbb", 2, 7},
      {"one long word is not broken", 10, true, "abcdefghijklmn", "abcdefghijklmn", 1, 15},
      {"the new line keeps the indent", 10, true, "  aaa bbb ccc", "  aaa bbb\n  ccc", 2, 6},
      {"without auto-indent it starts at the left", 10, false, "  aaa bbb ccc", "  aaa bbb\nccc", 2,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PutText(document_, "");
    document_.Options().RightMargin = c.Margin;
    document_.Options().AutoIndent = c.AutoIndent;
    EXPECT_EQ(TypeText(c.Typed), MemoError::None);
    EXPECT_EQ(Shown(document_.Text()), c.Expected);
    EXPECT_EQ(document_.Line(), c.Line);
    EXPECT_EQ(document_.Column(), c.Column);
  }
}

TEST_F(MemoDocumentTest, TheMarginIsCappedAt127) {
  // The word and its blank take 121 columns, so the seventh 'b' is the first beyond 127 and takes
  // its word to a new line. With a margin of 500 in force, all 131 characters would stay on one
  // line.
  document_.Options().RightMargin = 500;
  const std::string word(120, 'a');
  EXPECT_EQ(TypeText(word + " " + std::string(10, 'b')), MemoError::None);
  EXPECT_EQ(Shown(document_.Text()), word + "\n" + std::string(10, 'b'));
}

TEST_F(MemoDocumentTest, WrapInsideALineKeepsTheCursorOnItsCharacter) {
  document_.Options().RightMargin = 10;
  PutText(document_, "aaaa bbbbb");
  document_.Right();
  EXPECT_EQ(document_.Type('x'), MemoError::None);
  EXPECT_EQ(Shown(document_.Text()), "axaaa\nbbbbb");
  EXPECT_EQ(document_.Line(), 1u);
  EXPECT_EQ(document_.Column(), 3u);
}

TEST_F(MemoDocumentTest, TheLineLimitRefusesANewLine) {
  document_.Options().MaxLines = 3;
  // Three lines each ended, the cursor on the empty line after them.
  EXPECT_EQ(TypeText("a\nb\nc\n"), MemoError::None);
  EXPECT_EQ(document_.LineCount(), 3u);
  EXPECT_EQ(document_.Line(), 4u);
  EXPECT_EQ(document_.Type('d'), MemoError::LinesReached);
  EXPECT_EQ(document_.Enter(), MemoError::LinesReached);
  EXPECT_EQ(Shown(document_.Text()), "a\nb\nc\n");
  // A break inside a line is refused as well; joining lines is not.
  document_.TextStart();
  EXPECT_EQ(document_.Enter(), MemoError::LinesReached);
  // Down reaches the start of "b", and Backspace joins it to "a". That leaves two lines, so the
  // Enter that was refused before now fits.
  document_.Down();
  document_.Backspace();
  EXPECT_EQ(Shown(document_.Text()), "ab\nc\n");
  EXPECT_EQ(document_.Enter(), MemoError::None);
}

TEST_F(MemoDocumentTest, ATextOverTheLimitMayChangeButNotGrow) {
  PutText(document_, "a\nb\nc\nd");
  // Set after the text is in, so that four lines stand under a limit of two. DeleteLine is allowed
  // although three lines are still too many.
  document_.Options().MaxLines = 2;
  EXPECT_TRUE(document_.OverLineLimit());
  EXPECT_EQ(document_.Type('x'), MemoError::None);
  EXPECT_EQ(document_.Enter(), MemoError::LinesReached);
  document_.DeleteLine();
  EXPECT_EQ(Shown(document_.Text()), "b\nc\nd");
}

TEST_F(MemoDocumentTest, WrapAtTheLineLimitRefusesTheCharacter) {
  document_.Options().RightMargin = 10;
  document_.Options().MaxLines = 1;
  // "aaaa bbbb " fills the ten columns. The 'c' would have to start a second line, so it is
  // dropped and the text and cursor stay as they were before it.
  EXPECT_EQ(TypeText("aaaa bbbb c"), MemoError::LinesReached);
  EXPECT_EQ(Shown(document_.Text()), "aaaa bbbb ");
  EXPECT_EQ(document_.Column(), 11u);
}

TEST_F(MemoDocumentTest, AFullBufferRefusesTyping) {
  ASSERT_TRUE(document_.Allocate(10));  // room for 7 bytes
  EXPECT_EQ(TypeText("abcdefg"), MemoError::None);
  EXPECT_EQ(document_.Type('h'), MemoError::BufferFull);
  EXPECT_EQ(document_.Enter(), MemoError::BufferFull);
  EXPECT_EQ(Shown(document_.Text()), "abcdefg");
}

TEST_F(MemoDocumentTest, TypingIntoAFullLineBreaksItFirst) {
  document_.Options().WordWrap = false;
  EXPECT_EQ(TypeText(std::string(ui::MemoMaxLineLength, 'a')), MemoError::None);
  // LineTooLong reports a break that was made, and the 'b' is kept on the new line. LinesReached
  // and BufferFull, in contrast, leave the text unchanged.
  EXPECT_EQ(document_.Type('b'), MemoError::LineTooLong);
  EXPECT_EQ(Shown(document_.Text()), std::string(ui::MemoMaxLineLength, 'a') + "\nb");
  EXPECT_EQ(document_.Line(), 2u);
  EXPECT_EQ(document_.Column(), 2u);
}

TEST_F(MemoDocumentTest, BlockCommandsKeepTheLinesAndMarks) {
  PutText(document_, "one\ntwo\nthree");
  document_.Down();
  document_.MarkBegin();
  document_.Down();
  document_.MarkEnd();  // "two\n"
  document_.TextStart();
  // The marks go over to the copy, whose start is offset 0, while the cursor stays in front of it.
  // MoveBlock below therefore takes the copy at the top and not the original "two".
  EXPECT_EQ(document_.CopyBlock(), MemoError::None);
  EXPECT_EQ(Shown(document_.Text()), "two\none\ntwo\nthree");
  EXPECT_EQ(document_.Line(), 1u);
  EXPECT_EQ(document_.BlockBegin(), 0u);
  document_.TextEnd();
  document_.MoveBlock();
  EXPECT_EQ(Shown(document_.Text()), "one\ntwo\nthreetwo\n");
  EXPECT_EQ(document_.Line(), 3u);
  EXPECT_EQ(document_.Column(), 6u);
  // The marks followed the moved text to the end, so this removes it there and leaves the three
  // lines of the start.
  document_.DeleteBlock();
  EXPECT_EQ(Shown(document_.Text()), "one\ntwo\nthree");
  EXPECT_EQ(document_.Line(), 3u);
  EXPECT_EQ(document_.Column(), 6u);
  EXPECT_FALSE(document_.BlockShown());
}

TEST_F(MemoDocumentTest, ACopyBlockIsRefusedWhenItDoesNotFit) {
  document_.Options().MaxLines = 3;
  PutText(document_, "a\nb\n");
  document_.MarkBegin();
  document_.Down();
  document_.MarkEnd();
  document_.TextEnd();
  EXPECT_EQ(document_.CopyBlock(), MemoError::None);  // three lines
  // The block is "a\n", and another copy would make a fourth line.
  EXPECT_EQ(document_.CopyBlock(), MemoError::LinesReached);
  EXPECT_EQ(Shown(document_.Text()), "a\nb\na\n");
  ASSERT_TRUE(document_.Allocate(8));  // room for 5
  PutText(document_, "abc");
  document_.MarkBegin();
  document_.End();
  document_.MarkEnd();
  // Two times "abc" needs 6 bytes where 5 fit.
  EXPECT_EQ(document_.CopyBlock(), MemoError::BufferFull);
  EXPECT_EQ(Shown(document_.Text()), "abc");
}

TEST_F(MemoDocumentTest, AMovedBlockMayNotMakeALineMore) {
  // The text's last line break moved up leaves a last line that counts.
  document_.Options().MaxLines = 2;
  // This counts as two lines, and the block is the break after "bc". Moved to the top it gives
  // "\na\nbc", three lines from the same bytes, so the limit has to be checked for a move as well
  // as for a copy.
  PutText(document_, "a\nbc\n");
  document_.Down();
  document_.End();
  document_.MarkBegin();
  document_.Right();
  document_.MarkEnd();
  document_.TextStart();
  EXPECT_EQ(document_.MoveBlock(), MemoError::LinesReached);
  EXPECT_EQ(Shown(document_.Text()), "a\nbc\n");
  EXPECT_TRUE(document_.BlockShown());
  EXPECT_EQ(document_.Line(), 1u);
  EXPECT_EQ(document_.Column(), 1u);
  document_.Options().MaxLines = 3;
  EXPECT_EQ(document_.MoveBlock(), MemoError::None);
  EXPECT_EQ(Shown(document_.Text()), "\na\nbc");
}

TEST_F(MemoDocumentTest, EditsBeforeTheBlockMoveItsMarks) {
  PutText(document_, "abcdef");
  document_.Right();
  document_.Right();
  document_.MarkBegin();
  document_.Right();
  document_.Right();
  document_.MarkEnd();  // "cd"
  document_.TextStart();
  // The block at offsets 2 to 4 moves to 3 to 5. Of the three deletions behind the 'x', the first
  // two shift both marks down to 1 and 3; the third takes the block's own 'c', so only the end
  // moves, to 2.
  document_.Type('x');
  EXPECT_EQ(document_.BlockBegin(), 3u);
  EXPECT_EQ(document_.BlockEnd(), 5u);
  document_.Delete();
  document_.Delete();
  document_.Delete();  // "a", "b" and the block's "c"
  EXPECT_EQ(Shown(document_.Text()), "xdef");
  EXPECT_EQ(document_.BlockBegin(), 1u);
  EXPECT_EQ(document_.BlockEnd(), 2u);
}

}  // namespace
