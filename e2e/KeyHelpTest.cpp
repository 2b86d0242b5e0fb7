// F1 in the real programs in tmux: the key help window opens over the screen and a key puts
// the screen back cell for cell.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

constexpr int Blue = 4;     // PC blue (1)
constexpr int Yellow = 11;  // PC bright yellow (14)

using BuilderKeyHelpE2e = e2e::BuilderE2eTest;

TEST_F(BuilderKeyHelpE2e, F1OpensTheCommandMenusKeysAndAKeyClosesThem) {
  AddItem("One");
  const auto before = session_.Cells();
  Keys({"F1"});
  EXPECT_EQ(Row(1, 28, 26), "═ Keys: the command menu ═") << session_.Text();
  EXPECT_EQ(Row(2, 1, 31), "║ Left Right     along the bar;");
  EXPECT_EQ(Row(14, 1, 55), "║ Tab ^I         Add a new item to the current submenu ");
  EXPECT_EQ(Row(24, 1, 34), "║ F1             this list of keys");
  EXPECT_EQ(Row(25, 33, 18), " any key closes ══");
  const e2e::ScreenCell key = session_.CellAt(3, 2);
  EXPECT_EQ(key.Style.Foreground, Yellow);
  EXPECT_EQ(key.Style.Background, Blue);
  Keys({"Escape"});
  EXPECT_TRUE(session_.Cells() == before) << session_.Text();
  // Nothing else happened: the command menu still takes its keys.
  Keys({"Tab"});
  EXPECT_EQ(Row(25, 1, 11), "Item name: ");
}

}  // namespace

#endif
