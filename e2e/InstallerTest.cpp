// The real installer in tmux at 80 x 25, started in a sandbox folder mapped as drive C:,
// driven through every question to its end: the screen at each question, the exit code, and
// the launcher files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "e2e/ScratchDrive.h"
#include "e2e/TmuxSession.h"
#include "tests/installer/LauncherBytes.h"

#ifdef ORLAN_INSTALLER_PATH

namespace {

namespace fs = std::filesystem;

constexpr int Blue = 4;     // terminal colour of PC blue
constexpr int Yellow = 11;  // PC bright yellow (14)

class InstallerE2eTest : protected e2e::ScratchDrive, public ::testing::Test {
 protected:
  InstallerE2eTest() : session_(Options(Fill(Dir))) {}

  // Drive C: below the scratch folder, with the product's files in START.
  static const fs::path& Fill(const fs::path& top) {
    fs::create_directories(top / "c" / "START");
    fs::create_directories(top / "c" / "OMENU");
    for (const char* name : {"OMENU.EXE", "ORLANBLD.EXE", "MENU.CFG"})
      std::ofstream(top / "c" / "START" / name, std::ios::binary) << name << "\r\n";
    std::ofstream(top / "c" / "AUTOEXEC.BAT", std::ios::binary)
        << "@ECHO OFF\r\nPATH=C:\\DOS\r\nSET TEMP=C:\\TEMP\r\n";
    return top;
  }
  static e2e::SessionOptions Options(const fs::path& sandbox) {
    e2e::SessionOptions options;
    options.Command = e2e::ReportingExit(ORLAN_INSTALLER_PATH);
    options.Environment = {"ORLAN_DRIVE_C=" + (sandbox / "c").string(), "ORLAN_DOS_PATH=C:\\DOS"};
    options.WorkingDirectory = (sandbox / "c" / "START").string();
    return options;
  }

  void SetUp() override {
    ASSERT_TRUE(session_.Started());
    ASSERT_TRUE(session_.WaitForText("Welcome to the OrlanMenu Installer")) << session_.Text();
    ASSERT_TRUE(session_.WaitUntilSettled());
  }

