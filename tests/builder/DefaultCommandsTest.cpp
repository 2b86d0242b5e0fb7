// The Defaults pull-down and the global commands: how far each change reaches in the current
// menu (the walks), when it marks the menu changed, the prompts' bounds, the labels, and
// Redraw, Info, Keys and Map.
#include <gtest/gtest.h>

#include <string>

#include "SubmenuFixture.h"
#include "builder/defaults/RootDefaults.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuDefaults.h"
#include "menu/SubmenuWalk.h"
#include "ui/memory/Heap.h"

namespace buildertest {
namespace {

// The tests run builder commands with queued keys, then look at the defaults, the fields of the
// designed submenus and the screen. Many start from DesignTree, whose four submenus stand for the
// current one, its parent, its child and another branch, so the reach of a change shows in which
// of them differ. Written() tells whether a command touched the menu, which works only after
// MarkWritten has set it, so a test calls that again before a second check. Tests without a menu
// reset CurrentMenu and clear CurrentPath together. OwnColors is a set given to submenus by hand,
// so that copied defaults stand out against it.
constexpr menu::MenuColors OwnColors = {0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x70};

class DefaultCommandsTest : public SubmenuCommandTest {
 protected:
  // The root holds A and B; A opens C (C1, C2), C2 opens D (D1), B opens E (E1). C is
  // current, its current item C2, and the menu is written.
  void DesignTree() {
    AddItem("A");
    // Ctrl-S opens a submenu under the item just added and makes it current, so the items added
    // next land in it.
    Turn({ui::CtrlKey('S')});
    AddItem("C1");
    AddItem("C2");
    Turn({ui::CtrlKey('S')});
    AddItem("D1");
    // Two steps, from D to C and from C to the root. With one fewer, B would be added to C.
    BackToParent();
    BackToParent();
    AddItem("B");
    Turn({ui::CtrlKey('S')});
    AddItem("E1");
    // Browse back to the root's B, up to A, into C, and pick there.
    Turn({ui::CtrlKey('C'), ui::KeyEsc, ui::KeyUp, ui::KeyEnter, ui::KeySpace});
    // The submenus are found through the links: C under A, the first item; D under C2, the last
    // item of C; E under B, which follows A.
    menu::Submenu& root = *builder::Builder().CurrentMenu->Root;
    a_ = root.FirstItem.get();
    root_ = &root;
    c_ = a_->Child.get();
    d_ = c_->LastItem->Child.get();
    e_ = a_->Next->Child.get();
    // ASSERT can only be used in a function returning void, so DesignTree hands its results over
    // in the fields.
    ASSERT_EQ(&Current(), c_) << ui::ScreenText();
    ASSERT_NE(d_, nullptr);
    ASSERT_NE(e_, nullptr);
    // Adding items marks the menu changed. Setting it back here makes a later Written() speak of
    // the tested command alone.
    builder::MarkWritten();
  }
  static bool Written() { return builder::Builder().Written; }
  static builder::MenuDefaults& Defaults() { return builder::Builder().Defaults; }

