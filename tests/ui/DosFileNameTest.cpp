#include <gtest/gtest.h>

#include <string>

#include "ui/DosFileName.h"

namespace {

TEST(DosFileName, ExtensionsFollowTheLastDotOutsideDirectoryNames) {
  struct Case {
    const char* name;
    const char* withDefault;
    const char* withForced;
  } cases[] = {
      {"MENU", "MENU.LIB", "MENU.$$$"},
      {"MENU.", "MENU.", "MENU.$$$"},
      {"MENU.CFG", "MENU.CFG", "MENU.$$$"},
      {"C:\\A.B\\MENU", "C:\\A.B\\MENU.LIB", "C:\\A.B\\MENU.$$$"},
      {"A.B/MENU", "A.B/MENU.LIB", "A.B/MENU.$$$"},  // "/" is a separator as well
      {"X.TAR.GZ", "X.TAR.GZ", "X.TAR.$$$"},
  };
  for (const Case& c : cases) {
    ui::DosPathText result;
    ASSERT_TRUE(ui::DosWithDefaultExtension(c.name, "LIB", result)) << c.name;
    EXPECT_EQ(result.View(), c.withDefault);
    ASSERT_TRUE(ui::DosWithForcedExtension(c.name, "$$$", result)) << c.name;
    EXPECT_EQ(result.View(), c.withForced);
  }
}

TEST(DosFileName, ANameThatWouldNotFitIsRefusedNotCut) {
  const std::string name(125, 'A');
  ui::DosPathText result;
  EXPECT_FALSE(ui::DosWithForcedExtension(name, "$$$", result));
  EXPECT_TRUE(ui::DosWithForcedExtension(name.substr(0, 124), "$$$", result));
  EXPECT_EQ(result.Size(), 128u);
}

}  // namespace