  std::string Row(int row, int column, int count) { return session_.Row(row, column, count); }
  bool WaitFor(std::string_view text) {
    bool shown = session_.WaitForText(text);
    session_.WaitUntilSettled();
    return shown;
  }
  int WaitForExit() { return session_.WaitForReportedExit(); }
  // Answers the advanced-commands question, takes drive C: and then C:\OMENU in the directory
  // list, and waits at the question on AUTOEXEC.BAT.
  void ReachAutoexecQuestion(std::string_view advanced) {
    session_.SendText(advanced);
    ASSERT_TRUE(WaitFor("Please select a location")) << session_.Text();
    session_.SendKeys({"Enter"});
    ASSERT_TRUE(WaitFor("Working")) << session_.Text();
    session_.SendKeys({"Up", "Enter"});
    ASSERT_TRUE(WaitFor("edit AUTOEXEC")) << session_.Text();
  }
  e2e::TmuxSession session_;
};

// F1 over a question: its keys in the installer's colours, then any key puts the screen back
// cell for cell and the question still waits.
TEST_F(InstallerE2eTest, F1OverAQuestionShowsItsKeysAndAKeyClosesThem) {
  session_.SendText("x");  // ends the welcome; the question ignores it
  ASSERT_TRUE(WaitFor("Answer \"Y\" for Yes")) << session_.Text();
  const auto before = session_.Cells();
  session_.SendKeys({"F1"});
  ASSERT_TRUE(WaitFor("Keys: the question")) << session_.Text();
  EXPECT_EQ(Row(10, 23, 35), "╔══════ Keys: the question ═══════╗");
  EXPECT_EQ(Row(11, 23, 35), "║ Y    yes                        ║");
  EXPECT_EQ(Row(14, 23, 35), "║ ^L   redraw the whole screen    ║");
  EXPECT_EQ(Row(15, 23, 35), "║ F1   this list of keys          ║");
  EXPECT_EQ(session_.CellAt(25, 11).Style.Background, Blue);
  session_.SendKeys({"Escape"});
  session_.WaitUntilSettled();
  EXPECT_TRUE(session_.Cells() == before) << session_.Text();
  session_.SendText("y");
  EXPECT_TRUE(WaitFor("Please select a location")) << session_.Text();
}

TEST_F(InstallerE2eTest, AWholeInstallationWithAutoEditAskingForTheBuilder) {
  EXPECT_EQ(Row(1, 30, 22), " Orlan-Menu Installer ") << session_.Text();
  EXPECT_EQ(Row(22, 16, 45), "         [Press any Key When Ready]          ");
  EXPECT_EQ(session_.CellAt(16, 22).Style.Foreground, Yellow);
  EXPECT_EQ(session_.CellAt(16, 22).Style.Background, Blue);

  session_.SendKeys({"Space"});
  ASSERT_TRUE(WaitFor("for Yes or")) << session_.Text();
  EXPECT_EQ(Row(3, 5, 33), "Answer \"Y\" for Yes or \"N\" for No.");
  EXPECT_EQ(Row(11, 7, 21), "Dos Version:      5.0");
  EXPECT_EQ(Row(14, 7, 6), "C:\\DOS");
  EXPECT_EQ(Row(16, 7, 8), "C:\\START");
  EXPECT_EQ(Row(20, 30, 24), "│Use Advanced DOS      │");
  EXPECT_EQ(Row(21, 30, 24), "│ Commands (Y/N)?      │");
  EXPECT_EQ(session_.Cursor(), std::make_pair(48, 21));

  session_.SendText("y");
  ASSERT_TRUE(WaitFor("Please select a location")) << session_.Text();
  EXPECT_EQ(Row(12, 25, 3), "Yes");
  EXPECT_EQ(Row(11, 62, 8), " [ C: ] ") << session_.Text();
  EXPECT_EQ(Row(12, 62, 8).find("["), std::string::npos) << "only C: is mapped";

  session_.SendKeys({"Enter"});
  ASSERT_TRUE(WaitFor("Working")) << session_.Text();
  EXPECT_EQ(Row(5, 25, 1), "╒") << session_.Text();
  EXPECT_NE(session_.Text().find("omenu"), std::string::npos);
  session_.SendKeys({"Up", "Enter"});
  ASSERT_TRUE(WaitFor("edit AUTOEXEC")) << session_.Text();
  EXPECT_EQ(Row(18, 25, 8), "C:\\OMENU");
  EXPECT_EQ(Row(17, 24, 8), " [ C: ] ");
  EXPECT_EQ(Row(23, 40, 25), "Select 1, 2, 3 or [ESC] >");

  session_.SendText("1");
  ASSERT_TRUE(WaitFor("BUILD your own Menu")) << session_.Text();
  EXPECT_EQ(Row(20, 31, 18), "Do You Want To Run");

  session_.SendText("y");
  ASSERT_TRUE(WaitFor("Install Complete")) << session_.Text();
  EXPECT_EQ(Row(19, 25, 9), "Auto Edit");
  session_.SendText("x");
  EXPECT_EQ(WaitForExit(), 20) << session_.Text();
  EXPECT_EQ(session_.Text().find("x"), session_.Text().find("exit=") + 1)
      << "the last key is dropped, not handed to the shell";
  fs::path c = Dir / "c";
  EXPECT_EQ(Bytes(c / "OMENU" / "GOMENU.BAT"), "c:\\omenu\\OMENUBAT.BAT c:\\omenu\\MENU.CFG\r\n");
  EXPECT_EQ(Bytes(c / "START" / "RESET.BAT"), "PATH=C:\\DOS;c:\\omenu\r\n");
  EXPECT_EQ(Bytes(c / "OMENU" / "OMENUBAT.BAT"), installertest::AdvancedOmenuBat);
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAT"),
            "@ECHO OFF\r\nPATH=C:\\DOS;c:\\omenu\r\nSET TEMP=C:\\TEMP\r\n");
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAK"), "@ECHO OFF\r\nPATH=C:\\DOS\r\nSET TEMP=C:\\TEMP\r\n");
  EXPECT_FALSE(fs::exists(c / "NEWAUTO.BAT"));
  for (const char* name : {"OMENU.EXE", "ORLANBLD.EXE", "MENU.CFG"})
    EXPECT_EQ(Bytes(c / "OMENU" / name), std::string(name) + "\r\n");
}

