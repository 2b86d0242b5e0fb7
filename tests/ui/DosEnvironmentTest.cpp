/*
 * Checks how DOS environment variables are kept in the host's environment: names in upper case,
 * text converted between CP437 and UTF-8, and PATH and COMSPEC held under host names of their own.
 * The tests change the environment of the whole process, so they remove or restore what they set.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "ui/dos/DosEnvironment.h"

namespace {

TEST(DosEnvironment, ReadsWhatTheHostHoldsByUpperCaseName) {
  ui::DosSetEnv("orlantest", "C:\\DOS");
  ui::DosEnvValue value;
  ASSERT_TRUE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_EQ(value.View(), "C:\\DOS");
  ASSERT_TRUE(ui::DosGetEnv("OrlanTest", value));
  EXPECT_EQ(value.View(), "C:\\DOS");

  ui::DosSetEnv("ORLANTEST", "caf\x82");  // CP437 in, UTF-8 on the host
  EXPECT_STREQ(std::getenv("ORLANTEST"), "caf\xC3\xA9");
  ASSERT_TRUE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_EQ(value.View(), "caf\x82");

  // A value longer than 255 characters is cut to fit, and the lookup still succeeds.
  ui::DosSetEnv("ORLANTEST", std::string(300, 'p'));
  ASSERT_TRUE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_EQ(value.Size(), 255u);

  ui::DosUnsetEnv("ORLANTEST");
  EXPECT_FALSE(ui::DosGetEnv("ORLANTEST", value));
  // A failed lookup empties the value, so the text of an earlier one cannot be mistaken for a
  // result.
  EXPECT_TRUE(value.Empty());
  EXPECT_FALSE(ui::DosGetEnv("A=B", value));
  EXPECT_FALSE(ui::DosGetEnv("", value));
}

// A host PATH or shell would name host directories in DOS batch files and command lines.
TEST(DosEnvironment, PathAndComspecComeOnlyFromTheirOwnVariables) {
  const char* hostPath = std::getenv("PATH");
  // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
  std::string savedPath = hostPath != nullptr ? hostPath : "/usr/bin:/bin";
  setenv("PATH", "/usr/bin:/bin", 1);
  setenv("COMSPEC", "/bin/sh", 1);
  // Cleared first, so that settings of the machine running the tests do not count.
  unsetenv("ORLAN_DOS_PATH");
  unsetenv("ORLAN_DOS_COMSPEC");
  ui::DosEnvValue value;
  EXPECT_FALSE(ui::DosGetEnv("PATH", value));
  EXPECT_TRUE(value.Empty());
  EXPECT_FALSE(ui::DosGetEnv("comspec", value));

  setenv("ORLAN_DOS_PATH", "C:\\DOS;C:\\UTIL", 1);
  ASSERT_TRUE(ui::DosGetEnv("Path", value));
  EXPECT_EQ(value.View(), "C:\\DOS;C:\\UTIL");

  ui::DosSetEnv("COMSPEC", "C:\\COMMAND.COM");
  EXPECT_STREQ(std::getenv("ORLAN_DOS_COMSPEC"), "C:\\COMMAND.COM");
  // The host's own variable is untouched by the DOS one.
  EXPECT_STREQ(std::getenv("COMSPEC"), "/bin/sh");
  ui::DosUnsetEnv("comspec");
  EXPECT_EQ(std::getenv("ORLAN_DOS_COMSPEC"), nullptr);

  ui::DosUnsetEnv("PATH");
  EXPECT_EQ(std::getenv("ORLAN_DOS_PATH"), nullptr);
  EXPECT_STREQ(std::getenv("PATH"), "/usr/bin:/bin");
  unsetenv("COMSPEC");
  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
