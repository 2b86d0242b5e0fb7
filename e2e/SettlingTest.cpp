// The harness's own wait for a settled screen, against a probe held stopped as a loaded
// machine may hold a program: the keys sent to it are not taken, so the screen it still shows
// must not count as its answer.
#include <gtest/gtest.h>
#include <signal.h>

#include "e2e/ProbeSession.h"

namespace {

using e2e::ProbeOptions;
using e2e::ProbeSession;
using namespace std::chrono_literals;

TEST(Settling, WaitsUntilTheProgramHasReadWhatWasSent) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  int pid = probe.ProbePid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGSTOP), 0);
  probe.SendKeys({"Enter"});
  EXPECT_FALSE(probe.WaitUntilSettled(100ms, 1s)) << "keys still unread";
  EXPECT_EQ(probe.Count(2), 0);
  ASSERT_EQ(kill(pid, SIGCONT), 0);
  ASSERT_TRUE(probe.WaitUntilSettled());
  EXPECT_EQ(probe.Count(2), 1) << probe.Text();
}

}  // namespace
