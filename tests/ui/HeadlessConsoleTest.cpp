/*
 * Changes the toolkit's global settings, installs a second headless console and checks that the
 * install put them back. Tests that begin with an install can therefore run in any order.
 */
#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/console/Timing.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/LineEditor.h"

namespace {

// Whatever a test before it changed, a fresh headless console starts from the toolkit's
// start-up settings.
TEST(HeadlessConsole, StartsFromTheToolkitsStartUpSettings) {
  ui::InstallHeadless();
  ui::WriteAt("x", 1, 1, 0x1F);
  ui::SetVideoMode(7);
  ui::SetColorMapping(false);
  ui::SetFrameChars(ui::NoFrameChars);
  ui::SetNewWindowShadowStyle(0);
  ui::SetTrimBlanksOnExit(false);
  ui::SetLineEditorMouse(true);
  ui::Pause(40);

  // The second install must also clear the cell written at 1,1 and start the clock at 0 despite
  // the 40 ms pause.
  ui::HeadlessConsole& console = ui::InstallHeadless();
  EXPECT_EQ(ui::CellAt(1, 1), ui::Cell{});
  EXPECT_EQ(ui::VideoMode(), 3);
  EXPECT_TRUE(ui::ColorMapping());
  EXPECT_EQ(ui::CurrentFrameChars(), ui::DoubleFrameChars);
  EXPECT_EQ(ui::NewWindowShadowStyle(), 1);
  EXPECT_TRUE(ui::TrimBlanksOnExit());
  EXPECT_FALSE(ui::LineEditorMouse());
  EXPECT_EQ(console.NowMs(), 0u);
}

}  // namespace
