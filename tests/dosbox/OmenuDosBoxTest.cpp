// OMENU.EXE in DOSBox with real key presses: the screen after a key sequence equals, cell for
// cell, the host omenu's headless screen after the same keys (the engine's RunMenu on the
// same MENU.CFG); GOMENU's whole loop with the installer's launcher; and the failures that
// must stop the loop with 17 and leave no OMENUDOS.BAT.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "bench/ProgramsMenuSource.h"
#include "installer/flow/RunInstaller.h"
#include "installer/setup/LauncherFiles.h"
#include "menu/LibraryFormat.h"
#include "menu/LibraryRecords.h"
#include "menu/MenuModel.h"
#include "menu/RunMenu.h"
#include "menu/source/DosBatchText.h"
#include "menu/source/ItemQuestions.h"
#include "menu/source/MenuSourceReader.h"
#include "tests/dosbox/DosBoxFixture.h"
#include "tests/dosbox/TypedDosBox.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/dos/DosDrive.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace dosboxtest {
namespace {

using Lines = std::vector<std::string>;

std::string Cfg(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const Lines Colors = {"!COLOR1;FRAME=14",
                      "        HEADER=46",
                      "        BODY=3",
                      "        SELECT=30",
                      "        HILITE=11",
                      "        HELP=14",
                      "        DISABLE=25",
                      "        SHADOW=120",
                      "!ENDCOLOR1;",
                      "!COLOR2;FRAME=31",
                      "        HEADER=30",
                      "        BODY=23",
                      "        SELECT=112",
                      "        HILITE=28",
                      "        HELP=48",
                      "        DISABLE=24",
                      "        SHADOW=8",
                      "!ENDCOLOR2;",
                      "!FRAME1;\xC9\xC8\xBB\xBC\xCD\xBA",
                      "!FRAME2;\xDA\xC0\xBF\xD9\xC4\xB3"};

// A text and a number after it (g++ 12 at -O3 warns of a short literal + a temporary string).
std::string With(std::string_view text, int number) {
  std::string joined(text);
  joined += std::to_string(number);
  return joined;
}

Lines Item(const std::string& name, int display, int key, const std::string& help,
           const Lines& commands = {"ECHO OFF", "CLS"}) {
  Lines lines = {"!ITEM;NAME=" + name, With("      DISPLAY=", display),
                 "      SELECT=1",     With("      KEY=", key),
                 "      HELP=" + help, "!DOS;REM {Enter you DOS commands starting here} "};
  for (const std::string& command : commands) lines.push_back("     " + command);
  lines.push_back("!ENDDOS   {Do not add any DOS commands on this line}");
  return lines;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Lines Shadowed = {"!MODE;EXPLODE=FALSE", "      SHADOW=TRUE", "      NOISE=FALSE"};
const Lines Exploding = {"!MODE;EXPLODE=TRUE", "      SHADOW=TRUE", "      NOISE=FALSE"};

// The worked example (tests/builder/ExampleMenu.h) as its source file.
const std::string WorkedExample = Cfg(Join({
    Colors,
    {"!SUBMENU;X=1,Y=2,H=25,O=H,F=1,C=1,T="},
    Item("File", 2, 1, "File commands", {"CD \\WP", "WP"}),
    {"!SUBMENU;X=2,Y=4,H=25,O=V,F=2,C=1,T="},
    Shadowed,
    {"!WIDTH;19"},
    Item("Edit", 1, 3, "Edit a file"),
    {"!POP"},
    Item("Quit", 8, 2, "Leave the menu"),
    {"!POP"},
}));

// The README's first menu: a titled box in the lower middle, help on the top row.
const std::string Tutorial = Cfg(Join({
    Colors,
    {"!SUBMENU;X=30,Y=15,H=1,O=V,F=1,C=2,T= Office "},
    Item("List files", 1, 1, "Show the files of this folder", {"DIR"}),
    Item("Show the date", 2, 2, "Today''s date and time", {"DATE"}),
    Item("Disk space", 3, 3, "How full the disks are", {"CHKDSK"}),
    {"!POP"},
}));

// A bar whose pull-down opens a box that opens another.
const std::string ThreeDeep = Cfg(Join({
    Colors,
    {"!SUBMENU;X=1,Y=1,H=25,O=H,F=1,C=1,T="},
    Item("Programs", 2, 1, "What can be run"),
    {"!SUBMENU;X=2,Y=3,H=25,O=V,F=2,C=2,T= Programs "},
    Shadowed,
    Item("Tools", 1, 11, "Tools for the disk"),
    {"!SUBMENU;X=12,Y=5,H=25,O=V,F=1,C=1,T="},
    Item("Editors", 1, 21, "Text editors"),
    {"!SUBMENU;X=24,Y=7,H=25,O=V,F=2,C=2,T= Editors "},
    Shadowed,
    Item("EDIT", 1, 31, "The DOS editor"),
    Item("EDLIN", 2, 32, "The line editor"),
    {"!POP"},
    Item("Backup", 2, 22, "A copy of the disk"),
    {"!POP"},
    Item("Games", 2, 12, "Time off"),
    {"!POP"},
    Item("Exit", 12, 2, "Leave"),
    {"!POP"},
}));

const std::string ExplodingBox = Cfg(Join({
    Colors,
    {"!SUBMENU;X=20,Y=5,H=24,O=V,F=2,C=2,T= Explode "},
    Exploding,
    {"!WIDTH;30", "!HEIGHT;8"},
    Item("First", 1, 1, "The first"),
    Item("Second", 2, 2, "The second"),
    {"!POP"},
}));

// An item that asks, as a hand-written file has it.
const std::string Asking = Cfg(Join({
    Colors,
    {"!SUBMENU;X=30,Y=10,H=25,O=V,F=1,C=2,T= Ask "},
    Item("Connect", 1, 1, "Connects to a host",
         {"#ask HOST=example.org Host name:", "#confirm Connect now?", "TELNET %HOST%"}),
    {"!POP"},
}));

// The largest menus it holds, both past the data segment's 64 KiB once read: the benchmarks'
// thousand items (a quarter of a megabyte of MENU.CFG), and the largest of that kind whose
// library record stays under 64 KiB, the most a library entry holds.
std::string LargestRecord() {
  int itemsEach = 99;
  for (;; ++itemsEach) {
    menu::ResetMenuEngine();
    const menu::MenuSource source = bench::ProgramsMenu(itemsEach + 1);
    menu::MenuRecordBuffer record;
    EXPECT_TRUE(menu::WriteMenuRecords(record, *source.Menu, menu::SubmenuRecordSizeV2));
    if (record.Bytes().size() >= 0x10000) break;
  }
  return bench::ProgramsMenuSource(itemsEach);
}
const std::string ThousandItems = bench::ProgramsMenuSource(99);
const std::string NearARecord = LargestRecord();

struct ScreenCase {
  const char* Name;
  const std::string* Source;
  std::vector<std::string> Keys;  // xdotool's names
  bool Monochrome = false;        // a Hercules card: video mode 7
};

const ScreenCase ScreenCases[] = {
    {"WorkedExampleOpened", &WorkedExample, {"Return"}},
    {"WorkedExampleKeyHelp", &WorkedExample, {"Right", "F1"}},
    {"TutorialMoved", &Tutorial, {"Down", "End", "Up"}},
    {"ThreeDeep", &ThreeDeep, {"Return", "Return", "Return", "Down"}},
    {"ThreeDeepBackOut", &ThreeDeep, {"Return", "Return", "Return", "Escape", "Down"}},
    {"Monochrome", &ThreeDeep, {"Return", "Return"}, true},
    {"ExplodingWithShadow", &ExplodingBox, {"Down"}},
    {"ThousandItems", &ThousandItems, {"End", "Return", "End", "Up"}},
    {"AskingAQuestion", &Asking, {"Return", "Right"}},
    {"AskingAQuestionKeyHelp", &Asking, {"Return", "F1"}},
    {"AskingAConfirmation", &Asking, {"Return", "Return"}},
};

ui::KeyWord HostKey(const std::string& name) {
  static const std::map<std::string, ui::KeyWord> named = {
      {"Return", ui::KeyEnter}, {"Escape", ui::KeyEsc}, {"Down", ui::KeyDown},
      {"Up", ui::KeyUp},        {"Left", ui::KeyLeft},  {"Right", ui::KeyRight},
      {"Home", ui::KeyHome},    {"End", ui::KeyEnd},    {"F1", ui::KeyF(1)}};
  const auto found = named.find(name);
  return found != named.end() ? found->second
                              : ui::KeyForChar(static_cast<std::uint8_t>(name.at(0)));
}

// The screen as 80 x 25 character and attribute bytes, as OMENUDUMP writes it.
std::string ScreenBytes() {
  std::string cells;
  for (const ui::Cell& cell : ui::ScreenCells()) {
    cells += static_cast<char>(cell.Char);
    cells += static_cast<char>(cell.Attr);
  }
  return cells;
}

// A headless console that keeps the screen it last waited on: OMENU.EXE's dump is written
// there, before anything the end of the keys unwinds puts back.
class LastWaitConsole : public ui::HeadlessConsole {
 public:
  LastWaitConsole() : HeadlessConsole(true) {}
  ui::InputEvent WaitEvent() override {
    if (EventsLeft() == 0) LastScreen = ScreenBytes();
    return HeadlessConsole::WaitEvent();
  }
  std::string LastScreen;
};

// The cells the host's omenu --dos shows after the keys: its run of the menu on a headless
// console with a mouse (DOSBox has one), a choice asking the item's questions.
std::string HostScreen(const std::string& source, const std::vector<std::string>& keys,
                       bool monochrome) {
  auto installed = std::make_unique<LastWaitConsole>();
  LastWaitConsole& console = *installed;
  ui::InstallConsole(std::move(installed));
  ui::ResetUiState();
  menu::ResetMenuEngine();
  menu::MenuSource menu;
  std::string error;
  EXPECT_TRUE(menu::ReadMenuSource(source, "MENU.CFG", menu, error)) << error;
  // Both read the file before they take the screen and learn its mode.
  if (monochrome) ui::SetVideoMode(7);
  for (const std::string& key : keys) console.QueueKey(HostKey(key));
  auto choose = [&](menu::ItemKey key) {
    std::vector<menu::Answer> answers;
    menu::AskItemQuestions(menu.Commands.Find(key).value_or(menu::CommandLines()), *menu.Menu,
                           {.DosLines = true}, answers);
    return menu::AfterChoice::End;
  };
  try {
    menu::RunMenu(*menu.Menu, choose, {.ChoiceHelp = std::span(&menu::LauncherChoiceLine, 1)});
    ADD_FAILURE() << "the keys ended the menu";
  } catch (const ui::ScriptEnded&) {
  }
  return console.LastScreen;
}

// The OMENUDOS.BAT the host's omenu --dos leaves after the keys, which end with a choice.
std::string HostBatch(const std::string& source, const std::vector<std::string>& keys) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  menu::ResetMenuEngine();
  menu::MenuSource menu;
  std::string error;
  EXPECT_TRUE(menu::ReadMenuSource(source, "MENU.CFG", menu, error)) << error;
  for (const std::string& key : keys) console.QueueKey(HostKey(key));
  const menu::MenuOutcome outcome =
      menu::RunMenu(*menu.Menu, [](menu::ItemKey) { return menu::AfterChoice::End; },
                    {.ChoiceHelp = std::span(&menu::LauncherChoiceLine, 1)});
  EXPECT_TRUE(outcome.Chosen);
  return menu::DosBatchText(menu.Commands.Find(outcome.Key).value_or(menu::CommandLines()));
}

// Rows that differ, as text with their attributes, for the failure message.
std::string Differences(const std::string& dos, const std::string& host) {
  std::string text;
  for (int row = 0; row < ui::StandardHeight; ++row) {
    const std::string a = dos.substr(row * 160, 160);
    const std::string b = host.substr(row * 160, 160);
    if (a == b) continue;
    auto show = [](const std::string& cells) {
      std::string chars, attrs;
      char hex[4];
      for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
        chars += static_cast<char>(cells[i]);
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(cells[i + 1]));
        attrs += hex;
      }
      return ui::Cp437ToUtf8(chars) + "\n      " + attrs;
    };
    text +=
        "row " + std::to_string(row + 1) + " DOS:  " + show(a) + "\n       host: " + show(b) + "\n";
  }
  return text;
}

