// Undo and redo in the real orlanbld in tmux: a Remove taken back with Alt-U and done again with
// Alt-E gives the screen back cell for cell, the prompt row saying what happened meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

using BuilderUndoE2e = e2e::BuilderE2eTest;

TEST_F(BuilderUndoE2e, ARemoveUndoneAndRedoneGivesTheScreensBack) {
  AddItem("Keep");
  AddItem("Backup");
  Keys({"End"});  // Item > Remove
  const auto before = session_.Cells();
  Keys({"Enter", "y"});
  ASSERT_EQ(Row(4, 1, 10), "║        ║") << session_.Text();  // the box keeps its size
  const auto after = session_.Cells();

  Keys({"M-u"});
  EXPECT_EQ(Row(25, 1, 28), "Undone: Remove item 'Backup'") << session_.Text();
  EXPECT_EQ(Row(4, 1, 10), "║ Backup ║");
  Keys({"End"});  // the note goes with the next key, which the command menu takes
  EXPECT_TRUE(session_.Cells() == before) << session_.Text();

  Keys({"M-e"});
  EXPECT_EQ(Row(25, 1, 28), "Redone: Remove item 'Backup'") << session_.Text();
  Keys({"End"});
  EXPECT_TRUE(session_.Cells() == after) << session_.Text();

  Keys({"M-e"});
  EXPECT_EQ(Row(25, 1, 16), "Nothing to redo.") << session_.Text();
}

}  // namespace

#endif
