// The key reader of the cursor-key loops: cursor keys to steps, and the mouse turned into
// cursor keys, Enter and Esc.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/shell/MoveKeys.h"
#include "ui/input/Mouse.h"

namespace buildertest {
namespace {

using builder::Step;

TEST(KeyToStepTest, CursorKeysAndTheirDiagonals) {
  struct Case {
    ui::KeyWord Key;
    Step Expected;
  };
  const Case cases[] = {
      {ui::KeyLeft, {-1, 0}},  {ui::KeyRight, {1, 0}}, {ui::KeyUp, {0, -1}},  {ui::KeyDown, {0, 1}},
      {ui::KeyHome, {-1, -1}}, {ui::KeyPgUp, {1, -1}}, {ui::KeyEnd, {-1, 1}}, {ui::KeyPgDn, {1, 1}},
      {ui::KeyIns, {0, 0}},    {ui::KeyF(1), {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(builder::KeyToStep(ui::KeyScan(c.Key)), c.Expected) << std::hex << c.Key;
  }
  EXPECT_EQ(builder::KeyToStep(0), (Step{0, 0}));
}

TEST(ReadMoveKeyTest, KeysComeBackAsCharacterOrScanCode) {
  ui::HeadlessConsole& console = ui::InstallHeadless(false);
  console.QueueKeys({ui::KeyLeft, ui::KeyEnter, ui::KeySpace});
  builder::MoveKey left = builder::ReadMoveKey(builder::HelpPlace::MoveBox);
  EXPECT_EQ(left.Ch, 0);
  EXPECT_EQ(left.Scan, 0x4B);
  builder::MoveKey enter = builder::ReadMoveKey(builder::HelpPlace::MoveBox);
  EXPECT_EQ(enter.Ch, 13);
  EXPECT_EQ(enter.Scan, 0);
  EXPECT_EQ(builder::ReadMoveKey(builder::HelpPlace::MoveBox).Ch, ' ');
}

class MouseMoveTest : public BuilderTest {
 protected:
  MouseMoveTest() : BuilderTest(true) {
    // The terminal's pointer is at (40, 12); the loop puts the virtual one on (10, 10).
    ui::TakeMouseEvent(40, 12, 0);
    builder::PutMouseOn(10, 10);
  }
  // The key a movement of the real pointer by (dx, dy) gives.
  ui::KeyWord MovedBy(int dx, int dy) {
    builder::PutMouseOn(10, 10);
    ui::TakeMouseEvent(40, 12, 0);
    console_.QueueMouse(40 + dx, 12 + dy, 0);
    builder::MoveKey key = builder::ReadMoveKey(builder::HelpPlace::MoveBox);
    return ui::MakeKey(key.Scan, key.Ch);
  }
};

TEST_F(MouseMoveTest, OneCellOfMovementIsOneCursorKey) {
  struct Case {
    int Dx;
    int Dy;
    ui::KeyWord Expected;
  };
  const Case cases[] = {
      {1, 0, ui::KeyRight}, {-1, 0, ui::KeyLeft},  {0, 1, ui::KeyDown},  {0, -1, ui::KeyUp},
      {1, 1, ui::KeyPgDn},  {-1, -1, ui::KeyHome}, {1, -1, ui::KeyPgUp}, {-1, 1, ui::KeyEnd},
      {2, 1, ui::KeyPgDn},  {3, 1, ui::KeyRight},  {1, 3, ui::KeyDown},  {-4, 2, ui::KeyEnd},
      {-5, 2, ui::KeyLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovedBy(c.Dx, c.Dy), c.Expected) << c.Dx << "," << c.Dy;
  }
  EXPECT_EQ(ui::MouseSensitivityX(), 8) << "the usual speed comes back";
  EXPECT_EQ(ui::MouseSensitivityY(), 16);
}

TEST_F(MouseMoveTest, ButtonsAreEnterAndEscAndAWaitingKeyWins) {
  console_.QueueClick(40, 12, ui::ButtonLeft);
  EXPECT_EQ(builder::ReadMoveKey(builder::HelpPlace::MoveBox).Ch, 13);
  console_.QueueClick(40, 12, ui::ButtonRight);
  EXPECT_EQ(builder::ReadMoveKey(builder::HelpPlace::MoveBox).Ch, 27);
  // Both buttons at once give nothing; the next key does.
  console_.QueueClick(40, 12, ui::ButtonLeft | ui::ButtonRight);
  console_.QueueKey(ui::KeySpace);
  EXPECT_EQ(builder::ReadMoveKey(builder::HelpPlace::MoveBox).Ch, ' ');
  console_.QueueKey(ui::KeyUp);
  console_.QueueMouse(45, 12, 0);
  EXPECT_EQ(builder::ReadMoveKey(builder::HelpPlace::MoveBox).Scan, 0x48);
}

TEST_F(MouseMoveTest, MoveItemWithTheMouseTakesOneStepPerCell) {
  AddItem("One");
  AddItem("Two");
  ui::TakeMouseEvent(40, 12, 0);
  console_.QueueKey(ui::CtrlKey('A'));
  console_.QueueMouse(40, 13, 0);  // one cell down
  console_.QueueMouse(40, 14, 0);  // and another
  console_.QueueClick(40, 14, ui::ButtonLeft);
  builder::RunCommandTurn();
  EXPECT_EQ(Items(), "One@1 Two@4");
  EXPECT_EQ(ui::MouseColumn(), 40) << "the pointer is where the terminal's is";
  EXPECT_EQ(ui::MouseRow(), 14);
}

// The loop puts the pointer on its item before the terminal has said where its own is; once
// the loop is over, a click on "Global" must land there, whether a motion came first or not.
class UntouchedMouseTest : public BuilderTest {
 protected:
  UntouchedMouseTest() : BuilderTest(true) {}
  void ExpectAClickOnGlobalAfterMoveItemOpensIt(bool motionFirst) {
    AddItem("One");
    Turn({ui::CtrlKey('A'), ui::KeyEnter});
    ASSERT_EQ(Row(7, 10, 6), "Global");
    ASSERT_EQ(Row(9, 8, 3), "▀▀▀") << "Global is closed";
    if (motionFirst) console_.QueueMouse(11, 6, 0);
    console_.QueueClick(12, 7, ui::ButtonLeft);
    EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded);
    EXPECT_EQ(ui::MouseColumn(), 12);
    EXPECT_EQ(ui::MouseRow(), 7);
    EXPECT_EQ(Row(9, 9, 11), " Choose ^C ") << ui::ScreenText();
  }
};

TEST_F(UntouchedMouseTest, AClickAfterALoopLandsWhereTheTerminalReportsIt) {
  ExpectAClickOnGlobalAfterMoveItemOpensIt(false);
}

TEST_F(UntouchedMouseTest, AMotionThenAClickAfterALoopLandWhereTheTerminalReportsThem) {
  ExpectAClickOnGlobalAfterMoveItemOpensIt(true);
}

}  // namespace
}  // namespace buildertest