  // These point into the current menu and own nothing. They are null until DesignTree has run and
  // are good only as long as that tree exists.
  menu::Submenu* root_ = nullptr;
  menu::MenuItem* a_ = nullptr;
  menu::Submenu* c_ = nullptr;
  menu::Submenu* d_ = nullptr;
  menu::Submenu* e_ = nullptr;
};

TEST_F(DefaultCommandsTest, AColourReachesTheCurrentSubmenuAndItsDescendantsOnly) {
  DesignTree();
  for (menu::Submenu* s : {root_, c_, d_, e_}) s->Colors = OwnColors;
  // Body, one step right: 0x03 becomes 0x04.
  ChooseCommand(C::DefaultBodyColor, {ui::KeyRight, ui::KeyEnter});
  EXPECT_EQ(Defaults().Colors.BodyColor, 0x04);
  menu::MenuColors expected = builder::InitialDefaults.Colors;
  expected.BodyColor = 0x04;
  EXPECT_EQ(c_->Colors, expected) << "all eight defaults, not only the one chosen";
  EXPECT_EQ(d_->Colors, expected);
  EXPECT_EQ(c_->Window.BodyAttr, 0x04) << "the window's attributes follow";
  // The frame attribute is written too, although only the body colour was chosen.
  EXPECT_EQ(d_->Window.FrameAttr, 0x0E);
  EXPECT_EQ(root_->Colors, OwnColors) << "the parent keeps its own";
  EXPECT_EQ(e_->Colors, OwnColors) << "and so does the other branch";
  EXPECT_FALSE(Written());
  // Left is the frame, Left + 1 a blank and Left + 2 the C, so this is the 1 of C1. The first
  // character of a name is not sure to have the body colour, and C2 is the current item, so C1 is
  // not highlighted.
  EXPECT_EQ(AttrAt(c_->Left + 3, c_->Top + 1), 0x04) << "C1 is drawn in the new body colour";
}

TEST_F(DefaultCommandsTest, TheSameColourAgainChangesNothingAndMarksNothing) {
  DesignTree();
  // The submenu now differs from the defaults, so copying them would show even though the default
  // itself keeps its value.
  c_->Colors = OwnColors;
  // Enter on the colour it started from, and Esc after a move.
  for (C code : {C::DefaultBodyColor, C::DefaultFrameColor}) {
    // The item is made current before the screen is kept. Otherwise the moved highlight would
    // count as a difference.
    menu::MakeItemCurrent(Commands(), ItemKeyOf(code));
    std::string before = ui::ScreenText();
    if (code == C::DefaultBodyColor) {
      ChooseCommand(code, {ui::KeyEnter});
    } else {
      ChooseCommand(code, {ui::KeyRight, ui::KeyEsc});
    }
    EXPECT_EQ(ui::ScreenText(), before) << ItemKeyOf(code);
  }
  EXPECT_EQ(Defaults().Colors, builder::InitialDefaults.Colors);
  EXPECT_EQ(c_->Colors, OwnColors);
  EXPECT_TRUE(Written());
}

TEST_F(DefaultCommandsTest, AColourWithoutACurrentMenuOnlyChangesTheDefault) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  ChooseCommand(C::DefaultShadowColor, {ui::KeyLeft, ui::KeyEnter});
  EXPECT_EQ(Defaults().Colors.ShadowColor, 0x77);
  // No submenu took the colour, so there is nothing new to write.
  EXPECT_TRUE(Written());
}

TEST_F(DefaultCommandsTest, FrameStyleThreeRepacksAndShrinksTheBranch) {
  DesignTree();
  const int wide = c_->Right - c_->Left;
  const int rootRight = root_->Right;
  ChooseCommand(C::DefaultFrameStyle3, {});
  EXPECT_EQ(Defaults().Frame, builder::FrameStyle(3));
  for (menu::Submenu* s : {c_, d_}) {
    EXPECT_TRUE(s->NoFrame);
    EXPECT_EQ(s->Frame, builder::FrameStyle(3));
    // C has two items and D one, so the boxes are two rows and one row high.
    EXPECT_EQ(s->Bottom - s->Top + 1, s == c_ ? 2 : 1) << "one row an item, no frame lines";
  }
  // The names C1 and C2 are two characters long, so the blanks beside the names are gone along
  // with the frame. The old width is wide + 1, because wide is the difference of the two edge
  // columns.
  EXPECT_EQ(c_->Right - c_->Left + 1, 2) << "as wide as the longest name, from " << wide + 1;
  EXPECT_EQ(c_->FirstItem->Position, 1) << "re-packed from the corner";
  EXPECT_FALSE(root_->NoFrame);
  EXPECT_FALSE(e_->NoFrame);
  EXPECT_EQ(root_->Right, rootRight);
  EXPECT_FALSE(Written());
  // A framed style again gives the frame back and grows the box around the items.
  ChooseCommand(C::DefaultFrameStyle2, {});
  EXPECT_FALSE(c_->NoFrame);
  EXPECT_EQ(c_->Right - c_->Left, wide);
}

TEST_F(DefaultCommandsTest, HelpRowZeroTakesTheHelpLineFromOneBranchOnly) {
  DesignTree();
  // Ctrl-Y empties the field first, so the 0 replaces the old row instead of being typed next to
  // it.
  ChooseCommand(C::DefaultHelpRow, {ui::CtrlKey('Y'), ui::KeyForChar('0'), ui::KeyEnter});
  EXPECT_EQ(Defaults().HelpRow, 0);
  EXPECT_EQ(c_->HelpRow, 0);
  EXPECT_EQ(d_->HelpRow, 0);
  EXPECT_EQ(root_->HelpRow, 1);
  EXPECT_EQ(e_->HelpRow, 1);
  EXPECT_FALSE(Written()) << "the help rows are stored: the change must be writable";
  // The same row again changes nothing.
  builder::MarkWritten();
  ChooseCommand(C::DefaultHelpRow, {ui::KeyEnter});
  EXPECT_TRUE(Written());
  // Esc keeps the default, which still reaches the branch (D is not open: it can be edited).
  d_->HelpRow = 7;
  ChooseCommand(C::DefaultHelpRow, {ui::KeyForChar('9'), ui::KeyEsc});
  EXPECT_EQ(Defaults().HelpRow, 0);
  // Unlike Esc in the colour choice, Esc here still writes the default to the branch. D goes from
  // 7 back to 0, and that one difference is enough to mark the menu changed.
  EXPECT_EQ(d_->HelpRow, 0);
  EXPECT_FALSE(Written());
}

TEST_F(DefaultCommandsTest, HelpRowAndDelayRefuseValuesPastTheirBounds) {
  DesignTree();
  // 61 and 501 are refused; the field is edited on after a key.
  ChooseCommand(C::DefaultHelpRow, {ui::CtrlKey('Y'), ui::KeyForChar('6'), ui::KeyForChar('1'),
                                    ui::KeyEnter, ui::KeyEnter, ui::KeyBackspace, ui::KeyEnter});
  // The first Enter has 61 refused, the second only answers the message, Backspace leaves 6 and
  // the last Enter takes it.
  EXPECT_EQ(Defaults().HelpRow, 6);
  ChooseCommand(C::DefaultDelay,
                {ui::CtrlKey('Y'), ui::KeyForChar('5'), ui::KeyForChar('0'), ui::KeyForChar('1'),
                 ui::KeyEnter, ui::KeyEnter, ui::KeyBackspace, ui::KeyEnter});
  // In the same way 501 becomes 50: the field keeps the refused text and does not go back to the
  // old value.
  EXPECT_EQ(Defaults().Delay, 50);
}

TEST_F(DefaultCommandsTest, TheRefusedDelayIsSaidOnThePromptRow) {
  console_.QueueKeys({ui::CtrlKey('Y'), ui::KeyForChar('5'), ui::KeyForChar('0'),
                      ui::KeyForChar('1'), ui::KeyEnter});
  // The refusal waits for a key and none is queued, so the script ends there and the message is
  // still on the screen for the next check.
  EXPECT_THROW(builder::DispatchCommand(C::DefaultDelay), ui::ScriptEnded);
  EXPECT_NE(Row(25).find("Invalid number. Press any key..."), std::string::npos) << Row(25);
  EXPECT_EQ(Defaults().Delay, 10);
}

TEST_F(DefaultCommandsTest, DelayGoesToEverySubmenuWithoutARedraw) {
  DesignTree();
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::DefaultDelay));
  std::string before = ui::ScreenText();
  ChooseCommand(C::DefaultDelay, {ui::CtrlKey('Y'), ui::KeyForChar('0'), ui::KeyEnter});
  EXPECT_EQ(Defaults().Delay, 0);
  // The delay goes to the root and the other branch as well, where colours, frame style and help
  // row stop at the current branch.
  for (menu::Submenu* s : {root_, c_, d_, e_}) EXPECT_EQ(s->Window.Delay, 0);
  EXPECT_FALSE(Written());
  EXPECT_EQ(ui::ScreenText(), before) << "nothing is drawn again";
  builder::MarkWritten();
  ChooseCommand(C::DefaultDelay, {ui::KeyEnter});
  EXPECT_TRUE(Written()) << "the same delay changes nothing";
}