class OmenuDosBoxTest : public DosBoxTest {
 protected:
  void SetUp() override {
    DosBoxTest::SetUp();
    if (IsSkipped()) return;
#ifndef ORLAN_OMENU_EXE
    GTEST_SKIP() << "OMENU.EXE is not built (clang++, GNU ld and g++-multilib are needed)";
#else
    PutFile(Root / "OMENU" / "OMENU.EXE", FileBytes(ORLAN_OMENU_EXE));
#endif
  }
  void NeedTyping() {
    if (!dosbox::TypingAvailable())
      GTEST_SKIP() << "Xvfb or xdotool is not on the PATH (Debian packages xvfb, xdotool): "
                      "no keys can be typed into DOSBox";
  }
  fs::path Dir() {
    return Root / "OMENU";
  }
};

class OmenuScreenTest : public OmenuDosBoxTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OmenuScreenTest, TheDosScreenIsTheHostScreen) {
  NeedTyping();
  if (IsSkipped()) return;
  const ScreenCase& c = GetParam();
  PutFile(Dir() / "MENU.CFG", *c.Source);
  const std::string host = HostScreen(*c.Source, c.Keys, c.Monochrome);
  dosbox::XServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const Lines driver = {"SET OMENUDUMP=C:\\DUMP", "C:\\OMENU\\OMENU C:\\OMENU\\MENU.CFG"};
  dosbox::TypedDosBox dos(server, Root, Top / "dosbox", driver,
                          c.Monochrome ? "hercules" : "svga_s3");
  ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR"))
      << "OMENU.EXE never waited for a key; DOSBox:\n"
      << FileBytes(Top / "dosbox" / "dosbox.log");
  ASSERT_TRUE(dos.Type(c.Keys));
  // A loaded machine may take its time over the keys: the screen is given until it shows the
  // host's, or until it has settled and the time is up.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (FileBytes(Root / "DUMP.SCR") != host && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR"));
  const std::string screen = FileBytes(Root / "DUMP.SCR");
  ASSERT_EQ(screen.size(), host.size());
  EXPECT_TRUE(screen == host) << Differences(screen, host);
}

