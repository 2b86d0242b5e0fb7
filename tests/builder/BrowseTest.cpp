// Choose: browsing the current menu with the engine's own loop until Space, a function key
// or both mouse buttons pick the item to edit.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/shell/CommandStates.h"

namespace buildertest {
namespace {

using BrowseTest = BuilderTest;

TEST_F(BrowseTest, SpacePicksTheItemToEdit) {
  for (const char* name : {"A", "B", "C"}) AddItem(name);
  std::string before = ui::ScreenText();
  // Enter on an item without a child and Esc at the root keep browsing.
  EXPECT_FALSE(
      Turn({ui::CtrlKey('C'), ui::KeyUp, ui::KeyEnter, ui::KeyEsc, ui::KeyUp, ui::KeySpace}));
  EXPECT_EQ(Current().CurrentItem->Name.View(), "A");
  EXPECT_EQ(Row(25, 1, 38), " Add a new item to the current submenu") << "prompt put back";
  EXPECT_EQ(Row(9, 44, 14), " Add       ^I ") << "the command menu is back";
  EXPECT_EQ(AttrAt(3, 3), 0x1E) << "A is drawn current";
}

TEST_F(BrowseTest, FunctionKeysEndBrowsingToo) {
  AddItem("A");
  AddItem("B");
  EXPECT_FALSE(Turn({ui::CtrlKey('C'), ui::KeyUp, ui::KeyF(10)}));
  EXPECT_EQ(Current().CurrentItem->Name.View(), "A");
}

TEST_F(BrowseTest, ShowsTheBrowsePromptWithoutTheCommandMenu) {
  AddItem("A");
  TurnUntilWaiting({ui::CtrlKey('C')});
  EXPECT_EQ(Row(25, 1, 76),
            "Use cursors, <Enter>, <Esc> to browse. Press <Space> to select item to edit ");
  EXPECT_EQ(Row(7, 7, 3), "   ") << "the bar is off the screen";
}

TEST_F(BrowseTest, ChooseChangesNothing) {
  AddItem("A");
  builder::MarkWritten();
  EXPECT_FALSE(Turn({ui::CtrlKey('C'), ui::KeySpace}));
  EXPECT_TRUE(builder::Builder().Written);
}

class MouseBrowseTest : public BuilderTest {
 protected:
  MouseBrowseTest() : BuilderTest(true) {}
};

TEST_F(MouseBrowseTest, BothButtonsEndBrowsing) {
  AddItem("A");
  AddItem("B");
  console_.QueueKey(ui::CtrlKey('C'));
  console_.QueueClick(3, 3, ui::ButtonLeft);  // on A: chosen, browsing goes on
  console_.QueueClick(3, 3, ui::ButtonLeft | ui::ButtonRight);
  builder::RunCommandTurn();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Current().CurrentItem->Name.View(), "A");
}

}  // namespace
}  // namespace buildertest
