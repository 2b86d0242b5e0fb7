/*
 * Changes the records behind the screen, input, widgets, DOS drives and heap, calls a reset and
 * checks that the start-up values are back. The first test does so for all of these at once
 * through ResetUiState, the others for one group each through its own reset. The records are
 * shared by the whole process, so what a test leaves changed can reach the next; the tests that
 * open files therefore end with ResetUiState. A check proves something only where the value was
 * changed before the reset.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/DosTestDrive.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/dos/DosFile.h"
#include "ui/input/InputRecords.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/screen/ScreenRecords.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/ColorSet.h"
#include "ui/widgets/LineEditor.h"
#include "ui/widgets/WidgetRecords.h"
#include "ui/widgets/WindowOptions.h"

namespace {

using ui::DosError;

// Every record of the layer, changed, comes back to its start-up state in the one call; the
// console stays, and with it the mouse it has.
TEST(UiState, ResetPutsEveryRecordBackAndKeepsTheConsole) {
  const dostest::fs::path dir = dostest::MakeTempDir();
  // The reference is used again after the reset, so the console itself has to outlive it.
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  ui::WriteAt("x", 1, 1, 0x1F);
  ui::HideCursor();
  ui::SetVideoMode(7);
  ui::SetInColorCard(true);
  ui::SetColorMapping(false);
  ui::SetFrameChars(ui::NoFrameChars);
  ui::SetNewWindowShadowStyle(0);
  ui::SetTrimBlanksOnExit(false);
  ui::SetLineEditorMouse(true);
  ui::ColorSet colors = ui::ToolkitColorSet();
  colors.Pairs[0].Color = 0x5E;
  ui::SetDefaultColorSet(colors);
  ui::SetDefaultWindowOptions(ui::WindowFramed | ui::WindowShadow);
  ui::EnableMouseEvents(true);
  ui::SetMousePosition(3, 3);
  console.QueueKey(ui::KeyEsc);
  ASSERT_TRUE(ui::KeyWaiting());
  // Both letters lead to the same folder; D: is selected so that a return to C: can be seen.
  ASSERT_EQ(ui::DosMapDrive('C', dir.string()), DosError::None);
  ASSERT_EQ(ui::DosMapDrive('D', dir.string()), DosError::None);
  ASSERT_EQ(ui::DosSelectDrive('D'), DosError::None);
  ui::DosHandle handle = ui::NoDosHandle;
  ASSERT_EQ(ui::DosCreateFile("C:\\A.TXT", handle), DosError::None);
  ui::DosFailCall(ui::DosCall::Open, 1, DosError::AccessDenied);
  ui::DosSetDiskLimit('C', 0);
  // The two heap limits come last so that they cannot get in the way of the steps above.
  ui::SetHeapBudget(ui::HeapInUse() + 100);
  ui::FailAllocationAfter(1);

  ui::ResetUiState();

  EXPECT_EQ(ui::ScreenCells(), std::vector<ui::Cell>(80 * 25, ui::Cell{}));
  EXPECT_EQ(ui::GetCursor(), ui::CursorState{});
  EXPECT_EQ(ui::VideoMode(), 3);
  EXPECT_FALSE(ui::InColorCard());
  EXPECT_TRUE(ui::ColorMapping());
  EXPECT_EQ(ui::CurrentFrameChars(), ui::DoubleFrameChars);
  EXPECT_EQ(ui::NewWindowShadowStyle(), 1);
  EXPECT_TRUE(ui::TrimBlanksOnExit());
  EXPECT_FALSE(ui::LineEditorMouse());
  EXPECT_EQ(ui::DefaultColorSet(), ui::ToolkitColorSet());
  EXPECT_EQ(ui::DefaultWindowOptions(), ui::ToolkitWindowOptions);
  EXPECT_FALSE(ui::KeyWaiting());
  EXPECT_EQ(console.EventsLeft(), 0u);
  EXPECT_TRUE(ui::MouseInstalled());
  EXPECT_FALSE(ui::MouseEventsEnabled());
  EXPECT_EQ(ui::MouseColumn(), 41);
  EXPECT_EQ(ui::HeapTotalFree(), ui::DefaultHeapBudget - ui::HeapInUse());
  {
    ui::HeapBuffer buffer;
    EXPECT_TRUE(buffer.Allocate(16)) << "no failure is planned";
  }
  EXPECT_EQ(ui::DosDriveLetters().View(), "");
  EXPECT_EQ(ui::DosCurrentDrive(), 'C');
  std::size_t written = 0;
  EXPECT_EQ(ui::DosWrite(handle, "x", 1, written), DosError::InvalidHandle) << "closed";
  // The mapping went with the reset but the host file did not: A.TXT is found again, on C: since
  // that is the current drive. The open would fail on a fault still planned, the write on a disk
  // limit still at 0.
  ASSERT_EQ(ui::DosMapDrive('C', dir.string()), DosError::None);
  EXPECT_EQ(ui::DosOpenFile("A.TXT", ui::DosAccess::Write, handle), DosError::None);
  EXPECT_EQ(ui::DosWrite(handle, "x", 1, written), DosError::None) << "no disk limit";
  EXPECT_EQ(written, 1u);

  // Closes the host file behind the handle before its folder is removed, and drops the mapping to
  // it.
  ui::ResetUiState();
  dostest::fs::remove_all(dir);
}

// Each room's own reset, alone: its records back, and the steps beside the assignment done.

TEST(UiState, ScreenResetKeepsCountingChanges) {
  ui::InstallHeadless();
  ui::WriteAt("x", 25, 80, 0x1F);
  ui::MoveCursor(9, 9);
  ui::SetVideoMode(7);
  ui::SetColorMapping(false);
  ui::SetFrameChars(ui::NoFrameChars);
  ui::SetNewWindowShadowStyle(0);
  // Taken after the changes above, so that only the reset itself can raise it.
  const std::uint64_t before = ui::ScreenGeneration();

  ui::ResetScreenRecords();
  EXPECT_EQ(ui::ScreenCells(), std::vector<ui::Cell>(80 * 25, ui::Cell{}));
  EXPECT_EQ(ui::GetCursor(), ui::CursorState{});
  EXPECT_EQ(ui::MapAttribute(0x1E), 0x1E) << "mode 3 in colour, mapping on";
  EXPECT_TRUE(ui::ColorMapping());
  EXPECT_EQ(ui::CurrentFrameChars(), ui::DoubleFrameChars);
  EXPECT_EQ(ui::NewWindowShadowStyle(), 1);
  EXPECT_GT(ui::ScreenGeneration(), before) << "the blank screen would be taken as unchanged";
}

// The console's events not yet taken in go too, and whether there is a mouse is the console's.
TEST(UiState, InputResetDropsTheConsolesEventsAndAsksItForTheMouse) {
  for (bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "with a mouse" : "without a mouse");
    ui::HeadlessConsole& console = ui::InstallHeadless(mouse);
    ui::SetIdleKey(5, ui::KeyEsc);
    // Nothing is queued yet, so the key comes from the idle setting and is counted. The Enter and
    // the click are queued only afterwards, or ReadKey would take the Enter first.
    EXPECT_EQ(ui::ReadKey(), ui::KeyEsc);
    ASSERT_EQ(ui::IdleKeysGiven(), 1u);
    ui::EnableMouseEvents(true);
    ui::SetMousePosition(3, 3);
    console.QueueKey(ui::KeyEnter);
    console.QueueClick(5, 5, 1);

    ui::ResetInputRecords();
    EXPECT_EQ(console.EventsLeft(), 0u);
    EXPECT_FALSE(ui::KeyWaiting());
    EXPECT_FALSE(ui::ButtonReportWaiting());
    EXPECT_EQ(ui::IdleMs(), 0u);
    EXPECT_EQ(ui::IdleKeysGiven(), 0u);
    EXPECT_EQ(ui::MouseInstalled(), mouse);
    EXPECT_FALSE(ui::MouseEventsEnabled());
    // The middle of the 80 x 25 screen, with halves rounded down: 80 / 2 + 1 = 41 and 25 / 2 + 1 =
    // 13, not the 3, 3 set above.
    EXPECT_EQ(ui::MouseColumn(), 41);
    EXPECT_EQ(ui::MouseRow(), 13);
  }
}

// No console is installed here: the widget defaults are set and read without drawing.
TEST(UiState, WidgetResetBringsBackTheToolkitsDefaults) {
  ui::SetTrimBlanksOnExit(false);
  ui::SetLineEditorMouse(true);
  ui::ColorSet colors;
  ui::SetDefaultColorSet(colors);
  ui::SetDefaultWindowOptions(ui::WindowShadow);

  ui::ResetWidgetRecords();
  EXPECT_TRUE(ui::TrimBlanksOnExit());
  EXPECT_FALSE(ui::LineEditorMouse());
  EXPECT_EQ(ui::DefaultColorSet(), ui::ToolkitColorSet());
  EXPECT_EQ(ui::DefaultWindowOptions(), ui::ToolkitWindowOptions);
}

// The handles' host files are closed, not only forgotten: the process holds no more of them.
TEST(UiState, DosResetClosesTheHostFiles) {
  namespace fs = std::filesystem;
  // Counts the process's open descriptors through Linux's /proc. The iterator's own descriptor is
  // in each count, so it cancels out when two counts are compared.
  const auto descriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
  };
  const dostest::fs::path dir = dostest::MakeTempDir();
  ui::InstallHeadless();
  // Taken once the folder and the console exist, so that the rise of 2 comes from the two created
  // files alone.
  const auto held = descriptors();
  ASSERT_EQ(ui::DosMapDrive('D', dir.string()), DosError::None);
  ASSERT_EQ(ui::DosSelectDrive('D'), DosError::None);
  ui::DosHandle first = ui::NoDosHandle, second = ui::NoDosHandle;
  ASSERT_EQ(ui::DosCreateFile("A.TXT", first), DosError::None);
  ASSERT_EQ(ui::DosCreateFile("B.TXT", second), DosError::None);
  ASSERT_EQ(descriptors(), held + 2);
  ui::DosFailCall(ui::DosCall::Open, 1, DosError::AccessDenied);

  ui::ResetDosRecords();
  EXPECT_EQ(descriptors(), held);
  EXPECT_EQ(ui::DosDriveLetters().View(), "");
  EXPECT_EQ(ui::DosCurrentDrive(), 'C');
  ASSERT_EQ(ui::DosMapDrive('D', dir.string()), DosError::None);
  ui::DosHandle again = ui::NoDosHandle;
  // The drive is named because the reset made C: current again, and only D: is mapped.
  EXPECT_EQ(ui::DosOpenFile("D:A.TXT", ui::DosAccess::Read, again), DosError::None)
      << "no fault planned";
  EXPECT_EQ(again, first) << "the first handle is free again";

  ui::ResetUiState();
  dostest::fs::remove_all(dir);
}

}  // namespace
