// The installer's whole run on scripted keys: the exit codes and answers each script gives,
// the screen at each question, the run that installs nothing, and the I/O error that ends it.
#include <functional>
#include <set>
#include <vector>

#include "installer/flow/RunInstaller.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/input/Keyboard.h"

namespace installertest {
namespace {

constexpr ui::KeyWord Enter = ui::KeyEnter, Esc = ui::KeyEsc, Up = ui::KeyUp;

// The cast to an unsigned byte keeps a character above 7Fh from being sign-extended on its way
// into the key word.
ui::KeyWord K(char ch) {
  return ui::KeyForChar(static_cast<std::uint8_t>(ch));
}

// Started in C:\START beside C:\OMENU; the directory list opens on START, one Up from OMENU.
class FlowTest : public InstallerTest {
 protected:
  // The base set-up has to run first, as the lines below build on its Root. Tests that loop over
  // cases call TearDown and SetUp by hand, so whatever is placed here must stand being made again
  // several times within one test.
  void SetUp() override {
    InstallerTest::SetUp();
    fs::create_directory(Root / "OMENU");
    fs::create_directory(Root / "START");
    ASSERT_EQ(ui::DosChangeDir("C:\\START"), ui::DosError::None);
    // The DOS path the run is expected to show on row 14 and to write into RESET.BAT, there with
    // the install directory appended.
    setenv("ORLAN_DOS_PATH", "C:\\DOS", 1);
    // Each product file holds its own name as its content, so a copy can be checked by comparing
    // the bytes with the file name.
    for (const char* name : {"OMENU.EXE", "ORLANBLD.EXE", "MENU.CFG"})
      PutFile(Root / "START" / name, name);
  }
  // Queues the whole script before the start, since RunInstaller comes back only when the run is
  // over. With one key for each stop, Wait(n) is the screen as the installer stopped for key n,
  // counted from 0.
  installer::InstallerEnd Run(const std::vector<ui::KeyWord>& keys) {
    for (ui::KeyWord key : keys) Key(key);
    return installer::RunInstaller();
  }
  // Names of files and directories below Root, relative to it. Contents are not compared, so a
  // test that must prove a file untouched also checks its bytes.
  std::set<std::string> Files() {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root))
      files.insert(entry.path().lexically_relative(Root).string());
    return files;
  }
};

// One script and the state it must leave. ExitCode follows the build answer: 20 when BuildNow is
// set, 0 when it is not.
struct FlowCase {
  const char* What;
  std::vector<ui::KeyWord> Keys;
  int ExitCode;
  // Also decides which form of OMENUBAT.BAT is expected: it starts with @ECH when set, with ECHO
  // when not.
  bool AdvancedDos;
  bool BuildNow;
  installer::PathEdit EditChoice;
};

// In each row Enter takes drive C:, then Up and Enter take OMENU. The first row has seven keys
// where the others have eight, because its y both closes the welcome box and answers the advanced
// question.
const FlowCase FlowCases[] = {
    {"y closing the welcome box answers Yes at once",
     {K('y'), Enter, Up, Enter, K('3'), K('y'), K('x')},
     20,
     true,
     true,
     installer::PathEdit::DontEdit},
    {"Enter closing the welcome box is ignored by the question",
     {Enter, K('n'), Enter, Up, Enter, K('3'), K('n'), Enter},
     0,
     false,
     false,
     installer::PathEdit::DontEdit},
    {"Esc at the last question gives 0",
     {K(' '), K('Y'), Enter, Up, Enter, Esc, Esc, K('q')},
     0,
     true,
     false,
     installer::PathEdit::Aborted},
    {"Esc at the advanced question keeps the plain forms",
     {K(' '), Esc, Enter, Up, Enter, K('3'), K('Y'), Esc},
     20,
     false,
     true,
     installer::PathEdit::DontEdit},
};

