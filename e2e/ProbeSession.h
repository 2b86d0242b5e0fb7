// The probe program in a tmux session, for the terminal backend's end-to-end tests: started
// and waited for, with the rows it keeps (the last key word read, the last mouse report).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/TmuxSession.h"

namespace e2e {

inline SessionOptions ProbeOptions(std::vector<std::string> environment = {},
                                   std::string term = "tmux-256color") {
  SessionOptions options;
  options.Command = ORLAN_ORLANPROBE_PATH;
  options.Environment = std::move(environment);
  options.Term = std::move(term);
  return options;
}

class ProbeSession : public TmuxSession {
 public:
  explicit ProbeSession(const SessionOptions& options) : TmuxSession(options) {}

  // Waits until the probe shows its screen.
  bool WaitUntilReady() { return Started() && WaitForText("orlanprobe PID") && WaitUntilSettled(); }

  int ProbePid() {
    std::string title = Row(1);
    std::size_t at = title.find("PID ");
    return at == std::string::npos ? -1 : std::atoi(title.c_str() + at + 4);
  }

  // The "COUNT n" of a status row (2 keys, 3 mouse reports).
  int Count(int row) {
    std::string text = Row(row);
    std::size_t at = text.find("COUNT ");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
  }

  // Sends input by `send` and waits until exactly one more event of the row's kind has
  // been read; the row's text then.
  template <typename Send>
  std::string AfterOneEvent(int row, Send send) {
    int before = Count(row);
    send();
    bool arrived = WaitFor([&] { return Count(row) > before; }) && WaitUntilSettled();
    EXPECT_TRUE(arrived) << "nothing arrived; screen:\n" << Text();
    EXPECT_EQ(Count(row), before + 1) << Text();
    std::string text = Row(row);
    return text.substr(0, text.find(" COUNT"));
  }
};

}  // namespace e2e