// Two items whose commands leave their names in C:\\RUNS.LOG.
const std::string Logging = Cfg(Join({
    Colors,
    {"!SUBMENU;X=30,Y=10,H=25,O=V,F=1,C=2,T= Loop "},
    Item("First", 1, 1, "The first", {"ECHO first>>C:\\RUNS.LOG"}),
    Item("Second", 2, 2, "The second", {"ECHO second>>C:\\RUNS.LOG"}),
    {"!POP"},
}));

// The user's way: the installer, started in C:\\START where the product's files are, installs
// into C:\\OMENU with the PATH in AUTOEXEC.BAT; DOS starts, the user types GOMENU and chooses
// the first item, then (the menu back) the second, then leaves with Esc.
TEST_F(OmenuDosBoxTest, GomenuRunsTheChosenItemsUntilEsc) {
  NeedTyping();
  if (IsSkipped()) return;
  PutFile(Root / "START" / "OMENU.EXE", FileBytes(Dir() / "OMENU.EXE"));
  fs::remove(Dir() / "OMENU.EXE");
  PutFile(Root / "START" / "MENU.CFG", Logging);
  PutFile(Root / "AUTOEXEC.BAT", "@ECHO OFF\r\nPATH=Z:\\\r\n");
  ASSERT_EQ(ui::DosChangeDir("C:\\START"), ui::DosError::None);
  setenv("ORLAN_DOS_PATH", "Z:\\", 1);
  for (ui::KeyWord key : {ui::KeyEnter, ui::KeyForChar('y'), ui::KeyEnter, ui::KeyUp, ui::KeyEnter,
                          ui::KeyForChar('1'), ui::KeyForChar('n'), ui::KeyEnter})
    Key(key);
  installer::RunInstaller();
  ASSERT_EQ(FileBytes(Dir() / "MENU.CFG"), Logging);
  ASSERT_EQ(FileBytes(Dir() / "OMENU.EXE"), FileBytes(Root / "START" / "OMENU.EXE"));
  ASSERT_NE(FileBytes(Root / "AUTOEXEC.BAT").find("c:\\omenu"), std::string::npos);

  dosbox::XServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const Lines driver = {"CALL C:\\AUTOEXEC.BAT", "SET OMENUDUMP=C:\\DUMP", "CD C:\\", "CALL GOMENU",
                        "ECHO launcher ended>>C:\\RUNS.LOG"};
  dosbox::TypedDosBox dos(server, Root, Top / "dosbox", driver);
  for (const Lines& keys : {Lines{"Return"}, Lines{"Down", "Return"}, Lines{"Escape"}}) {
    ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << DosBoxLog();
    fs::remove(Root / "DUMP.SCR");
    // Esc ends DOSBox too, which xdotool may find gone before the key's release: that the key
    // arrived is told by the log.
    if (!dos.Type(keys) && keys[0] != "Escape") FAIL() << "no DOSBox window to type into";
  }
  const dosbox::DosBoxOutcome outcome = dos.Finish();
  ASSERT_TRUE(outcome.Finished) << RunsLog();
  EXPECT_EQ(RunsLog(), "first\r\nsecond\r\nlauncher ended\r\n");
  EXPECT_FALSE(fs::exists(Dir() / "OMENUDOS.BAT"));
  EXPECT_FALSE(fs::exists(Dir() / "OMENUDOS.$$$"));
}

