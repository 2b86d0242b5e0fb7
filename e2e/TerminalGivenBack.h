// After a program has ended: the shell's terminal as it was, read from `stty -a` (which the
// session's command line runs after the program, then prints STTY-DONE) and from tmux's own
// view of the pane's modes.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "e2e/TmuxSession.h"

namespace e2e {

// What the command line runs after `program` to make the check possible.
inline std::string ThenStty(const std::string& program) {
  return program + "; echo \"STATUS=$?\"; stty -a; echo STTY-DONE; exec sleep 60";
}

inline void ExpectTerminalGivenBack(TmuxSession& session) {
  ASSERT_TRUE(session.WaitForText("STTY-DONE")) << session.Text();
  std::istringstream words(session.Text());
  std::set<std::string> modes;
  for (std::string word; words >> word;) modes.insert(word);
  for (const char* mode : {"icanon", "echo", "isig", "ixon", "icrnl", "opost"}) {
    EXPECT_TRUE(modes.count(mode)) << mode << "\n" << session.Text();
    EXPECT_FALSE(modes.count(std::string("-") + mode)) << mode;
  }
  EXPECT_EQ(session.Format("#{alternate_on} #{mouse_any_flag} #{mouse_sgr_flag} #{cursor_flag} "
                           "#{keypad_cursor_flag}"),
            "0 0 0 1 0");
}

// The status the ThenStty command line printed; -1 before it has.
inline int ReportedStatus(TmuxSession& session) {
  if (!session.WaitForText("STATUS=")) return -1;
  const std::string text = session.Text();
  return std::atoi(text.c_str() + text.find("STATUS=") + 7);
}

}  // namespace e2e
