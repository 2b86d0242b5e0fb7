// The record of choices in a file: a line a choice; a log that is no regular file is refused
// without waiting, said once, and never written to; so is a system log with no logger.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ChoiceLog.h"
#include "tests/ui/DosTestDrive.h"

namespace {

namespace fs = std::filesystem;
using dostest::ScratchDrives;

class ChoiceLogTest : public ::testing::Test {
 protected:
  ChoiceLogTest() : dir_(dostest::MakeTempDir()) {}
  ~ChoiceLogTest() override { fs::remove_all(dir_); }
  static runtime::LoggedChoice Choice() { return {2, "Files/Back up", 0, 3}; }
  fs::path dir_;
};

TEST_F(ChoiceLogTest, ARegularFileGetsALineAChoice) {
  const std::string path = (dir_ / "log.txt").string();
  ScratchDrives::PutFile(path, "kept\n");
  {
    runtime::ChoiceLog log(path);
    EXPECT_EQ(log.Add(Choice()), "");
    EXPECT_EQ(log.Add(Choice()), "");
  }
  const std::string text = ScratchDrives::FileBytes(path);
  EXPECT_EQ(text.substr(0, 5), "kept\n");
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  EXPECT_NE(text.find("\t2\tFiles/Back up\t0\t3\n"), std::string::npos) << text;
}

// Each would have held the menu: the open of a FIFO nobody reads, a write to one whose reader
// does not read once the pipe is full, a terminal's output over the menu's screen.
TEST_F(ChoiceLogTest, AFifoOrADeviceIsRefusedAtOnceAndSaidOnce) {
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string path;
    bool reader;
  } cases[] = {
      {"a FIFO without a reader", fifo, false},
      {"a FIFO with a reader", fifo, true},
      {"a device", "/dev/null", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int reader = c.reader ? open(c.path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    runtime::ChoiceLog log(c.path);
    EXPECT_EQ(log.Add(Choice()), "The log " + c.path + " cannot be written: Not a regular file.");
    EXPECT_EQ(log.Add(Choice()), "");
    if (reader >= 0) {
      char byte = 0;
      EXPECT_LE(read(reader, &byte, 1), 0) << "nothing reaches the FIFO";
      close(reader);
    }
  }
}

// Where no system logger listens, syslog(3) drops the lines without a word: that is told,
// once, as for a file.
TEST(ChoiceLog, ASystemLogWithNoLoggerIsToldOnce) {
  if (access("/dev/log", F_OK) == 0) GTEST_SKIP() << "a system logger listens here";
  runtime::ChoiceLog log("syslog");
  EXPECT_EQ(log.Add({2, "Files/Back up", 0, 3}),
            "The log syslog cannot be written: no system logger at /dev/log.");
  EXPECT_EQ(log.Add({2, "Files/Back up", 0, 3}), "");
}

}  // namespace