// The menus past the data segment: read, shown, and the last pull-down's last item chosen,
// whose lines it leaves as omenu --dos does. The memory left and the clock ticks to the
// settled screen are printed for the README's numbers.
TEST_F(OmenuDosBoxTest, MenusPastTheDataSegmentChooseTheirItems) {
  NeedTyping();
  if (IsSkipped()) return;
  struct Case {
    const char* What;
    const std::string* Source;
    const char* Program;  // the last item's
  };
  const Case cases[] = {
      {"a thousand items", &ThousandItems, "P98"},
      {"the largest record", &NearARecord, nullptr},
  };
  const Lines keys = {"End", "Return", "End"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove(Dir() / "OMENUDOS.BAT");
    for (const char* name : {"DUMP.SCR", "DUMP.MEM", "CODE.TXT"}) fs::remove(Root / name);
    PutFile(Dir() / "MENU.CFG", *c.Source);
    const std::string batch = HostBatch(*c.Source, Join({keys, {"Return"}}));
    if (c.Program != nullptr) {
      EXPECT_NE(batch.find(c.Program), std::string::npos) << batch;
    }
    dosbox::XServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const Lines driver = {"SET OMENUDUMP=C:\\DUMP",
                          "C:\\OMENU\\OMENU C:\\OMENU\\MENU.CFG >C:\\OUT.TXT",
                          "IF NOT ERRORLEVEL 1 ECHO 0>C:\\CODE.TXT"};
    dosbox::TypedDosBox dos(server, Root, Top / "dosbox", driver);
    ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << FileBytes(Root / "OUT.TXT");
    std::size_t items = 0;
    for (std::size_t at = 0; (at = c.Source->find("!ITEM;", at)) != std::string::npos; ++at)
      ++items;
    std::printf("%s, %zu items, %zu bytes of MENU.CFG: %s", c.What, items, c.Source->size(),
                FileBytes(Root / "DUMP.MEM").c_str());
    // The choice ends DOSBox, which xdotool may find gone before the key's release: the batch
    // file tells that it arrived.
    ASSERT_TRUE(dos.Type(keys));
    dos.Type({"Return"});
    ASSERT_TRUE(dos.Finish().Finished);
    EXPECT_EQ(FileBytes(Root / "CODE.TXT"), "0\r\n") << FileBytes(Root / "OUT.TXT");
    EXPECT_EQ(FileBytes(Dir() / "OMENUDOS.BAT"), batch);
  }
}