TEST_F(DefaultCommandsTest, ExplodeOnGivesEverySubmenuTheDefaultEffectsAndDelay) {
  DesignTree();
  // Two values off the defaults, in different branches. Explode writes the other window effects
  // along with its own flag, so the delay must go from 15 to 10 and the shadow in E must go off.
  c_->Window.Delay = 15;
  e_->Window.Shadow = true;
  ChooseCommand(C::DefaultExplode, {});
  EXPECT_TRUE(Defaults().Explode);
  menu::ForEachSubmenu(root_, [](menu::Submenu& s) {
    EXPECT_TRUE(s.Window.Explode);
    EXPECT_FALSE(s.Window.Shadow);
    EXPECT_EQ(s.Window.Delay, 10);
    EXPECT_EQ(s.Window.ShadowStyle, 1);
  });
  EXPECT_FALSE(Written());
  // Off again: still the default delay everywhere.
  builder::MarkWritten();
  ChooseCommand(C::DefaultExplode, {});
  EXPECT_FALSE(c_->Window.Explode);
  EXPECT_EQ(d_->Window.Delay, 10);
  EXPECT_FALSE(Written());
}

TEST_F(DefaultCommandsTest, ShadowGoesToEverySubmenuAndMarksOnlyAChange) {
  DesignTree();
  ChooseCommand(C::DefaultShadow, {});
  EXPECT_TRUE(Defaults().Shadow);
  menu::ForEachSubmenu(root_, [](menu::Submenu& s) {
    EXPECT_TRUE(s.Window.Shadow);
    EXPECT_FALSE(s.Window.Explode);
  });
  EXPECT_FALSE(Written());
  // Every submenu casts a shadow now; with the default off again, turning it on changes none.
  Defaults().Shadow = false;
  builder::MarkWritten();
  ChooseCommand(C::DefaultShadow, {});
  EXPECT_TRUE(Defaults().Shadow);
  // The default did go from off to on here. The mark follows changes in the submenus, not in the
  // default.
  EXPECT_TRUE(Written());
}