TEST_F(FlowTest, KeyScriptsGiveTheirExitCodesAndAnswers) {
  for (const FlowCase& c : FlowCases) {
    SCOPED_TRACE(c.What);
    // The framework has already called SetUp once, so each round first takes that state down.
    // Without this, the files, answers and keys of one case would leak into the next.
    TearDown();
    SetUp();
    installer::InstallerEnd end = Run(c.Keys);
    EXPECT_EQ(end.ExitCode, c.ExitCode);
    EXPECT_EQ(end.Report, "");
    const installer::InstallerState& state = installer::Installer();
    EXPECT_EQ(state.AdvancedDos, c.AdvancedDos);
    EXPECT_EQ(state.BuildNow, c.BuildNow);
    EXPECT_EQ(state.EditChoice, c.EditChoice);
    EXPECT_EQ(state.DriveLabel.View(), " [ C: ] ");
    ASSERT_TRUE(state.InstallPath);
    // The chosen path is kept in lower case, while the screen shows it as C:\OMENU and StartDir
    // stays in upper case. The batch file checked below takes the lower-case form.
    EXPECT_EQ(state.InstallPath->View(), "c:\\omenu");
    EXPECT_EQ(state.StartDir.View(), "C:\\START");
    // The key that closed the last message is left waiting.
    EXPECT_EQ(Console().EventsLeft(), 0u);
    ASSERT_TRUE(ui::KeyPending());
    // The closing message waits for a key without consuming it, so the last key of the script must
    // still be there to read, whichever key it is: x, Enter, q or Esc.
    EXPECT_EQ(ui::ReadKey(), c.Keys.back());
    EXPECT_TRUE(fs::exists(Root / "OMENU" / "GOMENU.BAT"));
    for (const char* name : {"OMENU.EXE", "ORLANBLD.EXE", "MENU.CFG"})
      EXPECT_EQ(FileBytes(Root / "OMENU" / name), name);
    EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENUBAT.BAT").substr(0, 4),
              c.AdvancedDos ? "@ECH" : "ECHO");
    EXPECT_EQ(FileBytes(Root / "START" / "RESET.BAT"), "PATH=C:\\DOS;c:\\omenu\r\n");
    // The installer must leave the current directory as it found it; drive 0 asks for the current
    // drive.
    ui::DosPathText current;
    ui::DosGetCurrentDir(0, current);
    EXPECT_EQ(current.View(), "C:\\START");
  }
}