// OMENU.EXE started as the launcher starts it, first alone (its line to a file, its exit code
// kept), then through GOMENU, whose loop must end at once.
Lines FailingRuns(const std::string& dir) {
  return {"PATH=Z:\\;" + dir,
          dir + "\\OMENU " + dir + "\\MENU.CFG >C:\\OUT.TXT",
          "IF ERRORLEVEL 17 IF NOT ERRORLEVEL 18 ECHO 17>C:\\CODE.TXT",
          "CD C:\\",
          "CALL " + dir + "\\GOMENU",
          "ECHO launcher ended>>C:\\RUNS.LOG"};
}

// A file it cannot take is told at once, before the screen is touched.
TEST_F(OmenuDosBoxTest, AMenuFileItCannotTakeEndsWith17AndTheLoop) {
  struct Case {
    const char* What;
    std::string Source;  // empty: no MENU.CFG
    std::string Line;    // the start of the line shown
  };
  const Case cases[] = {
      {"missing", "", "OMENU: c:\\omenu\\MENU.CFG: File not found\r\n"},
      {"broken", Cfg({"!COLOR1;FRAME=14", "        HEADER=46", "        BODI=3"}),
       "OMENU: c:\\omenu\\MENU.CFG:3: "},
      // Read (about 400 KB of the 600 DOSBox leaves), but the menu outgrows the memory while
      // it is built; 1,300 items of the kind fit.
      {"outgrowing the heap", bench::ProgramsMenuSource(150),
       "OMENU: c:\\omenu\\MENU.CFG: not enough memory\r\n"},
      // Not even read: larger than the memory there is.
      {"too large", bench::ProgramsMenuSource(300),
       "OMENU: c:\\omenu\\MENU.CFG: too large for memory\r\n"},
  };
  installer::Installer().AdvancedDos = true;
  ASSERT_EQ(installer::WriteLauncherBatches("c:\\omenu"), std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove(Dir() / "MENU.CFG");
    fs::remove(Root / "RUNS.LOG");
    if (!c.Source.empty()) PutFile(Dir() / "MENU.CFG", c.Source);
    ASSERT_TRUE(RunDos(FailingRuns("c:\\omenu")));
    EXPECT_EQ(FileBytes(Root / "OUT.TXT").substr(0, c.Line.size()), c.Line)
        << FileBytes(Root / "OUT.TXT");
    EXPECT_EQ(FileBytes(Root / "OUT.TXT").find("\r\n"), FileBytes(Root / "OUT.TXT").size() - 2);
    EXPECT_EQ(FileBytes(Root / "CODE.TXT"), "17\r\n");
    EXPECT_EQ(RunsLog(), "launcher ended\r\n");
    EXPECT_FALSE(fs::exists(Dir() / "OMENUDOS.BAT"));
  }
}