TEST_F(DefaultCommandsTest, ShadowWithoutAMenuChangesOnlyTheDefaultAndItsLabel) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  ChooseCommand(C::DefaultShadow, {});
  EXPECT_TRUE(Defaults().Shadow);
  EXPECT_FALSE(Defaults().Explode);
  // The next choice draws the item again with its value.
  TurnUntilWaiting({});
  EXPECT_EQ(Row(18, 15, 15), " Shadow     On ");
  EXPECT_EQ(Row(17, 15, 15), " Explode   Off ");
}

TEST_F(DefaultCommandsTest, OrientationTurnsTheCurrentSubmenuOnlyAndChangesTheDefault) {
  DesignTree();
  ChooseCommand(C::DefaultHorizontal, {});
  EXPECT_EQ(Defaults().Orientation, menu::Orientation::Horizontal);
  EXPECT_EQ(c_->Orientation, menu::Orientation::Horizontal);
  // D is a child of the current submenu and still keeps its orientation, whereas a colour or frame
  // style would have reached it.
  EXPECT_EQ(d_->Orientation, menu::Orientation::Vertical);
  EXPECT_EQ(root_->Orientation, menu::Orientation::Vertical);
  EXPECT_FALSE(Written());
  EXPECT_EQ(Row(16, 15, 15), " Orientation H ") << "the label shows the new default";
}

TEST_F(DefaultCommandsTest, OrientationWithoutAMenuSaysSoAndStillChangesTheDefault) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  EXPECT_EQ(MessageOf(C::DefaultHorizontal), Message("Create new menu first."));
  // The message only stands in for turning a submenu; the default is changed all the same.
  EXPECT_EQ(Defaults().Orientation, menu::Orientation::Horizontal);
}

TEST_F(DefaultCommandsTest, OrientationStoppedByTheGuardStillShowsTheNewDefault) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  // The Orientation item opens the pull-down the command was chosen in: the next choice,
  // which draws its current item, does not draw that label again.
  ChooseCommand(C::DefaultHorizontal, {ui::KeyEsc});
  EXPECT_EQ(Row(16, 15, 15), " Orientation H ") << ui::ScreenText();
  // The help text is 26 characters long, so it replaces the first 26 blanks and the row keeps its
  // full width.
  EXPECT_EQ(Row(25),
            std::string(ui::StandardWidth, ' ').replace(0, 26, " Menus scroll horizontally"))
      << "the message is gone, the help line back";
}