// A step after the launcher that did not happen is named at the last question and at the
// end, which then claims no completion; the answer still gives its exit code.
TEST_F(FlowTest, AFailedStepIsNamedAndTheEndClaimsNoCompletion) {
  struct Case {
    const char* What;
    // Runs after SetUp and before the keys, to spoil one step. Root is passed in because these
    // lambdas capture nothing and so cannot reach the fixture's members.
    std::function<void(const fs::path&)> Break;
    char Build;
    int ExitCode;
    // The words that both messages carry after "Not complete: ".
    std::string Missing;
    // Defaults to 3, leaving AUTOEXEC alone, so that just the spoilt step is reported; the Auto
    // Edit case sets 1.
    char Edit = '3';
  };
  const Case cases[] = {
      {"an Auto Edit without a C:\\AUTOEXEC.BAT to edit", [](const fs::path&) {}, 'n', 0,
       "AUTOEXEC.BAT not edited", '1'},
      {"a product file not in the start directory",
       [](const fs::path& root) { fs::remove(root / "START" / "MENU.CFG"); }, 'y', 20,
       "MENU.CFG not copied"},
      {"a disk too full for the runtime",
       [](const fs::path& root) {
         // Replaces the few bytes SetUp put there with 5000, well over the limit of 1000 set next.
         // The other product files hold just their names, 8 and 12 bytes, so the runtime is the
         // one reported.
         PutFile(root / "START" / "OMENU.EXE", std::string(5000, 'x'));
         ui::DosSetDiskLimit('C', 1000);
       },
       'n', 0, "OMENU.EXE not copied"},
      {"a Reset.Bat that cannot be created",
       [](const fs::path&) { ui::DosFailCall(ui::DosCall::Create, 3, ui::DosError::AccessDenied); },
       'y', 20, "Reset.Bat not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TearDown();
    SetUp();
    c.Break(Root);
    installer::InstallerEnd end =
        Run({K(' '), K('y'), Enter, Up, Enter, K(c.Edit), K(c.Build), K('x')});
    EXPECT_EQ(end.ExitCode, c.ExitCode);
    EXPECT_EQ(end.Report, "");
    // An assertion that stops the test, because Wait(6) and Wait(7) below need eight recorded
    // stops.
    ASSERT_EQ(Console().Waits.size(), 8u);
    const std::string asked =
        "Not complete: " + c.Missing + ". Do you wish to BUILD your own Menu? ";
    EXPECT_EQ(Wait(6).Span(3, 5, asked), asked);
    EXPECT_EQ(Wait(6).Span(20, 31, "Do You Want To Run"), "Do You Want To Run");
    const std::string last = "Not complete: " + c.Missing + ". Press any key to return to DOS.";
    // Compares the message's full 75 cells, so remains of a longer earlier text would show. The
    // longest message here has 70 characters and gets 5 blanks; one above 75 would make the
    // unsigned subtraction wrap round and the string constructor throw.
    EXPECT_EQ(Wait(7).Text(3, 5, 75), last + std::string(75 - last.size(), ' '));
    EXPECT_EQ(ui::ReadKey(), K('x'));
  }
}

// The builder has no DOS form: a start directory without ORLANBLD.EXE installs whole, and
// both the last question and the end say that the builder stays on the host.
TEST_F(FlowTest, WithoutTheBuilderTheInstallIsCompleteAndTheBuilderStaysOnTheHost) {
  // Unlike MENU.CFG, whose absence makes the install incomplete, a missing builder changes the
  // wording but not the verdict.
  fs::remove(Root / "START" / "ORLANBLD.EXE");
  installer::InstallerEnd end = Run({K(' '), K('y'), Enter, Up, Enter, K('3'), K('n'), K('x')});
  EXPECT_EQ(end.ExitCode, 0);
  ASSERT_EQ(Console().Waits.size(), 8u);
  const std::string asked = "The builder stays on the host. Do you wish to BUILD your own Menu? ";
  EXPECT_EQ(Wait(6).Span(3, 5, asked), asked);
  const std::string last =
      "Install Complete. The builder stays on the host. Press any key for DOS.";
  EXPECT_EQ(Wait(7).Text(3, 5, 75), last + std::string(75 - last.size(), ' '));
  EXPECT_EQ(FileBytes(Root / "OMENU" / "MENU.CFG"), "MENU.CFG");
  EXPECT_FALSE(fs::exists(Root / "OMENU" / "ORLANBLD.EXE"));
}

TEST_F(FlowTest, TheScreenAtEachQuestion) {
  installer::InstallerEnd end = Run({K(' '), K('y'), Enter, Up, Enter, K('3'), K('y'), K('x')});
  EXPECT_EQ(end.ExitCode, 20);
  ASSERT_EQ(Console().Waits.size(), 8u);

  // Snapshot positions are row first, then column: row 7, column 16, 45 cells.
  EXPECT_EQ(Wait(0).Text(7, 16, 45), "      Welcome to the OrlanMenu Installer     ");
  EXPECT_EQ(Wait(0).Text(3, 2, 78), std::string(78, ' '));

  // The welcome box is gone by now, and the shading is back on row 7, where its text stood.
  const Snapshot& advanced = Wait(1);
  EXPECT_EQ(advanced.Span(3, 5, "Answer \"Y\" for Yes or \"N\" for No."),
            "Answer \"Y\" for Yes or \"N\" for No.");
  EXPECT_EQ(advanced.Span(7, 16, "░░░░░░░░░░"), "░░░░░░░░░░");
  EXPECT_EQ(advanced.Span(11, 7, "Dos Version:      5.0 "), "Dos Version:      5.0 ");
  // The label is 18 cells wide from column 7, so its value starts at column 25, where the next
  // stop expects Yes.
  EXPECT_EQ(advanced.Span(12, 7, "Use Advanced DOS: "), "Use Advanced DOS: ");
  EXPECT_EQ(advanced.Span(14, 7, "C:\\DOS"), "C:\\DOS");
  EXPECT_EQ(advanced.Span(16, 7, "C:\\START"), "C:\\START");
  EXPECT_EQ(advanced.Span(17, 7, "Install Omenu On: "), "Install Omenu On: ");
  EXPECT_EQ(advanced.Span(20, 31, "Use Advanced DOS "), "Use Advanced DOS ");

  const Snapshot& drives = Wait(2);
  EXPECT_EQ(drives.Span(3, 5, "Please select a location to install on..."),
            "Please select a location to install on...");
  EXPECT_EQ(drives.Span(12, 25, "Yes"), "Yes");
  EXPECT_EQ(drives.Span(10, 61, "╒ Drives ╕"), "╒ Drives ╕");
  EXPECT_EQ(drives.Span(11, 62, " [ C: ] "), " [ C: ] ");

  // The drive list has been taken away again: its ten-cell title on row 10 must now be blank.
  const Snapshot& dirs = Wait(3);
  EXPECT_EQ(dirs.Span(3, 5, "Working......."), "Working.......");
  EXPECT_EQ(dirs.Span(17, 24, " "), " ");
  EXPECT_EQ(dirs.Span(16, 7, "C:\\START"), "C:\\START");
  EXPECT_EQ(dirs.Span(5, 25, "╒"), "╒");
  EXPECT_EQ(dirs.Span(10, 61, "          "), "          ");

  // Wait(4), the directory list after Up, is passed over; this is the stop after Enter took OMENU.
  const Snapshot& edit = Wait(5);
  EXPECT_EQ(edit.Span(3, 5, "Do you wish to edit AUTOEXEC your self..."),
            "Do you wish to edit AUTOEXEC your self...");
  // The closing blank checks that nothing of a longer text is left behind the path.
  EXPECT_EQ(edit.Span(18, 25, "C:\\OMENU "), "C:\\OMENU ");
  EXPECT_TRUE(edit.AttrIs(18, 25, 8, 0x1E));
  EXPECT_EQ(edit.Span(17, 24, " [ C: ] "), " [ C: ] ");
  EXPECT_TRUE(edit.AttrIs(17, 24, 8, 0x1E));
  EXPECT_EQ(edit.Span(23, 40, "Select 1, 2, 3 or [ESC] >"), "Select 1, 2, 3 or [ESC] >");

  const Snapshot& build = Wait(6);
  EXPECT_EQ(build.Span(3, 5, "Do you wish to BUILD your own Menu? "),
            "Do you wish to BUILD your own Menu? ");
  // The answer to the PATH question, key 3, as it stays on the screen.
  EXPECT_EQ(build.Span(19, 25, "Dont "), "Dont ");
  EXPECT_EQ(build.Span(20, 31, "Do You Want To Run"), "Do You Want To Run");

  const Snapshot& last = Wait(7);
  EXPECT_EQ(last.Span(3, 5, "Install Complete. Press any key to continue ... and return to DOS."),
            "Install Complete. Press any key to continue ... and return to DOS.");
  // The run must end on a wholly cleared screen. CellAt takes the column first, the other way
  // round from the snapshots, and the assertion stops at the first wrong cell instead of reporting
  // up to 2000.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column)
      ASSERT_EQ(ui::CellAt(column, row), (ui::Cell{' ', 0x0F})) << column << "," << row;
  }
}

