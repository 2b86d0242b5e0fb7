#include <gtest/gtest.h>

#include <vector>

#include "RunMenu.h"
#include "tests/menu/MenuFixture.h"
#include "ui/console/KeyWord.h"

namespace {

class RunMenu : public menutest::MenuTest {};

// A choice that goes on leaves the menu as it stands, the chosen item current; Esc in a
// pull-down closes only it, and Esc at the top leaves.
TEST_F(RunMenu, ChoicesGoOnUntilEscAtTheTop) {
  menu::MenuHandle bar = BuildBar();
  std::vector<menu::ItemKey> chosen;
  console_.QueueKeys({ui::KeyEnter, ui::KeyDown, ui::KeyEnter, ui::KeyEsc, ui::KeyEsc});
  const runtime::MenuOutcome outcome = runtime::RunMenu(*bar, [&](menu::ItemKey key) {
    chosen.push_back(key);
    EXPECT_EQ(bar->Active->CurrentItem->Key, key);
    return false;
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
  const runtime::MenuOutcome outcome = runtime::RunMenu(*bar, [](menu::ItemKey) { return true; });
  EXPECT_TRUE(outcome.Chosen);
  EXPECT_EQ(outcome.Key, 23);
}

}  // namespace