TEST_F(DefaultCommandsTest, RestoreShowsTheInitialValuesAgainAndLeavesTheMenu) {
  DesignTree();
  ChooseCommand(C::DefaultFrameStyle2, {});
  ChooseCommand(C::DefaultHeaderColor, {ui::KeyDown, ui::KeyEnter});
  ChooseCommand(C::DefaultDelay, {ui::CtrlKey('Y'), ui::KeyForChar('9'), ui::KeyEnter});
  // The next choice draws the Delay item with its new value.
  TurnUntilWaiting({});
  EXPECT_EQ(Row(19, 14, 17), "║ Delay       9 ║") << ui::ScreenText();
  // The three commands above changed the menu, so the mark is set back to show that Restore leaves
  // it alone.
  builder::MarkWritten();
  ChooseCommand(C::Restore, {});
  EXPECT_EQ(Defaults().Colors, builder::InitialDefaults.Colors);
  EXPECT_EQ(Defaults().Frame, builder::FrameStyle(1));
  EXPECT_EQ(Defaults().Delay, 10);
  EXPECT_EQ(Row(19, 14, 17), "║ Delay      10 ║") << "drawn again at once";
  EXPECT_EQ(c_->Frame, builder::FrameStyle(2)) << "the menu is not touched";
  // Delay 9 stays in the submenus while the default is 10 again: Restore does not pass its values
  // on.
  EXPECT_EQ(d_->Window.Delay, 9);
  EXPECT_TRUE(Written());
  // The Title label stands in another pull-down, which must be open before its value can be read.
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::DefaultHeaderColor));
  EXPECT_EQ(Row(16, 23, 13), " Title    2E ");
}

TEST_F(DefaultCommandsTest, KeysNumbersDepthFirstInListOrder) {
  AddItem("A");
  Turn({ui::CtrlKey('S')});
  AddItem("A1");
  AddItem("A2");
  BackToParent();
  AddItem("B");
  menu::Submenu& root = *builder::Builder().CurrentMenu->Root;
  // Key 40 is a number that renumbering four items cannot give, so an untouched key is easy to
  // tell from a new one.
  for (menu::MenuItem* x = root.FirstItem.get(); x != nullptr; x = x->Next.get()) x->Key = 40;
  builder::MarkWritten();
  // No: nothing changes.
  ChooseCommand(C::Keys, {ui::KeyForChar('n')});
  EXPECT_EQ(root.FirstItem->Key, 40);
  EXPECT_TRUE(Written());
  EXPECT_EQ(MessageOf(C::Keys, {ui::KeyForChar('y')}), Message("All keys renumbered."));
  const menu::MenuItem* a = root.FirstItem.get();
  EXPECT_EQ(a->Key, 1);
  EXPECT_EQ(a->Child->FirstItem->Key, 2);
  EXPECT_EQ(a->Child->LastItem->Key, 3);
  // B gets 4 and not 2, because everything below A is numbered before the item after A.
  EXPECT_EQ(a->Next->Key, 4);
  // Four items took 1 to 4, and the counter stands at the next number.
  EXPECT_EQ(builder::Builder().KeyCounter, 5);
  EXPECT_FALSE(Written());
}

TEST_F(DefaultCommandsTest, KeysAsksFirst) {
  AddItem("A");
  // No answer is queued, so the script ends at the question and leaves it on the prompt row.
  EXPECT_THROW(builder::DispatchCommand(C::Keys), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 48), "Are you sure you want to renumber all keys? [N] ");
}

TEST_F(DefaultCommandsTest, InfoShowsTheFreeHeap) {
  // The figure is read before the command runs, so it matches only if the total free heap is the
  // same when Info counts it.
  std::string free = std::to_string(ui::HeapTotalFree());
  EXPECT_EQ(MessageOf(C::Info), Message(free + " RAM bytes free."));
}

