#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"

namespace {

// "A key is waiting" looks without taking the key and without waiting, so it shows nothing;
// the screen is shown only when a reader waits.
TEST(Keyboard, AWaitingKeyIsSeenWithoutReadingIt) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  EXPECT_FALSE(ui::KeyWaiting());
  console.QueueMouse(20, 5, 0);
  EXPECT_FALSE(ui::KeyWaiting());
  EXPECT_EQ(ui::MouseColumn(), 20);
  console.QueueKeys({ui::KeyF(1), ui::KeyEsc});
  EXPECT_TRUE(ui::KeyWaiting());
  EXPECT_TRUE(ui::KeyWaiting());
  EXPECT_EQ(console.Presents(), 0);
  EXPECT_EQ(ui::ReadKey(), ui::KeyF(1));
  EXPECT_EQ(ui::ReadKey(), ui::KeyEsc);
  EXPECT_FALSE(ui::KeyWaiting());
  EXPECT_EQ(console.Presents(), 0);
  console.QueueKey(ui::KeyEnter);
  EXPECT_EQ(ui::ReadKey(), ui::KeyEnter);
  EXPECT_EQ(console.Presents(), 1);
}

// Waiting for a key leaves it for the next reader; mouse events meanwhile only move the
// pointer.
TEST(Keyboard, WaitingUntilAKeyIsThereLeavesItWaiting) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  console.QueueKey(ui::KeyForChar('y'));
  ui::WaitUntilKeyWaiting();
  EXPECT_EQ(console.Presents(), 0);
  EXPECT_EQ(ui::ReadKey(), ui::KeyForChar('y'));
  console.QueueMouse(7, 8, 0);
  console.QueueKey(ui::KeyEnter);
  ui::FlushInput();
  EXPECT_THROW(ui::WaitUntilKeyWaiting(), ui::ScriptEnded);
  console.QueueMouse(7, 8, 0);
  console.QueueKey(ui::KeyEnter);
  ui::WaitUntilKeyWaiting();
  ui::WaitUntilKeyWaiting();
  EXPECT_EQ(ui::MouseColumn(), 7);
  EXPECT_EQ(ui::ReadKey(), ui::KeyEnter);
}

// ReadKey drops the buttons it meets; ReadKeyOrButton gives keys and buttons in the order
// they came.
TEST(Keyboard, ReadersKeepKeysAndButtonsInOrder) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::EnableMouseEvents(true);
  console.QueueKey(ui::KeyForChar('a'));
  console.QueueClick(3, 3, ui::ButtonLeft);
  console.QueueKey(ui::KeyForChar('b'));
  console.QueueClick(4, 4, ui::ButtonRight);
  console.QueueKey(ui::KeyForChar('c'));
  EXPECT_EQ(ui::ReadKey(), ui::KeyForChar('a'));
  EXPECT_EQ(ui::ReadKey(), ui::KeyForChar('b'));
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::MouseRight);
  EXPECT_EQ(ui::MouseReportColumn(), 4);
  EXPECT_EQ(ui::ReadKeyOrButton(), ui::KeyForChar('c'));
  EXPECT_EQ(console.EventsLeft(), 0u);
}

}  // namespace
