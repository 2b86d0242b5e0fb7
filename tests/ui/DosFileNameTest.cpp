/*
 * Checks how DOS file names get an extension and when two names mean the same file. The extension
 * tests work on text alone; the comparison needs a scratch drive, since two drive letters can lead
 * to one host folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "DosTestDrive.h"
#include "ui/dos/DosFileName.h"

namespace {

// A trailing dot counts as an extension, an empty one, so "MENU." gets no default but can still be
// given a forced one.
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
  // A dot and three characters are added: 125 + 4 = 129 is one too many, 124 + 4 = 128 just fits.
  const std::string name(125, 'A');
  ui::DosPathText result;
  EXPECT_FALSE(ui::DosWithForcedExtension(name, "$$$", result));
  EXPECT_TRUE(ui::DosWithForcedExtension(name.substr(0, 124), "$$$", result));
  EXPECT_EQ(result.Size(), 128u);
}

using DosSameFile = dostest::DosDriveFixture;

TEST_F(DosSameFile, NamesOfOneFileInAnySpellingOrDriveAreTheSame) {
  PutFile(Root / "MENU.LIB", "x");
  // D is mapped to the same host folder as C.
  ASSERT_EQ(ui::DosMapDrive('D', Root.string()), ui::DosError::None);
  EXPECT_TRUE(ui::DosSameFile("MENU.LIB", "c:\\.\\menu.lib"));
  EXPECT_TRUE(ui::DosSameFile("C:\\MENU.LIB", "D:\\MENU.LIB"));  // one directory, two drives
  EXPECT_TRUE(ui::DosSameFile("NEW.LIB", "new.lib"));            // not there yet
  EXPECT_FALSE(ui::DosSameFile("MENU.LIB", "MENU.BAK"));
  EXPECT_TRUE(ui::DosSameFile("Q:\\A.LIB", "q:\\a.lib"));  // no such drive: by the text
  EXPECT_FALSE(ui::DosSameFile("Q:\\A.LIB", "Q:\\B.LIB"));
}

}  // namespace