// The install directory on a drive DOS cannot write (a CD-ROM): the item is chosen, the batch
// cannot be written, and the loop ends instead of starting the menu again.
TEST_F(OmenuDosBoxTest, ABatchFileNotWrittenEndsWith17AndTheLoop) {
  NeedTyping();
  if (IsSkipped()) return;
  const fs::path d = MapDrive('D');
  PutFile(d / "OMENU" / "OMENU.EXE", FileBytes(Dir() / "OMENU.EXE"));
  PutFile(d / "OMENU" / "MENU.CFG", Logging);
  installer::Installer().AdvancedDos = true;
  ASSERT_EQ(installer::WriteLauncherBatches("d:\\omenu"), std::nullopt);
  Lines driver = FailingRuns("d:\\omenu");
  driver.insert(driver.begin(),
                {"MOUNT D \"" + d.string() + "\" -t cdrom >NUL", "SET OMENUDUMP=C:\\DUMP"});
  dosbox::XServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  dosbox::TypedDosBox dos(server, Root, Top / "dosbox", driver);
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << run << DosBoxLog();
    fs::remove(Root / "DUMP.SCR");
    if (!dos.Type({"Return"}) && run == 0) FAIL() << "no DOSBox window to type into";
  }
  ASSERT_TRUE(dos.Finish().Finished) << RunsLog();
  EXPECT_EQ(FileBytes(Root / "OUT.TXT").rfind("OMENU: d:\\omenu\\OMENUDOS.BAT: ", 0), 0u)
      << FileBytes(Root / "OUT.TXT");
  EXPECT_EQ(FileBytes(Root / "CODE.TXT"), "17\r\n");
  EXPECT_EQ(RunsLog(), "launcher ended\r\n");
  EXPECT_FALSE(fs::exists(d / "OMENU" / "OMENUDOS.BAT"));
  EXPECT_FALSE(fs::exists(d / "OMENU" / "OMENUDOS.$$$"));
}

