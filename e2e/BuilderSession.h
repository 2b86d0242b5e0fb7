// The real orlanbld in a tmux session at 80 x 25, started afresh for each test and waited
// for until its start-up screen has settled, with short ways to send keys and text and to
// read a part of a row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "e2e/TmuxSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace e2e {

class BuilderE2eTest : public ::testing::Test {
 protected:
  explicit BuilderE2eTest(std::vector<std::string> environment = {})
      : session_(Options(std::move(environment), e2e::ReportingExit(ORLAN_ORLANBLD_PATH))) {}

  static e2e::SessionOptions Options(std::vector<std::string> environment, std::string command) {
    e2e::SessionOptions options;
    options.Command = std::move(command);
    options.Environment = std::move(environment);
    return options;
  }

  void SetUp() override {
    ASSERT_TRUE(session_.Started());
    ASSERT_TRUE(session_.WaitForText("Add a new item to the current submenu")) << session_.Text();
    ASSERT_TRUE(session_.WaitUntilSettled());
  }

  // Sends the keys and waits until the screen settles.
  void Keys(std::initializer_list<std::string_view> names) {
    session_.SendKeys(names);
    session_.WaitUntilSettled();
  }
  void Type(std::string_view text) {
    session_.SendText(text);
    session_.WaitUntilSettled();
  }
  // The builder's exit status once it has ended; -1 when it does not end.
  int WaitForExit() { return session_.WaitForReportedExit(); }
  void AddItem(std::string_view name) {
    Keys({"Tab"});
    Type(name);
    Keys({"Enter", "Enter"});  // the name, then an empty help line
  }
  // Browses the current menu and ends in the submenu `levels` up from the current one.
  void BrowseUp(int levels) {
    Keys({"C-c"});
    for (int i = 0; i < levels; ++i) Keys({"Escape"});
    Keys({"Space"});
  }
  // Files and Tools at the root, moved below the command bar; Editor and Shell under Tools;
  // Bash under Shell. The grandchild is current.
  void DesignThreeLevels() {
    AddItem("Files");
    AddItem("Tools");
    ASSERT_EQ(Row(3, 1, 9), "║ Files ║") << session_.Text();
    ASSERT_EQ(Row(4, 1, 9), "║ Tools ║");
    // Drag the root nine rows down, under the bar and left of the open Item pull-down.
    session_.SendKeys({"C-d"});
    for (int i = 0; i < 9; ++i) session_.SendKeys({"Down"});
    Keys({"Enter"});
    ASSERT_EQ(Row(11, 1, 9), "╔═══════╗") << session_.Text();
    ASSERT_EQ(Row(13, 1, 9), "║ Tools ║");
    ASSERT_EQ(Row(14, 1, 9), "╚═══════╝");
    ASSERT_EQ(Row(2, 1, 9), "         ") << "the screen under the old place is back";
    // ^S under Tools: from the middle of the root, on the row below the item.
    Keys({"C-s"});
    ASSERT_EQ(Row(14, 1, 9), "╚═══╔══╗╝") << session_.Text();
    ASSERT_EQ(Row(15, 5, 4), "╚══╝");
    AddItem("Editor");
    AddItem("Shell");
    ASSERT_EQ(Row(15, 5, 10), "║ Editor ║") << session_.Text();
    ASSERT_EQ(Row(16, 5, 10), "║ Shell  ║");
    ASSERT_EQ(Row(17, 5, 10), "╚════════╝");
    Keys({"C-s"});
    AddItem("Bash");
    ASSERT_EQ(Row(17, 5, 12), "╚═══╔══════╗") << session_.Text();
    ASSERT_EQ(Row(18, 9, 8), "║ Bash ║");
    ASSERT_EQ(Row(19, 9, 8), "╚══════╝");
  }
  std::string Row(int row, int column, int count) { return session_.Row(row, column, count); }

  e2e::TmuxSession session_;
};

}  // namespace e2e

#endif
