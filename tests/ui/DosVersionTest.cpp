/*
 * Runs a table of settings of one environment variable through the version lookup. Each case sets
 * or unsets the variable before the call, so no case leans on the one before it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "ui/dos/DosVersion.h"

namespace {

struct VersionCase {
  const char* Given;  // nullptr: ORLAN_DOS_VERSION unset
  int Major;
  int Minor;
};

TEST(DosVersion, FixedUnlessTheVariableGivesOneAsVerWritesIt) {
  // A single minor digit counts as tens: "3.3" gives 30, "4.01" gives 1.
  const VersionCase cases[] = {
      {nullptr, 5, 0}, {"3.30", 3, 30}, {"4.01", 4, 1}, {"6.22", 6, 22}, {"3.3", 3, 30},
      {"5", 5, 0},     {"10.0", 10, 0}, {"", 5, 0},     {"4.", 5, 0},    {".5", 5, 0},
      {"4.001", 5, 0}, {"0.5", 5, 0},   {"v4.0", 5, 0}, {"4.0a", 5, 0},  {"123.1", 5, 0},
  };
  for (const VersionCase& c : cases) {
    if (c.Given == nullptr) {
      unsetenv("ORLAN_DOS_VERSION");
    } else {
      setenv("ORLAN_DOS_VERSION", c.Given, 1);
    }
    ui::DosVersionNumber version = ui::DosVersion();
    EXPECT_EQ(version.Major, c.Major) << (c.Given ? c.Given : "(unset)");
    EXPECT_EQ(version.Minor, c.Minor) << (c.Given ? c.Given : "(unset)");
  }
  unsetenv("ORLAN_DOS_VERSION");
}

}  // namespace
