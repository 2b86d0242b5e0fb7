// The toolkit's memo editor at a real terminal, through the probe's memo mode: the text
// loaded and typed, the status line, F2's save with its backup, the mouse, the line limit's
// message and Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/ProbeSession.h"
#include "e2e/ScratchDrive.h"

namespace {

class MemoEditorE2e : protected e2e::ScratchDrive, public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(Dir / "T.TXT", std::ios::binary) << "echo one\r\n"; }

  e2e::SessionOptions Options() {
    e2e::SessionOptions options = e2e::ProbeOptions({"ORLAN_DRIVE_C=" + Dir.string()});
    options.Command += " memo 'C:\\T.TXT'";
    return options;
  }
};

TEST_F(MemoEditorE2e, TypeSaveClickAndQuit) {
  e2e::ProbeSession probe(Options());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_EQ(probe.Row(10).substr(7, 10), "echo one  ");
  EXPECT_EQ(probe.Row(7).substr(7, 20), " Line 1     Col 1   ");
  EXPECT_EQ(probe.Cursor(), std::make_pair(8, 10));

  probe.SendKeys({"Down"});
  probe.SendText("dir /w");
  ASSERT_TRUE(probe.WaitForText("Col 7")) << probe.Text();
  EXPECT_EQ(probe.Row(11).substr(7, 8), "dir /w  ");
  EXPECT_NE(probe.Row(7).find("Line 2     Col 7    Insert     * C:\\T.TXT"), std::string::npos)
      << probe.Row(7);

  probe.SendKeys({"F2"});
  ASSERT_TRUE(probe.WaitForText("SAVED")) << probe.Text();
  EXPECT_EQ(Bytes("T.TXT"), "echo one\r\ndir /w\r\n");
  EXPECT_EQ(Bytes("T.BAK"), "echo one\r\n");
  EXPECT_EQ(probe.Row(7).find("*"), std::string::npos) << probe.Row(7);

  // A click on the "o" of "one" puts the cursor there.
  probe.SendBytes("\x1b[<0;13;10M\x1b[<0;13;10m");
  probe.SendText("X");
  ASSERT_TRUE(probe.WaitForText("echo Xone")) << probe.Text();
  EXPECT_EQ(probe.Cursor(), std::make_pair(14, 10));

  // Line 20 is the last the editor takes; typing on a 21st is refused with the message.
  probe.SendKeys({"C-End"});
  for (int line = 3; line <= 21; ++line) probe.SendKeys({"Enter"});
  ASSERT_TRUE(probe.WaitForText("Line 21")) << probe.Text();
  probe.SendText("x");
  ASSERT_TRUE(probe.WaitForText("Limit on number of lines has been reached. Press any key..."))
      << probe.Text();
  probe.SendText(" ");
  ASSERT_TRUE(probe.WaitFor([&] { return probe.Row(24).find("Limit") == std::string::npos; }))
      << probe.Text();

  probe.SendKeys({"Escape"});
  ASSERT_TRUE(probe.WaitFor([&] { return probe.PaneDead(); })) << probe.Text();
  EXPECT_EQ(probe.ExitStatus(), 0);
  EXPECT_EQ(Bytes("T.TXT"), "echo one\r\ndir /w\r\n");  // unsaved changes stay out
}

}  // namespace
