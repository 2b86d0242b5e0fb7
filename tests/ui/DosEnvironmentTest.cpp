#include <gtest/gtest.h>

#include "ui/dos/DosEnvironment.h"

namespace {

TEST(DosEnvironment, ReadsWhatTheHostHoldsByUpperCaseName) {
  ui::DosSetEnv("comspec", "C:\\COMMAND.COM");
  ui::DosEnvValue value;
  ASSERT_TRUE(ui::DosGetEnv("COMSPEC", value));
  EXPECT_EQ(value.View(), "C:\\COMMAND.COM");
  ASSERT_TRUE(ui::DosGetEnv("ComSpec", value));
  EXPECT_EQ(value.View(), "C:\\COMMAND.COM");

  ui::DosSetEnv("ORLANTEST", "caf\x82");  // CP437 in, UTF-8 on the host
  EXPECT_STREQ(std::getenv("ORLANTEST"), "caf\xC3\xA9");
  ASSERT_TRUE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_EQ(value.View(), "caf\x82");

  ui::DosSetEnv("ORLANTEST", std::string(300, 'p'));
  ASSERT_TRUE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_EQ(value.Size(), 255u);

  ui::DosUnsetEnv("ORLANTEST");
  ui::DosUnsetEnv("COMSPEC");
  EXPECT_FALSE(ui::DosGetEnv("ORLANTEST", value));
  EXPECT_TRUE(value.Empty());
  EXPECT_FALSE(ui::DosGetEnv("A=B", value));
  EXPECT_FALSE(ui::DosGetEnv("", value));
}

}  // namespace
