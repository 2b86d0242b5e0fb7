// Add, Edit, Key, Help and Remove through the main loop, as a user at the keyboard runs them.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/app/Dispatch.h"
#include "builder/items/BrowseCommands.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"

namespace buildertest {
namespace {

// Each test queues keys, lets the main loop run one command, and then checks both the menu records
// and the screen, because a command has to change the two together. The helpers below give tests a
// way to an item by its place in the list, a start with a horizontal menu, and the prompt row of a
// command that stops early.
class ItemCommandsTest : public BuilderTest {
 protected:
  // Walks the Next links on every call, so after an add, a remove or a reorder Item(1) is whatever
  // item now stands second. The index counts from 0 and must be below the number of items, as the
  // walk does not check for the end of the list.
  static menu::MenuItem& Item(int index) {
    menu::MenuItem* x = Current().FirstItem.get();
    while (index-- > 0) x = x->Next.get();
    return *x;
  }
  // A new horizontal menu from the defaults.
  void StartHorizontalMenu() {
    // The default has to change before New runs, since New builds its submenu from the defaults.
    builder::Builder().Defaults.Orientation = menu::Orientation::Horizontal;
    builder::DispatchCommand(C::New);
  }
  // The message on the prompt row of a command that stops at its guard (read past the
  // script while it waits for Esc).
  std::string MessageOf(ui::KeyWord shortcut) {
    TurnUntilWaiting({shortcut});
    return Row(25);
  }
};

// The two blanks are skipped for the pick, so it is the third character, counted from 1. The new
// item also becomes the current one.
TEST_F(ItemCommandsTest, FirstItemGetsPositionOneKeyOneAndItsFirstNonBlankAsPick) {
  AddItem("  Lead", "Leads");
  const menu::MenuItem& item = Item(0);
  EXPECT_EQ(item.Position, 1);
  EXPECT_EQ(item.Key, 1);
  EXPECT_EQ(item.SelectPos, 3);
  EXPECT_EQ(item.Name.View(), "  Lead") << "names keep their blanks";
  EXPECT_EQ(item.Help.View(), "Leads");
  EXPECT_EQ(Current().CurrentItem, &item);
  // Drawn framed at column 1, row 2 with the box grown round it.
  EXPECT_EQ(Row(3, 1, 10), "║   Lead ║");
  // A vertical box takes the name plus a blank and a frame column on each side: 1 + 6 + 4 - 1 =
  // 10. With its top at row 2 and the item on row 3, the bottom frame falls on row 4.
  EXPECT_EQ(Current().Right, 10);
  EXPECT_EQ(Current().Bottom, 4);
}

// With B current the new item takes position 3, and C and D each move down by one. Its key comes
// from the unused keys and not from its place: 1 to 4 are taken, so it gets 5.
TEST_F(ItemCommandsTest, VerticalAddGoesAfterTheCurrentItemAndMovesTheRestDown) {
  for (const char* name : {"A", "B", "C", "D"}) AddItem(name);
  Current().CurrentItem = &Item(1);
  AddItem("New");
  EXPECT_EQ(Items(), "A@1 B@2 New@3 C@4 D@5");
  EXPECT_EQ(Item(2).Key, 5);
  EXPECT_EQ(Row(5, 2, 4), " New");
}

// An item added at the end stands two columns after the name before it: 1 + 6 + 2 = 9. The
// insertion starts from hand-set positions to show that the place is counted from the current
// item, 2 + 6 + 2 = 10. Bee then moves by the three letters of New plus four columns, from 10 to
// 17, which leaves four blanks in front of it.
TEST_F(ItemCommandsTest, HorizontalAddMakesRoomAfterTheCurrentItem) {
  StartHorizontalMenu();
  AddItem("Sixsix");
  EXPECT_EQ(Items(), "Sixsix@1");
  AddItem("Bee");
  EXPECT_EQ(Items(), "Sixsix@1 Bee@9");
  Item(0).Position = 2;
  Item(1).Position = 10;
  Current().CurrentItem = &Item(0);
  AddItem("New");
  EXPECT_EQ(Items(), "Sixsix@2 New@10 Bee@17");
  EXPECT_EQ(Row(3, 2, 19), " Sixsix  New    Bee");
}

// A name that would take the box past the screen's right edge is refused with a message, the
// menu left as it was; up to the edge is taken. The framed box at column 1 needs the name's
// length and 4 columns.
TEST_F(ItemCommandsTest, ANameThatTakesTheBoxOffTheScreenIsRefused) {
  const std::string widest(76, 'w'), tooWide(77, 'w');
  const std::string refused = Message("Name too long: the submenu would run off the screen.");
  AddItem(widest);
  EXPECT_EQ(Current().Right, 80);
  AddItem("Short");
  const std::string before = ui::ScreenText(1, 24);
  for (ui::KeyWord command : {ui::KeyTab, ui::CtrlKey('E')}) {
    SCOPED_TRACE(command);
    console_.QueueKey(command);
    if (command != ui::KeyTab) console_.QueueKey(ui::CtrlKey('Y'));
    console_.QueueText(tooWide);
    TurnUntilWaiting({ui::KeyEnter});
    // Refused before anything changed: the message waits over the menu as it was.
    EXPECT_EQ(Row(25), refused);
    EXPECT_EQ(Items(), widest + "@1 Short@2");
    EXPECT_EQ(Current().Right, 80);
    EXPECT_EQ(ui::ScreenText(1, 24), before);
  }
}

// Along a bar the items after the new one move on: the last one may not pass the edge.
TEST_F(ItemCommandsTest, AnItemThatPushesTheBarsLastOffTheScreenIsRefused) {
  StartHorizontalMenu();
  AddItem(std::string(66, 'a'));
  AddItem("End");
  Current().CurrentItem = &Item(0);
  console_.QueueKey(ui::KeyTab);
  console_.QueueText("Wide");
  TurnUntilWaiting({ui::KeyEnter});
  EXPECT_EQ(Row(25), Message("Name too long: the submenu would run off the screen."));
  EXPECT_EQ(Items(), std::string(66, 'a') + "@1 End@69");
  AddItem("X");
  EXPECT_EQ(Items(), std::string(66, 'a') + "@1 X@69 End@74");
  EXPECT_EQ(Current().Right, 79);
}

// The three turns leave at different points: an empty name, Esc in the name prompt, and Esc at the
// help question after a name was already accepted. The last one must drop that name too, and the
// screen comparison shows that each prompt was taken away again.
TEST_F(ItemCommandsTest, EscOrAnEmptyNameAddsNothing) {
  std::string before = ui::ScreenText();
  EXPECT_FALSE(Turn({ui::KeyTab, ui::KeyEnter}));
  EXPECT_FALSE(Turn({ui::KeyTab, ui::KeyForChar('x'), ui::KeyEsc}));
  EXPECT_FALSE(Turn({ui::KeyTab, ui::KeyForChar('x'), ui::KeyEnter, ui::KeyEsc}));
  EXPECT_EQ(Current().FirstItem, nullptr);
  EXPECT_TRUE(builder::Builder().Empty);
  EXPECT_EQ(ui::ScreenText(), before);
}

TEST_F(ItemCommandsTest, NoHelpQuestionWithoutAHelpRowButHelpStillEditsIt) {
  Current().HelpRow = 0;
  AddItem("One");
  EXPECT_EQ(Item(0).Help.View(), "");
  ChooseCommand(C::ItemHelp, {ui::KeyForChar('H'), ui::KeyForChar('i'), ui::KeyEnter});
  EXPECT_EQ(Item(0).Help.View(), "Hi");
}

TEST_F(ItemCommandsTest, EditWithTheSameNameChangesNothing) {
  AddItem("One");
  builder::MarkWritten();
  // The prompt opens holding the old name, so Enter alone hands the same name back and the menu
  // still counts as written.
  EXPECT_FALSE(Turn({ui::CtrlKey('E'), ui::KeyEnter}));
  EXPECT_TRUE(builder::Builder().Written);
}

TEST_F(ItemCommandsTest, EditWidensAVerticalBoxAndGivesUpAChosenPick) {
  AddItem("One");
  Item(0).SelectPos = 2;
  // Ctrl+Y empties the prompt first; without it the typed text would meet the old name that stands
  // there.
  console_.QueueKeys({ui::CtrlKey('E'), ui::CtrlKey('Y')});
  console_.QueueText(" Much longer");
  console_.QueueKey(ui::KeyEnter);
  builder::RunCommandTurn();
  EXPECT_EQ(Item(0).Name.View(), " Much longer");
  EXPECT_EQ(Item(0).SelectPos, 2);
  // Left edge 1, four columns for frame and blanks, and the 12 characters of the new name give
  // column 16. The row read below runs to column 17 to show that the box ends there.
  EXPECT_EQ(Current().Right, 1 + 4 + 12 - 1);
  EXPECT_EQ(Row(3, 1, 17), "║  Much longer ║ ");
  EXPECT_FALSE(builder::Builder().Written);
}

TEST_F(ItemCommandsTest, EditWidensABarForTheNewNameAndLeavesTheNeighbours) {
  // Left + FW + Position + length: one blank and the frame after a framed name, two blank
  // columns after an unframed one.
  const struct {
    bool Framed;
    int Right;
  } cases[] = {{true, 1 + 1 + 1 + 12}, {false, 1 + 0 + 1 + 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Framed ? "framed" : "unframed");
    // The second round starts with the first round's menu still loaded and changed. Marking it
    // written keeps New from asking about it, as no key is queued for an answer.
    builder::MarkWritten();
    builder::Builder().Defaults.Frame = c.Framed ? ui::DoubleFrameChars : ui::NoFrameChars;
    StartHorizontalMenu();
    AddItem("One");
    AddItem("Two");
    const std::string before = Items();
    // Adding Two made it current, so the bar's first item has to be chosen again before the edit.
    Current().CurrentItem = &Item(0);
    console_.QueueKeys({ui::CtrlKey('E'), ui::CtrlKey('Y')});
    console_.QueueText(" Much longer");
    console_.QueueKey(ui::KeyEnter);
    builder::RunCommandTurn();
    // Cutting the three letters of "One" leaves "@1 Two@6". Two therefore has to stay at 6 even
    // though the longer name now runs across that position; an edit widens the box but does not
    // shift the other items.
    EXPECT_EQ(Items(), " Much longer" + before.substr(3));
    EXPECT_EQ(Current().Right, c.Right);
    EXPECT_EQ(Current().Window.Right, c.Right);
  }
}

TEST_F(ItemCommandsTest, EditCanEmptyTheName) {
  AddItem("One");
  EXPECT_FALSE(Turn({ui::CtrlKey('E'), ui::CtrlKey('Y'), ui::KeyEnter}));
  EXPECT_EQ(Item(0).Name.View(), "");
  EXPECT_EQ(Item(0).SelectPos, 0) << "no pick character past the name";
}

TEST_F(ItemCommandsTest, KeyTakesAnyNumberAndEscKeepsTheOldOne) {
  AddItem("One");
  // Chooses Key in the command menu, clears the number offered, types a new one and ends with the
  // given key. No event may be left over, which shows that one turn used up the whole script.
  auto runKey = [this](std::string_view typed, ui::KeyWord end) {
    menu::MakeItemCurrent(Commands(), ItemKeyOf(C::Key));
    console_.QueueKeys({ui::KeyEnter, ui::CtrlKey('Y')});
    console_.QueueText(typed);
    console_.QueueKey(end);
    builder::RunCommandTurn();
    EXPECT_EQ(console_.EventsLeft(), 0u);
  };
  runKey("-2147483648", ui::KeyEnter);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // given as one negated int literal.
  EXPECT_EQ(Item(0).Key, -2147483647 - 1);
  runKey("17", ui::KeyEsc);
  EXPECT_EQ(Item(0).Key, -2147483647 - 1);
  builder::MarkWritten();
  runKey("0", ui::KeyEnter);
  EXPECT_EQ(Item(0).Key, 0);
  EXPECT_FALSE(builder::Builder().Written);
  // The Key label shows the current item's key.
  EXPECT_EQ(Row(14, 44, 14), " Key        0 ");
}

// Enter alone keeps the item, while Y removes it in either case. When B goes, C takes position 2
// and becomes current; when C goes from the end of the list, the item before it becomes current.
TEST_F(ItemCommandsTest, RemoveAsksFirstAndRenumbersTheRest) {
  for (const char* name : {"A", "B", "C"}) AddItem(name);
  Current().CurrentItem = &Item(1);
  auto remove = [this](ui::KeyWord answer) { ChooseCommand(C::RemoveItem, {answer}); };
  remove(ui::KeyEnter);
  EXPECT_EQ(Items(), "A@1 B@2 C@3");
  remove(ui::KeyForChar('Y'));
  EXPECT_EQ(Items(), "A@1 C@2");
  EXPECT_EQ(Current().CurrentItem, &Item(1));
  EXPECT_EQ(Row(4, 2, 3), " C ");
  EXPECT_EQ(Row(5, 1, 4), "║   ") << "the box keeps its size";
  remove(ui::KeyForChar('y'));
  EXPECT_EQ(Items(), "A@1");
  EXPECT_EQ(Current().CurrentItem, &Item(0));
}

TEST_F(ItemCommandsTest, RemovingTheLastItemLeavesAnEmptySubmenu) {
  AddItem("Only");
  ChooseCommand(C::RemoveItem, {ui::KeyForChar('y')});
  EXPECT_EQ(Current().FirstItem, nullptr);
  EXPECT_EQ(Current().CurrentItem, nullptr);
  // The box keeps the width it had for "Only", 1 + 4 + 4 - 1 = 8, although nothing is left in it.
  EXPECT_EQ(Current().Right, 8);
  EXPECT_FALSE(builder::Builder().Empty) << "the empty state does not come back";
  EXPECT_EQ(MessageOf(ui::CtrlKey('E')), Message("No items on current submenu."));
  // Edit, Dos Commands, Key, Move, Order, Help, Select char and Remove all stop at the guard.
  for (C code : {C::EditItem, C::DosCommands, C::Key, C::MoveItem, C::Order, C::ItemHelp,
                 C::SelectChar, C::RemoveItem}) {
    menu::MakeItemCurrent(Commands(), ItemKeyOf(code));
    console_.QueueKey(ui::KeyEnter);
    // Enter starts the command and is the only key queued, so the message's wait for Esc runs out
    // of script and throws. A command that returned without waiting would not throw.
    EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded) << ItemKeyOf(code);
    EXPECT_EQ(Row(25, 1, 28), "No items on current submenu.") << ItemKeyOf(code);
  }
}

TEST_F(ItemCommandsTest, AnItemWithASubmenuCannotBeRemoved) {
  AddItem("Parent");
  // The child is attached by hand and has no items, so its mere presence must be enough to refuse
  // the removal.
  Item(0).Child = ui::HeapNew<menu::Submenu>();
  TurnUntilWaiting({ui::KeyUp, ui::KeyEnter});
  EXPECT_EQ(Row(25).substr(0, 51), "Cannot remove an item with submenus still attached.");
  EXPECT_NE(Current().FirstItem, nullptr);
}

TEST_F(ItemCommandsTest, WithoutACurrentMenuCommandsAskForOne) {
  builder::Builder().CurrentMenu.reset();
  EXPECT_EQ(MessageOf(ui::KeyTab).substr(0, 46), "Create new menu first. Press <Esc> to continue");
}

TEST_F(ItemCommandsTest, NewReplacesTheMenuAndKeepsTheDefaultsAsTheyAre) {
  AddItem("One");
  builder::Builder().Defaults.FirstTopRow = 4;
  // The item was not written, so New asks first and the y answers it. In the next test the menu is
  // marked written and no y is queued.
  EXPECT_FALSE(Turn({ui::CtrlKey('N'), ui::KeyForChar('y')}));
  EXPECT_EQ(Current().FirstItem, nullptr);
  EXPECT_EQ(Current().Top, 4);
  EXPECT_EQ(Row(3, 1, 8), "        ") << "the old menu is gone";
  EXPECT_EQ(Row(4, 1, 4), "╔══╗");
  EXPECT_TRUE(builder::Builder().Empty);
  EXPECT_TRUE(builder::Builder().Written);
}

TEST_F(ItemCommandsTest, FailedNewLeavesNoMenuButNewStaysInReach) {
  AddItem("One");
  builder::MarkWritten();
  // The first allocation of New is the new menu record.
  console_.QueueKeys({ui::CtrlKey('N'), ui::KeyEsc});
  // Armed directly before the turn, after the item has been added, so that the allocation that
  // fails is one made by New.
  ui::FailAllocationAfter(1);
  builder::RunCommandTurn();
  // The old menu is given up before the new record is allocated, so a failure leaves no menu at
  // all. New must then stay enabled and keep its shortcut, as the other way on from here depends
  // on it.
  EXPECT_EQ(builder::Builder().CurrentMenu, nullptr);
  EXPECT_TRUE(menu::FindItemByKey(Commands(), ItemKeyOf(C::New))->Enabled);
  EXPECT_TRUE(Commands().ReturnKeys.Has(builder::CtrlCode('N')));
  EXPECT_FALSE(Turn({ui::CtrlKey('N')}));
  EXPECT_NE(builder::Builder().CurrentMenu, nullptr);
  EXPECT_EQ(Row(2, 1, 4), "╔══╗");
}

}  // namespace
}  // namespace buildertest