// The last row of the screen OMENU.EXE last waited on, as text.
std::string PromptRow(const std::string& cells) {
  std::string row;
  for (std::size_t i = 24 * 160; i + 1 < cells.size(); i += 2) row += cells[i];
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// An item's questions asked on the menu's screen through GOMENU: the offered answer taken, one
// DOS cannot hold refused with the reason and mended, the confirmation given; the SET lines
// reach the commands. Then No at the leaving item's confirmation goes back to the menu, and
// Yes ends the launcher's loop without running its other lines.
TEST_F(OmenuDosBoxTest, AnItemsQuestionsAreAskedAndTheirAnswersSet) {
  NeedTyping();
  if (IsSkipped()) return;
  PutFile(
      Dir() / "MENU.CFG",
      Cfg(Join({Colors,
                {"!SUBMENU;X=30,Y=10,H=25,O=V,F=1,C=2,T= Ask "},
                Item("Connect", 1, 1, "Connects",
                     {"#ask HOST=example.org Host name:", "#ask NOTE Note:",
                      "#confirm Connect now?", "ECHO host=[%HOST%] note=[%NOTE%]>>C:\\RUNS.LOG"}),
                Item("Quit", 1, 2, "Leaves",
                     {"#confirm Leave?", "#leave", "ECHO not run>>C:\\RUNS.LOG"}),
                {"!POP"}})));
  installer::Installer().AdvancedDos = true;
  ASSERT_EQ(installer::WriteLauncherBatches("c:\\omenu"), std::nullopt);
  const Lines driver = {"PATH=Z:\\;c:\\omenu", "SET OMENUDUMP=C:\\DUMP", "CD C:\\",
                        "CALL c:\\omenu\\GOMENU", "ECHO launcher ended>>C:\\RUNS.LOG"};
  dosbox::XServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  dosbox::TypedDosBox dos(server, Root, Top / "dosbox", driver);
  struct Step {
    Lines Keys;
    const char* Row;  // the last row once the keys are taken ("" where the menu's help is)
  };
  const Step steps[] = {
      {{"Return"}, "Host name: example.org"},
      {{"Return"}, "Note:"},
      {{"shift+5", "Return"}, "DOS takes no %, <, >, | or control character: Note: %"},
      {{"BackSpace", "o", "k", "Return"}, "Connect now? [N]"},
      {{"y"}, nullptr},
      {{"Down", "Return"}, "Leave? [N]"},
      {{"n"}, nullptr},
      {{"Return"}, "Leave? [N]"},
      {{"y"}, nullptr},
  };
  ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << DosBoxLog();
  for (const Step& step : steps) {
    fs::remove(Root / "DUMP.SCR");
    if (!dos.Type(step.Keys) && step.Row) FAIL() << "no DOSBox window to type into";
    if (!step.Row) continue;
    ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << step.Keys[0] << DosBoxLog();
    EXPECT_EQ(PromptRow(FileBytes(Root / "DUMP.SCR")), step.Row) << step.Keys[0];
  }
  ASSERT_TRUE(dos.Finish().Finished) << RunsLog();
  EXPECT_EQ(RunsLog(), "host=[example.org] note=[ok]\r\nlauncher ended\r\n");
  EXPECT_FALSE(fs::exists(Dir() / "OMENUDOS.BAT"));
}

INSTANTIATE_TEST_SUITE_P(Menus, OmenuScreenTest, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace dosboxtest