// The mouse as the F1 windows tell it: a left click chooses in the drive list and in the
// directory list, and puts the built-in editor's cursor on the cell clicked.
TEST_F(InstallerE2eTest, ClicksChooseInTheListsAndPlaceTheEditorsCursor) {
  const auto click = [&](int column, int row) {
    const std::string at = std::to_string(column) + ";" + std::to_string(row);
    session_.SendText("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
  };
  session_.SendText("n");
  ASSERT_TRUE(WaitFor("Please select a location")) << session_.Text();
  ASSERT_EQ(Row(11, 62, 8), " [ C: ] ") << session_.Text();
  click(65, 11);
  ASSERT_TRUE(WaitFor("Working")) << session_.Text();
  int omenu = 0;
  for (int row = 6; row <= 22 && omenu == 0; ++row) {
    if (session_.Row(row).find("omenu") != std::string::npos) omenu = row;
  }
  ASSERT_NE(omenu, 0) << session_.Text();
  // Columns count characters: the row's bytes before the name hold the frame's glyphs.
  int cells = 0;
  const std::string text = session_.Row(omenu);
  for (std::size_t byte = 0; byte < text.find("omenu"); ++byte) {
    if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80) ++cells;
  }
  click(cells + 2, omenu);
  ASSERT_TRUE(WaitFor("edit AUTOEXEC")) << session_.Text();
  EXPECT_EQ(Row(18, 25, 8), "C:\\OMENU");

  session_.SendText("2");
  ASSERT_TRUE(WaitFor("<ALT-F2> To Save & Exit")) << session_.Text();
  ASSERT_EQ(Row(7, 1, 16), "SET TEMP=C:\\TEMP");
  click(6, 7);
  session_.WaitUntilSettled();
  EXPECT_EQ(session_.Cursor(), std::make_pair(6, 7));
  session_.SendText("X");
  EXPECT_TRUE(WaitFor("SET TXEMP=C:\\TEMP")) << session_.Text();
}

TEST_F(InstallerE2eTest, EscInTheDriveListInstallsNothing) {
  session_.SendText("n");
  ASSERT_TRUE(WaitFor("Please select a location")) << session_.Text();
  EXPECT_EQ(Row(12, 25, 3), "No ");
  session_.SendKeys({"Escape"});
  ASSERT_TRUE(WaitFor("Nothing installed")) << session_.Text();
  EXPECT_EQ(Row(3, 5, 47), "Nothing installed: no install directory chosen.");
  EXPECT_EQ(Row(18, 25, 4), "NONE");
  session_.SendKeys({"Enter"});
  EXPECT_EQ(WaitForExit(), 0) << session_.Text();
  EXPECT_TRUE(fs::is_empty(Dir / "c" / "OMENU"));
  EXPECT_FALSE(fs::exists(Dir / "c" / "START" / "RESET.BAT"));
  EXPECT_FALSE(fs::exists(Dir / "c" / "AUTOEXEC.BAK"));
}

