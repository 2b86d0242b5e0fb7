#include <gtest/gtest.h>

#include <vector>

#include "RuntimeOptions.h"
#include "menu/MenuCommandKeys.h"
#include "menu/RunMenu.h"
#include "tests/KeyHelpRepeats.h"
#include "tests/menu/MenuFixture.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Keyboard.h"

namespace {

class RunMenu : public menutest::MenuTest {};

// A choice that goes on leaves the menu as it stands, the chosen item current; Esc in a
// pull-down closes only it, and Esc at the top leaves.
TEST_F(RunMenu, ChoicesGoOnUntilEscAtTheTop) {
  menu::MenuHandle bar = BuildBar();
  std::vector<menu::ItemKey> chosen;
  console_.QueueKeys({ui::KeyEnter, ui::KeyDown, ui::KeyEnter, ui::KeyEsc, ui::KeyEsc});
  const menu::MenuOutcome outcome = menu::RunMenu(*bar, [&](menu::ItemKey key) {
    chosen.push_back(key);
    EXPECT_EQ(bar->Active->CurrentItem->Key, key);
    return menu::AfterChoice::Menu;
  });
  // Enter opens File, Down moves to Save, Enter chooses it.
  EXPECT_EQ(chosen, std::vector<menu::ItemKey>{12});
  EXPECT_FALSE(outcome.Chosen);
  EXPECT_FALSE(outcome.OutOfMemory);
  EXPECT_EQ(console_.EventsLeft(), 0u);
}

TEST_F(RunMenu, AChoiceThatEndsTheLoopIsTheOutcome) {
  menu::MenuHandle bar = BuildBar();
  console_.QueueText("e");  // Edit's pick character opens its pull-down
  console_.QueueText("p");
  const menu::MenuOutcome outcome =
      menu::RunMenu(*bar, [](menu::ItemKey) { return menu::AfterChoice::End; });
  EXPECT_TRUE(outcome.Chosen);
  EXPECT_EQ(outcome.Key, 23);
}

// A kiosk's Esc at the top leaves nothing: the loop goes on to the next choice.
TEST_F(RunMenu, AKiosksEscAtTheTopDoesNotLeave) {
  for (const bool kiosk : {false, true}) {
    SCOPED_TRACE(kiosk);
    menu::ResetMenuEngine();
    menu::MenuHandle bar = BuildBar();
    console_.QueueKeys({ui::KeyEsc, ui::KeyEsc, ui::KeyEnter, ui::KeyDown, ui::KeyEnter});
    const menu::MenuOutcome outcome =
        menu::RunMenu(*bar, [](menu::ItemKey) { return menu::AfterChoice::End; },
                      {.ChoiceHelp = {}, .Kiosk = kiosk});
    EXPECT_EQ(outcome.Chosen, kiosk);
    EXPECT_EQ(console_.EventsLeft(), kiosk ? 0u : 4u);
    EXPECT_EQ(outcome.Key, kiosk ? 12 : 0);
    ui::FlushInput();
  }
}

// F1 shows the menu's keys and what a choice does, in the colours of the top box; any key
// closes it and the loop goes on where it was.
TEST_F(RunMenu, F1ShowsTheKeysAndTheLoopGoesOn) {
  menu::MenuHandle bar = BuildBar();
  const ui::KeyHelpLine choice = {"", "a chosen item does this"};
  console_.QueueKeys({ui::KeyF(1)});
  EXPECT_THROW(menu::RunMenu(*bar, [](menu::ItemKey) { return menu::AfterChoice::End; },
                             {.ChoiceHelp = std::span(&choice, 1)}),
               ui::ScriptEnded);
  const std::string screen = ui::ScreenText();
  EXPECT_NE(screen.find(" Keys: the menu "), std::string::npos) << screen;
  EXPECT_NE(screen.find("a chosen item does this"), std::string::npos);
  EXPECT_NE(screen.find("F1                  this list of keys"), std::string::npos);

  menu::ResetMenuEngine();
  bar = BuildBar();
  console_.QueueKeys({ui::KeyF(1), ui::KeyEsc, ui::KeyEnter, ui::KeyDown, ui::KeyEnter});
  const menu::MenuOutcome outcome =
      menu::RunMenu(*bar, [](menu::ItemKey) { return menu::AfterChoice::End; });
  EXPECT_TRUE(outcome.Chosen) << "Esc closed the window, not the menu";
  EXPECT_EQ(outcome.Key, 12);
}

// The lines over the menu, with each mode's choice line, are shown whole.
TEST(RuntimeKeysTest, TheKeysFitTheWindowInEveryMode) {
  for (const runtime::ModeRow& mode : runtime::RuntimeModes()) {
    std::size_t keys = 0;
    std::size_t texts = mode.Choice.Text.size();
    for (const ui::KeyHelpLine& line : menu::DefaultMenuKeyHelp()) {
      keys = std::max(keys, line.Keys.size());
      texts = std::max(texts, line.Text.size());
    }
    EXPECT_LE(keys + texts, ui::KeyHelpRoom);
  }
}

// The window over the menu lists each key once; the modes' choice lines name no key.
TEST(RuntimeKeysTest, TheWindowListsEachKeyOnce) {
  EXPECT_EQ(keyhelptest::KeysOnTwoLines(menu::DefaultMenuKeyHelp()), "");
}

}  // namespace
