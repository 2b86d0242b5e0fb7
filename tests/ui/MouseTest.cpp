/*
 * Queues mouse reports on a headless console and checks what the input layer makes of them: keys
 * for buttons, and a pointer position. Each test installs its own console, then queues events and
 * reads them back in order. ReadKeyOrButton returns the buttons as keys, while WaitForInput takes
 * in one motion report at a time. The pointer may be placed by the program, and from then on moves
 * by the mouse's steps until it is given back.
 */
#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"

namespace {

TEST(Mouse, ButtonsAreReportedAsExtendedKeysAtTheirCell) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::EnableMouseEvents(true);
  console.QueueClick(10, 5, ui::ButtonLeft);
  console.QueueClick(11, 6, ui::ButtonRight);
  console.QueueKey(ui::KeyEnter);
  // A click is one key: its release is not reported, so the next read already gives the right
  // button.
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::MouseLeft);
  EXPECT_EQ(ui::MouseReportColumn(), 10);
  EXPECT_EQ(ui::MouseReportRow(), 5);
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::MouseRight);
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::KeyEnter);
}

TEST(Mouse, ReleaseOptionReportsTheLargestCombinationOnce) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::EnableMouseEvents(true);
  ui::SetMouseReleaseOption(true);
  // Nothing is reported until all buttons are up. Of left, both and right, the largest combination
  // is returned, and the next read is already Esc.
  console.QueueMouse(3, 3, ui::ButtonLeft);
  console.QueueMouse(3, 3, ui::ButtonLeft | ui::ButtonRight);
  console.QueueMouse(3, 3, ui::ButtonRight);
  console.QueueMouse(3, 3, 0);
  console.QueueKey(ui::KeyEsc);
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::MouseLeftRight);
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::KeyEsc);
}

TEST(Mouse, VirtualPointerFollowsRealMotionByItsDelta) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  console.QueueMouse(40, 12, 0);
  console.QueueMouse(42, 11, 0);
  console.QueueMouse(200, 11, 0);
  console.QueueKey(ui::KeyEnter);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 40);
  ui::SetMousePosition(10, 10);
  ui::WaitForInput();
  // The real pointer went from (40, 12) to (42, 11), so the placed one goes from (10, 10) to (12,
  // 9).
  EXPECT_EQ(ui::MouseColumn(), 12);
  EXPECT_EQ(ui::MouseRow(), 9);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 80);  // confined to the screen
  EXPECT_EQ(ui::ReadKey(), ui::KeyEnter);
}

TEST(Mouse, APointerPutOnACellBeforeAnyMotionStaysThereUntilTheMouseMoves) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::SetMousePosition(10, 10);
  console.QueueMouse(40, 12, 0);
  console.QueueMouse(41, 12, 0);
  ui::WaitForInput();
  // The first report only tells where the mouse is; the second, one column on, moves the pointer
  // to 11.
  EXPECT_EQ(ui::MouseColumn(), 10);
  EXPECT_EQ(ui::MouseRow(), 10);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 11);
}

TEST(Mouse, APointerGivenBackIsTheTerminalsFromThenOn) {
  // Put and given back before any report: the first one puts it.
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::SetMousePosition(10, 10);
  ui::FollowRealPointer();
  console.QueueMouse(20, 5, 0);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 20);
  EXPECT_EQ(ui::MouseRow(), 5);

  // Moved from where it was put, then given back: it jumps to the real pointer and stays on it.
  ui::SetMousePosition(10, 10);
  console.QueueMouse(21, 6, 0);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 11);
  ui::FollowRealPointer();
  // The jump needs no new report: the last real position was kept.
  EXPECT_EQ(ui::MouseColumn(), 21);
  EXPECT_EQ(ui::MouseRow(), 6);
  console.QueueMouse(30, 9, 0);
  ui::WaitForInput();
  EXPECT_EQ(ui::MouseColumn(), 30);
  EXPECT_EQ(ui::MouseRow(), 9);
}

TEST(Mouse, WithoutAMouseEventsAreIgnored) {
  ui::HeadlessConsole& console = ui::InstallHeadless(false);
  ui::EnableMouseEvents(true);
  console.QueueClick(5, 5, ui::ButtonLeft);
  console.QueueKey(ui::KeyTab);
  EXPECT_FALSE(ui::MouseInstalled());
  // The click is dropped, so the first key read is Tab.
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::KeyTab);
}

}  // namespace