// The built-in editor's own keys as a terminal sends them: F2 saves and goes on, Esc on a
// changed text asks first and Esc there goes back to editing, Alt-F2 asks too and N leaves
// without saving; a second run leaves with Ctrl-F2, which saves.
TEST_F(InstallerE2eTest, UserEditSavesAndLeavesByItsKeys) {
  ASSERT_NO_FATAL_FAILURE(ReachAutoexecQuestion("n"));
  session_.SendText("2");
  ASSERT_TRUE(WaitFor("<ALT-F2> To Save & Exit")) << session_.Text();
  EXPECT_EQ(Row(3, 2, 72),
            "Press <ESC> To Abort,  <F2> To Save & Continue,  <ALT-F2> To Save & Exit");
  EXPECT_EQ(Row(5, 1, 9), "@ECHO OFF");
  EXPECT_EQ(session_.Cursor(), std::make_pair(1, 5));
  fs::path c = Dir / "c";
  const std::string original = Bytes(c / "AUTOEXEC.BAT");

  session_.SendText("REM A");
  session_.SendKeys({"Enter", "F2"});
  ASSERT_TRUE(session_.WaitUntilSettled());
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAT"), "REM A\r\n" + original);
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAK"), original);

  session_.SendText("REM B");
  session_.SendKeys({"Escape"});
  ASSERT_TRUE(WaitFor("File modified. Save it?")) << session_.Text();
  EXPECT_EQ(session_.Cursor(), std::make_pair(25, 3));
  session_.SendKeys({"Escape"});
  ASSERT_TRUE(WaitFor("<ALT-F2> To Save & Exit")) << session_.Text();
  session_.SendKeys({"M-F2"});
  ASSERT_TRUE(WaitFor("File modified. Save it?")) << session_.Text();
  session_.SendText("n");
  ASSERT_TRUE(WaitFor("BUILD your own Menu")) << session_.Text();
  EXPECT_EQ(Row(19, 25, 5), "User ");  // the rest under the question box
  EXPECT_EQ(Row(6, 1, 3), "░░░") << "the screen under the editor is back";
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAT"), "REM A\r\n" + original);
  session_.SendText("n");
  ASSERT_TRUE(WaitFor("Install Complete")) << session_.Text();
  session_.SendText("x");
  EXPECT_EQ(WaitForExit(), 0) << session_.Text();
}

TEST_F(InstallerE2eTest, UserEditCtrlF2SavesAndLeaves) {
  ASSERT_NO_FATAL_FAILURE(ReachAutoexecQuestion("y"));
  session_.SendText("2");
  ASSERT_TRUE(WaitFor("<ALT-F2> To Save & Exit")) << session_.Text();
  fs::path c = Dir / "c";
  const std::string original = Bytes(c / "AUTOEXEC.BAT");
  session_.SendText("REM C");
  session_.SendKeys({"Enter", "C-F2"});
  ASSERT_TRUE(WaitFor("BUILD your own Menu")) << session_.Text();
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAT"), "REM C\r\n" + original);
  EXPECT_EQ(Bytes(c / "AUTOEXEC.BAK"), original);
  session_.SendText("y");
  ASSERT_TRUE(WaitFor("Install Complete")) << session_.Text();
  session_.SendText("x");
  EXPECT_EQ(WaitForExit(), 20) << session_.Text();
}

// The terminal is given back before the report, which stays on the screen with the exit code.
TEST_F(InstallerE2eTest, AStartDirectoryGoneEndsWithTheIoErrorLine) {
  ASSERT_NO_FATAL_FAILURE(ReachAutoexecQuestion("y"));
  fs::remove_all(Dir / "c" / "START");
  session_.SendText("3");
  EXPECT_EQ(WaitForExit(), 3) << session_.Text();
  EXPECT_NE(session_.Text().find("installer: I/O error 3 (path not found): C:\\START"),
            std::string::npos)
      << session_.Text();
  EXPECT_EQ(session_.Format("#{alternate_on}"), "0");
}

}  // namespace

#endif
