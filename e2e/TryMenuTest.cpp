// The real orlanbld's F9 in tmux: the designed menu alone on the screen, a mouse choice
// reported with its key's commands, Esc at the root, and the builder's screen back cell for
// cell, with nothing written.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/ScratchDrive.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

class TryMenuE2e : protected e2e::ScratchDrive, public e2e::BuilderE2eTest {
 protected:
  TryMenuE2e() : BuilderE2eTest({"ORLAN_DRIVE_C=" + Dir.string()}) {}
};

TEST_F(TryMenuE2e, AMouseChoiceShowsTheCommandsAndAKeyBringsTheBuilderBack) {
  Put("OMENUDOS.2", "CD \\DOCS\r\nWP\r\n");
  AddItem("Docs");
  AddItem("Write");
  const auto before = session_.Cells();
  Keys({"F9"});
  EXPECT_EQ(Row(7, 7, 20), std::string(20, ' ')) << "the command menu is gone\n" << session_.Text();
  EXPECT_EQ(Row(3, 1, 9), "║ Docs  ║");
  session_.SendBytes("\x1b[<0;4;4M\x1b[<0;4;4m");  // on Write
  ASSERT_TRUE(session_.WaitForText("Key 2: CD \\DOCS; WP")) << session_.Text();
  session_.WaitUntilSettled();
  EXPECT_EQ(session_.Row(25), "Key 2: CD \\DOCS; WP" + std::string(61, ' '));
  Keys({"x"});
  // All as before but the pointer, which stays where the click left it.
  auto after = session_.Cells();
  EXPECT_EQ(after[3][3].Glyph, before[3][3].Glyph);
  EXPECT_EQ(after[3][3].Style.Background, 1) << "the pointer's red";
  after[3][3] = before[3][3];
  EXPECT_TRUE(after == before) << session_.Text();
  EXPECT_FALSE(Exists("MENU.CFG"));
  EXPECT_FALSE(Exists("MENU.LIB"));
}

TEST_F(TryMenuE2e, EscAtTheRootComesBackAsBefore) {
  AddItem("Docs");
  AddItem("Write");
  const auto before = session_.Cells();
  Keys({"F9", "Up", "Enter"});  // Write, then Docs: the first item is current at the start
  EXPECT_TRUE(session_.WaitForText("Key 2: no commands")) << session_.Text();
  Keys({"Space", "F9", "Escape"});
  EXPECT_TRUE(session_.Cells() == before) << session_.Text();
}

}  // namespace

#endif
