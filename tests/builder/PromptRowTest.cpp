// The prompt row: every message, question and input puts the row and the cursor back.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/shell/PromptRow.h"

namespace buildertest {
namespace {

// Checks the prompt functions by queuing keys and then looking at the screen. The constructor puts
// the cursor at a known place and keeps the whole screen and the cursor, so that a prompt which
// has returned can be compared with what was there before. A prompt left by ScriptEnded is still
// on row 25, where its text, colours and cursor are read.
class PromptRowTest : public BuilderTest {
 protected:
  PromptRowTest() {
    ui::MoveCursor(30, 10);
    before_ = ui::ScreenText();
    cursor_ = ui::GetCursor();
  }
  void ExpectRowAndCursorBack() {
    EXPECT_EQ(ui::ScreenText(), before_);
    EXPECT_EQ(ui::GetCursor(), cursor_);
  }
  std::string before_;
  ui::CursorState cursor_;
};

TEST_F(PromptRowTest, MessageWaitsForEscOnly) {
  console_.QueueKeys({ui::KeyEnter, ui::KeyForChar('y'), ui::KeySpace, ui::KeyEsc});
  builder::ShowMessage("Unable to add new item.");
  EXPECT_EQ(console_.EventsLeft(), 0u);
  ExpectRowAndCursorBack();
}

TEST_F(PromptRowTest, MessageTextIsFollowedByTheEscHint) {
  EXPECT_THROW(builder::ShowMessage("Oops."), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 30), "Oops. Press <Esc> to continue ");
  EXPECT_EQ(AttrAt(80, 25), 0x0E) << "the whole row in the prompt attribute";
}

TEST_F(PromptRowTest, YesOnlyForY) {
  struct Case {
    ui::KeyWord Key;
    bool Yes;
  };
  for (Case c : {Case{ui::KeyForChar('y'), true}, Case{ui::KeyForChar('Y'), true},
                 Case{ui::KeyForChar('n'), false}, Case{ui::KeyForChar('N'), false},
                 Case{ui::KeyEnter, false}}) {
    console_.QueueKey(c.Key);
    EXPECT_EQ(builder::AskYesNo("Sure?"), c.Yes);
    ExpectRowAndCursorBack();
  }
  // Esc is no answer either: only Y, N and Enter end the question.
  console_.QueueKeys({ui::KeyForChar('x'), ui::KeySpace, ui::KeyEsc, ui::KeyForChar('y')});
  EXPECT_TRUE(builder::AskYesNo("Sure?")) << "other keys are ignored";
}

TEST_F(PromptRowTest, TextComesBackAsTypedWithItsBlanks) {
  console_.QueueText("  two  ");
  console_.QueueKey(ui::KeyEnter);
  ui::LineEditResult result = builder::PromptText("Item name: ", "");
  EXPECT_EQ(result.Text.View(), "  two  ");
  EXPECT_FALSE(result.Escaped);
  ExpectRowAndCursorBack();
}

TEST_F(PromptRowTest, TextFieldIsAtMost125CharactersAndScrolls) {
  console_.QueueText(std::string(130, 'x'));
  EXPECT_THROW(builder::PromptText("Item name: ", ""), ui::ScriptEnded);
  // 68 visible columns after the prompt; the cursor after the last of 125.
  EXPECT_EQ(Row(25, 1, 11), "Item name: ");
  EXPECT_EQ(AttrAt(12, 25), 0x0E);
  EXPECT_EQ(ui::GetCursor().Column, 12 + 67);
  // The exception dropped the first field, so the same 130 characters go to a new one; five are
  // lost and Enter accepts 125.
  console_.QueueText(std::string(130, 'x'));
  console_.QueueKey(ui::KeyEnter);
  EXPECT_EQ(builder::PromptText("Item name: ", "").Text.Size(), 125u);
}

TEST_F(PromptRowTest, NumberWithBoundsAndEsc) {
  // Ctrl-Y empties the 1 offered, and 30 is refused as above 25. The Esc closes that refusal, not
  // the prompt: the 30 is still in the field, Backspace makes it 3, and Enter takes it.
  console_.QueueKeys({ui::CtrlKey('Y'), ui::KeyForChar('3'), ui::KeyForChar('0'), ui::KeyEnter,
                      ui::KeyEsc, ui::KeyBackspace, ui::KeyEnter});
  EXPECT_EQ(builder::PromptNumber("Help row: ", 0, 25, 1), 3);
  ExpectRowAndCursorBack();
  // Esc gives back the starting value 1, whatever was typed.
  console_.QueueKeys({ui::KeyForChar('7'), ui::KeyEsc});
  EXPECT_EQ(builder::PromptNumber("Help row: ", 0, 25, 1), 1);
  ExpectRowAndCursorBack();
}

TEST_F(PromptRowTest, ARefusedNumberLeavesNoDigitsBesideItsMessage) {
  // A field longer than the message: none of its digits may be left beside the refusal.
  console_.QueueKeys({ui::CtrlKey('Y')});
  // The prompt takes 22 columns and the eleven digits reach column 33, while the refusal ends in
  // column 32. The row must be blanked behind the message, or the last 9 would remain.
  console_.QueueText("99999999999");
  console_.QueueKey(ui::KeyEnter);
  EXPECT_THROW(builder::PromptNumber("Key number to return: ", 0, 60, 1), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 40), "Invalid number. Press any key...        ");
}

}  // namespace
}  // namespace buildertest
