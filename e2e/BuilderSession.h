// The real orlanbld in a tmux session at 80 x 25, started afresh for each test and waited
// for until its start-up screen has settled, with short ways to send keys and text and to
// read a part of a row.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/TmuxSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace e2e {

class BuilderE2eTest : public ::testing::Test {
 protected:
  // The builder runs under a shell that writes its exit status where it left the cursor
  // (tmux does not always learn the status of a pane's program).
  explicit BuilderE2eTest(std::vector<std::string> environment = {})
      : session_(Options(std::move(environment),
                         std::string(ORLAN_ORLANBLD_PATH) + "; printf 'exit=%d' $?; sleep 60")) {}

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
  int WaitForExit() {
    if (!session_.WaitForText("exit=")) return -1;
    std::string row = session_.Row(25);
    std::size_t at = row.find("exit=");
    return at == std::string::npos ? -1 : std::atoi(row.c_str() + at + 5);
  }
  void AddItem(std::string_view name) {
    Keys({"Tab"});
    Type(name);
    Keys({"Enter", "Enter"});  // the name, then an empty help line
  }
  std::string Row(int row, int column, int count) {
    std::string line = session_.Row(row);
    // Rows are UTF-8: count characters, not bytes.
    std::size_t at = 0;
    auto advance = [&](int characters) {
      while (characters-- > 0 && at < line.size()) {
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
      }
    };
    advance(column - 1);
    std::size_t from = at;
    advance(count);
    return line.substr(from, at - from);
  }

  e2e::TmuxSession session_;
};

}  // namespace e2e

#endif
