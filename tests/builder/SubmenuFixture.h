// The submenu commands' tests: a builder to run one command on by its code, the message row a
// command waits on, browsing back to a parent, and a box's corners in a short text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "BuilderFixture.h"
#include "builder/app/Dispatch.h"

namespace buildertest {

// "left,top-right,bottom"
inline std::string Corners(const menu::Submenu& s) {
  return std::to_string(s.Left) + "," + std::to_string(s.Top) + "-" + std::to_string(s.Right) +
         "," + std::to_string(s.Bottom);
}

class SubmenuCommandTest : public BuilderTest {
 protected:
  explicit SubmenuCommandTest(bool mouse = false) : BuilderTest(mouse) {}

  // Runs the command with the keys and checks that it read them all.
  void RunCommand(C code, std::initializer_list<ui::KeyWord> keys = {}) {
    console_.QueueKeys(keys);
    EXPECT_FALSE(builder::DispatchCommand(code));
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread";
  }
  // The message a command shows and waits on (read past the script while it waits for Esc).
  std::string MessageOf(C code, std::initializer_list<ui::KeyWord> keys = {}) {
    console_.QueueKeys(keys);
    EXPECT_THROW(builder::DispatchCommand(code), ui::ScriptEnded);
    return Row(25);
  }
  // Ends browsing in the parent of the current submenu: Esc closes the innermost one.
  void BackToParent() { Turn({ui::CtrlKey('C'), ui::KeyEsc, ui::KeySpace}); }
};

}  // namespace buildertest