TEST_F(FlowTest, ThePathEditChoiceRunsItsEdit) {
  struct Case {
    const char* What;
    std::vector<ui::KeyWord> Keys;
    // The bytes AUTOEXEC.BAT must hold afterwards. In the editor case R goes in before PATH and
    // Ctrl-F2 ends the edit, so the n after it reaches the build question.
    const char* Bat;
  };
  const Case cases[] = {
      {"1 edits the PATH lines",
       {K(' '), K('y'), Enter, Up, Enter, K('1'), K('n'), K('x')},
       "PATH=C:\\DOS;c:\\omenu\r\n"},
      {"2 opens the editor",
       {K(' '), K('y'), Enter, Up, Enter, K('2'), K('R'), ui::KeyCtrlF2, K('n'), K('x')},
       "RPATH=C:\\DOS\r\n"},
      {"Esc edits nothing",
       {K(' '), K('y'), Enter, Up, Enter, Esc, K('n'), K('x')},
       "PATH=C:\\DOS\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TearDown();
    SetUp();
    PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
    EXPECT_EQ(Run(c.Keys).ExitCode, 0);
    EXPECT_EQ(Console().EventsLeft(), 0u);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), c.Bat);
    // A backup must exist exactly when the edit changed the file.
    EXPECT_EQ(fs::exists(Root / "AUTOEXEC.BAK"), std::string(c.Bat) != "PATH=C:\\DOS\r\n");
    // The PATH choice has no say in the install itself: even Esc leaves the batch files written.
    EXPECT_TRUE(fs::exists(Root / "OMENU" / "OMENUBAT.BAT"));
  }
}

