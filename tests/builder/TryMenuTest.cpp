// Try (F9): the current menu runs alone, as its users will see it; a choice is reported on the
// prompt row with its key's commands, and the builder comes back exactly as it was.
#include <gtest/gtest.h>

#include "builder/items/TryMenu.h"
#include "builder/shell/CommandStates.h"
#include "menu/MenuLoop.h"
#include "tests/builder/FilesFixture.h"

namespace buildertest {
namespace {

const ui::KeyWord F9 = ui::KeyF(9);

class TryMenuTest : public FilesTest {
 protected:
  TryMenuTest() {
    AddItem("Docs");
    AddItem("Quit");
    builder::MarkWritten();
  }
};

TEST_F(TryMenuTest, AChoiceShowsItsKeyAndCommands) {
  PutFile("OMENUDOS.2", "CD \\DOCS\r\n\r\n  WP  \r\n");
  // The runtime starts on the first item, whatever the builder had current.
  TurnUntilWaiting({F9, ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(Row(25), "Key 2: CD \\DOCS; WP" + std::string(61, ' '));
  EXPECT_EQ(Row(7, 7, 10), std::string(10, ' ')) << "the command menu is off the screen";
  EXPECT_EQ(AttrAt(3, 4), 0x1E) << "Quit drawn chosen";
}

TEST_F(TryMenuTest, AKeyAfterTheChoiceBringsTheBuilderBackUnchanged) {
  const std::vector<ui::Cell> before = ui::ScreenCells();
  const menu::MenuKeyBindings bindings = menu::CurrentMenuKeyBindings();
  const menu::KeySet returnKeys = builder::Builder().CurrentMenu->ReturnKeys;
  EXPECT_FALSE(Turn({F9, ui::KeyDown, ui::KeyEnter, ui::KeyForChar('x')}));
  EXPECT_TRUE(ui::ScreenCells() == before) << ui::ScreenText();
  EXPECT_EQ(Current().CurrentItem->Name.View(), "Quit");
  EXPECT_TRUE(builder::Builder().Written);
  EXPECT_TRUE(menu::CurrentMenuKeyBindings() == bindings);
  EXPECT_EQ(builder::Builder().CurrentMenu->ReturnKeys, returnKeys);
}

TEST_F(TryMenuTest, EscAtTheRootComesBackWithoutAChoice) {
  const std::vector<ui::Cell> before = ui::ScreenCells();
  // Space and F1..F10 end browsing in the builder, but not in the runtime (F1 shows the keys,
  // a key closes them); ^E moves up there, although the builder keeps it for Edit.
  EXPECT_FALSE(
      Turn({F9, ui::KeySpace, ui::KeyF(2), ui::KeyF(1), ui::KeyEsc, ui::CtrlKey('E'), ui::KeyEsc}));
  EXPECT_TRUE(ui::ScreenCells() == before) << ui::ScreenText();
  EXPECT_EQ(Current().CurrentItem->Name.View(), "Quit");
}

// F1 and both buttons, which the runtime's users have, show the keys and the menu goes on.
TEST_F(TryMenuTest, F1ShowsTheKeysAndTheTryGoesOn) {
  TurnUntilWaiting({F9, ui::KeyF(1)});
  const std::string screen = ui::ScreenText();
  EXPECT_NE(screen.find(" Keys: trying the menu "), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ctrl-Q R, Ctrl-Q C  the same as Home, End"), std::string::npos);
}

TEST_F(TryMenuTest, SubmenusOpenWithTheirExplosion) {
  builder::Builder().Defaults.Explode = true;
  console_.QueueKey(ui::CtrlKey('S'));  // a child under Quit, exploding like the defaults say
  builder::RunCommandTurn();
  AddItem("Bye");
  const std::size_t pauses = console_.Pauses().size();
  TurnUntilWaiting({F9, ui::KeyDown, ui::KeyEnter});
  EXPECT_GT(console_.Pauses().size(), pauses) << "the child exploded";
  EXPECT_EQ(Row(6, 4, 7), "║ Bye ║") << ui::ScreenText();
}

// The key's questions are asked as the runtime asks them, on the prompt row; the answers stand
// beside the key; Esc at a question or No at a confirmation shows no choice.
class TryQuestionsTest : public TryMenuTest {
 protected:
  TryQuestionsTest() {
    PutFile("OMENUDOS.2", "#ask HOST=ex Host name:\r\n#confirm Go?\r\nssh \"$HOST\"\r\n#leave\r\n");
  }
};

TEST_F(TryQuestionsTest, AQuestionIsAskedOnThePromptRow) {
  TurnUntilWaiting({F9, ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(Row(25, 1, 14), "Host name: ex ") << ui::ScreenText();
}

TEST_F(TryQuestionsTest, TheAnswersStandBesideTheKey) {
  console_.QueueKeys({F9, ui::KeyDown, ui::KeyEnter});
  console_.QueueKey(ui::KeyEnd);  // the offer kept, and typed after
  console_.QueueText("web1");
  TurnUntilWaiting({ui::KeyEnter, ui::KeyForChar('y')});
  EXPECT_EQ(Row(25), "Key 2 (HOST=exweb1): ssh \"$HOST\"" + std::string(48, ' '));
}

TEST_F(TryQuestionsTest, EscOrNoShowsNoChoice) {
  const std::vector<ui::Cell> before = ui::ScreenCells();
  EXPECT_FALSE(Turn({F9, ui::KeyDown, ui::KeyEnter, ui::KeyEsc}));
  EXPECT_TRUE(ui::ScreenCells() == before) << ui::ScreenText();
  // Esc at the confirmation is No, as omenu takes it.
  for (const ui::KeyWord no : {ui::KeyForChar('n'), ui::KeyEsc}) {
    EXPECT_FALSE(Turn({F9, ui::KeyDown, ui::KeyEnter, ui::KeyEnter, no}));
    EXPECT_TRUE(ui::ScreenCells() == before) << ui::ScreenText();
  }
  EXPECT_EQ(console_.EventsLeft(), 0u) << "N answered the question, no choice's line";
}

// A prompt too long for the row is cut as omenu cuts it: the answer's field keeps 11
// columns, a confirmation its default.
TEST_F(TryQuestionsTest, ALongPromptIsCutForTheAnswer) {
  PutFile("OMENUDOS.2", "#ask HOST " + std::string(100, 'p') + "\r\nssh\r\n");
  console_.QueueKeys({F9, ui::KeyDown, ui::KeyEnter});
  console_.QueueText("web1");
  TurnUntilWaiting({});
  EXPECT_EQ(Row(25), std::string(67, 'p') + " web1" + std::string(8, ' '));
}

TEST_F(TryQuestionsTest, ALongConfirmationKeepsItsDefault) {
  PutFile("OMENUDOS.2", "#confirm " + std::string(100, 'q') + "\r\nssh\r\n");
  TurnUntilWaiting({F9, ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(Row(25), std::string(74, 'q') + " [N] " + " ");
}

TEST_F(TryMenuTest, ChoiceTextSaysWhatTheKeyRuns) {
  PutFile("OMENUDOS.5", "  \r\n\t\r\n");
  PutFile("OMENUDOS.6", "CD \\A-VERY-LONG-DIRECTORY\r\nPROGRAM /WITH /MANY /SWITCHES\r\nEXIT\r\n");
  EXPECT_EQ(builder::ChoiceText(4, 80), "Key 4: no commands");
  EXPECT_EQ(builder::ChoiceText(5, 80), "Key 5: no commands") << "blank lines are no commands";
  EXPECT_EQ(builder::ChoiceText(6, 40), "Key 6: CD \\A-VERY-LONG-DIRECTORY; PRO...");
  EXPECT_EQ(builder::ChoiceText(-3, 80), "Key -3: no commands");
}

}  // namespace
}  // namespace buildertest
