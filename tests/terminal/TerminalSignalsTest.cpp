// The signal handlers' side of a wait for input: a resize or a continue that comes just
// before the wait begins must still end it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "ui/terminal/TerminalSignals.h"

namespace {

using namespace ui::terminal;

bool WakeReadable() {
  pollfd wake{SignalWakeFd(), POLLIN, 0};
  return poll(&wake, 1, 0) == 1;
}

TEST(TerminalSignals, ASignalBeforeTheWaitStillWakesIt) {
  int null = open("/dev/null", O_WRONLY);
  ASSERT_GE(null, 0);
  ArmSignals(null, null);
  ASSERT_GE(SignalWakeFd(), 0);
  EXPECT_FALSE(WakeReadable());
  for (int signal : {SIGWINCH, SIGCONT}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    raise(signal);
    EXPECT_TRUE(WakeReadable());
    ClearSignalWake();
    EXPECT_FALSE(WakeReadable());
  }
  EXPECT_TRUE(TakeResize());
  EXPECT_FALSE(TakeResize());
  EXPECT_TRUE(TakeResume());
  DisarmSignals();
  EXPECT_EQ(SignalWakeFd(), -1);
  close(null);
}

}  // namespace