// Without a drive or a directory there is nothing to install: the PATH question and the
// file steps are skipped, nothing on the disk changes, and the run ends with 0.
TEST_F(FlowTest, NoInstallDirectoryInstallsNothing) {
  struct Case {
    const char* What;
    std::vector<ui::KeyWord> Keys;
    const char* Shown;  // row 18's first four cells
  };
  const Case cases[] = {
      {"Esc in the drive list", {K(' '), K('y'), Esc, K('x')}, "NONE"},
      {"Esc in the directory list", {K(' '), K('y'), Enter, Esc, K('x')}, "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TearDown();
    SetUp();
    std::set<std::string> before = Files();
    installer::InstallerEnd end = Run(c.Keys);
    EXPECT_EQ(end.ExitCode, 0);
    EXPECT_FALSE(installer::Installer().InstallPath);
    // None means that the question was never put; Esc at the question itself gives Aborted
    // instead.
    EXPECT_EQ(installer::Installer().EditChoice, installer::PathEdit::None);
    EXPECT_EQ(Files(), before);
    const Snapshot& last = Console().Waits.back();
    EXPECT_EQ(last.Span(3, 5, "Nothing installed: no install directory chosen."),
              "Nothing installed: no install directory chosen.");
    EXPECT_EQ(last.Text(18, 25, 4), c.Shown);
    // One stop for each key proves that no further question was asked after the Esc.
    EXPECT_EQ(Console().Waits.size(), c.Keys.size());
    EXPECT_EQ(ui::ReadKey(), K('x'));
  }
}

// A name that a DOS command line splits or a batch file expands would send the launcher, the
// copies and the PATH elsewhere: such a directory is not installed into.
TEST_F(FlowTest, ADirectoryNoBatchFileCanNameInstallsNothing) {
  // Blanks and ; , = + are in no DOS name: such a directory is never offered.
  for (const char* name : {"100%", "50%.old"}) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    // Sorted before OMENU and START: two Ups from START.
    fs::create_directory(Root / name);
    PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
    std::set<std::string> before = Files();
    installer::InstallerEnd end = Run({K(' '), K('y'), Enter, Up, Up, Enter, K('x')});
    EXPECT_EQ(end.ExitCode, 0);
    // The choice is recorded even though it is refused, so a set InstallPath does not mean that
    // anything was installed.
    ASSERT_TRUE(installer::Installer().InstallPath);
    EXPECT_EQ(installer::Installer().InstallPath->View(), std::string("c:\\") + name);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
    const Snapshot& last = Console().Waits.back();
    EXPECT_EQ(last.Text(3, 5, 75),
              "Nothing installed: a batch file cannot name a directory with a %           ");
    EXPECT_EQ(ui::ReadKey(), K('x'));
  }
}

// GOMENU.BAT's one line names the directory twice: 23 characters more than twice its path,
// and DOS reads 127.
TEST_F(FlowTest, ADirectoryTooLongForTheLauncherLineInstallsNothing) {
  // C:\START has 8 characters and the four directories add 9 each, which makes 44. A last name of
  // 7 gives 52 and a line of 2 * 52 + 23 = 127, which just fits; one of 8 gives 53 and 129, which
  // does not.
  const fs::path above = fs::path("START") / "AAAAAAAA" / "BBBBBBBB" / "CCCCCCCC" / "DDDDDDDD";
  // The last of the tree, one End from START.
  for (const char* last : {"EEEEEEE", "EEEEEEEE"}) {
    SCOPED_TRACE(last);
    TearDown();
    SetUp();
    const fs::path dir = Root / above / last;
    fs::create_directories(dir);
    PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
    const std::set<std::string> before = Files();
    if (std::string_view(last).size() == 7) {
      installer::InstallerEnd end =
          Run({K(' '), K('y'), Enter, ui::KeyEnd, Enter, K('3'), K('y'), K('x')});
      EXPECT_EQ(end.ExitCode, 20);
      const std::string line = FileBytes(dir / "GOMENU.BAT");
      // The 127 characters of the longest line, plus CR and LF.
      EXPECT_EQ(line.size(), 127u + 2) << line;
      continue;
    }
    // Two keys fewer than the run that fits: the refusal comes before the PATH and build
    // questions.
    installer::InstallerEnd end = Run({K(' '), K('y'), Enter, ui::KeyEnd, Enter, K('x')});
    EXPECT_EQ(end.ExitCode, 0);
    ASSERT_TRUE(installer::Installer().InstallPath);
    EXPECT_EQ(installer::Installer().InstallPath->View().size(), 53u);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
    EXPECT_EQ(Console().Waits.back().Text(3, 5, 75),
              "Nothing installed: the path is too long for a line of a DOS batch file     ");
    EXPECT_EQ(ui::ReadKey(), K('x'));
  }
}

TEST_F(FlowTest, AStartDirectoryGoneEndsWithItsIoError) {
  // The start directory disappears while the PATH question waits.
  Console().BeforeWait = [this](std::size_t n) {
    if (n == 4) fs::remove_all(Root / "START");
  };
  installer::InstallerEnd end = Run({K(' '), K('y'), Enter, Up, Enter, K('3'), K('y'), K('x')});
  // The exit code is the number of the I/O error, not one of the two build answers.
  EXPECT_EQ(end.ExitCode, 3);
  EXPECT_EQ(end.Report, "installer: I/O error 3 (path not found): C:\\START");
  // The run breaks off after the PATH question, the sixth stop, so the last two keys are never
  // asked for. The launcher was written before that and stays on the disk.
  EXPECT_EQ(Console().Waits.size(), 6u);
  EXPECT_TRUE(fs::exists(Root / "OMENU" / "GOMENU.BAT"));
}

}  // namespace
}  // namespace installertest
