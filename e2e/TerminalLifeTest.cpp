// The terminal is given back as it was, however the program ends; it is watched for its
// size; a standard input that is no terminal is refused.
#include <signal.h>

#include "e2e/ProbeSession.h"
#include "e2e/TerminalGivenBack.h"

namespace {

using e2e::ExpectTerminalGivenBack;
using e2e::ProbeOptions;
using e2e::ProbeSession;

// The probe, then the terminal's modes as the shell finds them afterwards.
e2e::SessionOptions ProbeThenStty(const std::string& input = "") {
  e2e::SessionOptions options = ProbeOptions();
  options.Command = e2e::ThenStty(std::string(ORLAN_ORLANPROBE_PATH) + input);
  return options;
}

TEST(TerminalLife, GivenBackAtANormalEnd) {
  ProbeSession probe(ProbeThenStty());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  probe.SendKeys({"M-x"});
  ExpectTerminalGivenBack(probe);
  EXPECT_NE(probe.Text().find("STATUS=0"), std::string::npos) << probe.Text();
}

class TerminalLifeSignal : public testing::TestWithParam<int> {};

TEST_P(TerminalLifeSignal, GivenBackWhenEndedBySignal) {
  ProbeSession probe(ProbeThenStty());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  int pid = probe.ProbePid();
  ASSERT_GT(pid, 0) << probe.Row(1);
  ASSERT_EQ(kill(pid, GetParam()), 0);
  ExpectTerminalGivenBack(probe);
  // The signal still ends the program: the shell reports 128 + its number.
  EXPECT_NE(probe.Text().find("STATUS=" + std::to_string(128 + GetParam())), std::string::npos)
      << probe.Text();
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalLifeSignal,
                         testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                         SIGFPE, SIGXFSZ, SIGXCPU, SIGUSR1, SIGALRM, SIGPIPE,
                                         SIGTRAP, SIGSYS),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST(TerminalLife, GivenBackWhileStoppedAndTakenAgainOnContinue) {
  // A shell with job control, so that the stop is not discarded; it looks at the terminal
  // while the probe is stopped and brings it back after a line is typed.
  e2e::SessionOptions options = ProbeOptions();
  options.Command = std::string("sh -mc '") + ORLAN_ORLANPROBE_PATH +
                    "; stty -a; echo STTY-DONE; read line; fg; echo STATUS=$?; exec sleep 60'";
  ProbeSession probe(options);
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  int pid = probe.ProbePid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ExpectTerminalGivenBack(probe);
  probe.SendKeys({"Enter"});
  // Once back, the probe has its screen and its keys again.
  ASSERT_TRUE(probe.WaitForText("orlanprobe PID")) << probe.Text();
  ASSERT_TRUE(probe.WaitUntilSettled());
  EXPECT_EQ(probe.Format("#{alternate_on} #{mouse_any_flag}"), "1 1");
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendKeys({"Enter"}); }), "KEY 1C0D");
  probe.SendKeys({"M-x"});
  EXPECT_TRUE(probe.WaitForText("STATUS=0")) << probe.Text();
}

// A terminal without an alternate screen (vt100) would keep the probe's screen, with the
// shell's prompt over its last row: it is left cleared, the next line at its top.
TEST(TerminalLife, ATerminalWithoutAnAlternateScreenIsLeftCleared) {
  e2e::SessionOptions options = ProbeOptions({}, "vt100");
  options.Command = std::string(ORLAN_ORLANPROBE_PATH) + "; echo PROMPT; exec sleep 60";
  ProbeSession probe(options);
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  probe.SendKeys({"M-x"});
  ASSERT_TRUE(probe.WaitForText("PROMPT")) << probe.Text();
  EXPECT_EQ(probe.Row(1).substr(0, 6), "PROMPT") << probe.Text();
  EXPECT_EQ(probe.Text().find("orlanprobe"), std::string::npos) << probe.Text();
}

TEST(TerminalLife, ATooSmallTerminalShowsANoticeUntilItIsLargeEnough) {
  e2e::SessionOptions options = ProbeOptions();
  options.Width = 70;
  options.Height = 20;
  ProbeSession probe(options);
  ASSERT_TRUE(
      probe.WaitForText("OrlanMenu needs a terminal of at least 80 x 25; this one is 70 x 20"))
      << probe.Text();
  // Keys typed blind are not taken.
  probe.SendKeys({"Enter"});
  ASSERT_TRUE(probe.WaitUntilSettled());
  probe.Resize(80, 25);
  ASSERT_TRUE(probe.WaitForText("orlanprobe PID")) << probe.Text();
  ASSERT_TRUE(probe.WaitUntilSettled());
  EXPECT_EQ(probe.Text().find("needs a terminal"), std::string::npos) << probe.Text();
  EXPECT_EQ(probe.Count(2), 0) << probe.Text();
  EXPECT_EQ(probe.CellAt(2, 5).Glyph, "╔");
  // Shrinking again brings the notice back, growing beyond puts the screen top-left.
  probe.Resize(79, 25);
  ASSERT_TRUE(probe.WaitForText("this one is 79 x 25")) << probe.Text();
  probe.Resize(100, 30);
  ASSERT_TRUE(probe.WaitForText("orlanprobe PID")) << probe.Text();
  ASSERT_TRUE(probe.WaitUntilSettled());
  EXPECT_EQ(probe.CellAt(2, 5).Glyph, "╔");
  EXPECT_EQ(probe.CellAt(80, 25).Glyph, "Z");
  EXPECT_EQ(probe.Row(26).find_first_not_of(' '), std::string::npos) << probe.Text();
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendKeys({"Enter"}); }), "KEY 1C0D");
}

#if defined(ORLAN_ORLANBLD_PATH) && defined(ORLAN_INSTALLER_PATH)
// Keys from a file or a pipe: each program says so before it takes the screen, and ends with
// its failure status.
TEST(TerminalLife, AStandardInputThatIsNoTerminalIsRefused) {
  struct Case {
    const char* Path;
    std::string Name;
  };
  const Case cases[] = {{ORLAN_ORLANPROBE_PATH, "OrlanMenu"},
                        {ORLAN_ORLANBLD_PATH, "orlanbld"},
                        {ORLAN_INSTALLER_PATH, "installer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    e2e::SessionOptions options = ProbeOptions();
    options.Command = e2e::ThenStty(std::string(c.Path) + " < /dev/null");
    ProbeSession probe(options);
    ExpectTerminalGivenBack(probe);
    EXPECT_EQ(probe.Row(1).rfind(c.Name + ": the standard input is not a terminal ", 0), 0)
        << probe.Text();
    EXPECT_NE(probe.Text().find("STATUS=1"), std::string::npos) << probe.Text();
  }
}
#endif

}  // namespace