TEST_F(DefaultCommandsTest, RedrawPutsBothMenusBackOnACleanScreen) {
  DesignTree();
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::Redraw));
  std::string before = ui::ScreenText();
  // One text lies towards the lower right and the other on the root's box, so Redraw has to clear
  // the screen as well as draw the menus.
  ui::WriteAt("garbage", 22, 60, 0x4F);
  ui::WriteAt("garbage", 3, 3, 0x4F);
  ChooseCommand(C::Redraw, {});
  EXPECT_EQ(ui::ScreenText(), before);
  EXPECT_TRUE(Written());
}

TEST_F(DefaultCommandsTest, MapInAColourModeChangesNothingVisible) {
  DesignTree();
  const int left = c_->Left + 1;
  const int top = c_->Top + 1;
  std::string before = Row(top, left, 4) + Row(top + 1, left, 4);
  std::uint8_t current = AttrAt(left, top);
  std::uint8_t body = AttrAt(left, top + 1);
  ChooseCommand(C::Map, {});
  // Mapping must really be on, or the unchanged attributes below would prove nothing.
  EXPECT_TRUE(ui::ColorMapping());
  EXPECT_EQ(Row(top, left, 4) + Row(top + 1, left, 4), before);
  EXPECT_EQ(AttrAt(left, top), current);
  EXPECT_EQ(AttrAt(left, top + 1), body);
  EXPECT_EQ(Row(20, 15, 15), " Map        On ");
  EXPECT_TRUE(Written());
}

class BlackAndWhiteDefaultsTest : public BuilderTest {
 protected:
  // No mouse, and video mode 2, in which mapping does change the attributes.
  BlackAndWhiteDefaultsTest() : BuilderTest(false, 2) {}
};

TEST_F(BlackAndWhiteDefaultsTest, MapInModeTwoMapsTheColoursAndBack) {
  AddItem("One");
  AddItem("Two");  // One is drawn in the body colour from its second character
  ASSERT_EQ(AttrAt(4, 3), 0x03);
  ChooseCommand(C::Map, {});
  ASSERT_TRUE(ui::ColorMapping());
  EXPECT_EQ(AttrAt(4, 3), ui::MapAttribute(0x03));
  // The line before would also hold if MapAttribute returned 0x03 itself; this one shows that the
  // colour really changed.
  EXPECT_NE(AttrAt(4, 3), 0x03);
  ChooseCommand(C::Map, {});
  EXPECT_FALSE(ui::ColorMapping());
  // The old attribute comes back, so mapping changes what is drawn and not the colour stored in
  // the submenu.
  EXPECT_EQ(AttrAt(4, 3), 0x03);
}

TEST_F(DefaultCommandsTest, TheDefaultsCanBeTakenFromARoot) {
  // This root belongs to no menu. Its values differ from the initial defaults, such as delay 33
  // against 10 and frame style 6 against 1, so one that was not taken would show.
  menu::Submenu root;
  root.HelpRow = 24;
  root.Orientation = menu::Orientation::Horizontal;
  root.Frame = builder::FrameStyle(6);
  root.Colors = OwnColors;
  root.Window.Explode = true;
  root.Window.Shadow = true;
  root.Window.Delay = 33;
  root.Window.ShadowStyle = 0;
  builder::TakeDefaultsFromRoot(root);
  const builder::MenuDefaults& d = Defaults();
  EXPECT_EQ(d.HelpRow, 24);
  EXPECT_EQ(d.Orientation, menu::Orientation::Horizontal);
  EXPECT_EQ(d.Frame, builder::FrameStyle(6));
  EXPECT_EQ(d.Colors, OwnColors);
  EXPECT_TRUE(d.Explode);
  EXPECT_TRUE(d.Shadow);
  EXPECT_EQ(d.Delay, 33);
  // The delay is held in two places, and both must get the root's value.
  EXPECT_EQ(builder::Builder().SavedDelay, 33);
  EXPECT_EQ(d.ShadowStyle, 1) << "not taken";
  EXPECT_EQ(d.FirstTopRow, 2);
}

}  // namespace
}  // namespace buildertest
