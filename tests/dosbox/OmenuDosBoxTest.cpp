// OMENU.EXE in DOSBox with real key presses: the screen after a key sequence equals, cell for
// cell, the host omenu's headless screen after the same keys (the engine's RunMenu on the
// same MENU.CFG); GOMENU's whole loop with the installer's launcher; and the failures that
// must stop the loop with 17 and leave no OMENUDOS.BAT.
#include <map>

#include "installer/setup/LauncherFiles.h"
#include "menu/MenuModel.h"
#include "menu/RunMenu.h"
#include "menu/source/MenuSourceReader.h"
#include "tests/dosbox/DosBoxFixture.h"
#include "tests/dosbox/TypedDosBox.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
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

const Lines Colors = {"!COLOR1;FRAME=14", "        HEADER=46", "        BODY=3",
                      "        SELECT=30", "        HILITE=11", "        HELP=14",
                      "        DISABLE=25", "        SHADOW=120", "!ENDCOLOR1;",
                      "!COLOR2;FRAME=31", "        HEADER=30", "        BODY=23",
                      "        SELECT=112", "        HILITE=28", "        HELP=48",
                      "        DISABLE=24", "        SHADOW=8", "!ENDCOLOR2;",
                      "!FRAME1;\xC9\xC8\xBB\xBC\xCD\xBA", "!FRAME2;\xDA\xC0\xBF\xD9\xC4\xB3"};

Lines Item(const std::string& name, int display, int key, const std::string& help,
           const Lines& commands = {"ECHO OFF", "CLS"}) {
  Lines lines = {"!ITEM;NAME=" + name,
                 "      DISPLAY=" + std::to_string(display),
                 "      SELECT=1",
                 "      KEY=" + std::to_string(key),
                 "      HELP=" + help,
                 "!DOS;REM {Enter you DOS commands starting here} "};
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

// The design's worked example.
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

// The cells the host's omenu --dos shows after the keys: its run of the menu on a headless
// console with a mouse (DOSBox has one), as 80 x 25 character and attribute bytes.
std::string HostScreen(const std::string& source, const std::vector<std::string>& keys,
                       bool monochrome) {
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  menu::ResetMenuEngine();
  menu::MenuSource menu;
  std::string error;
  EXPECT_TRUE(menu::ReadMenuSource(source, "MENU.CFG", menu, error)) << error;
  // Both read the file before they take the screen and learn its mode.
  if (monochrome) ui::SetVideoMode(7);
  for (const std::string& key : keys) console.QueueKey(HostKey(key));
  try {
    menu::RunMenu(
        *menu.Menu, [](menu::ItemKey) { return true; }, std::span(&menu::LauncherChoiceLine, 1));
    ADD_FAILURE() << "the keys ended the menu";
  } catch (const ui::ScriptEnded&) {
  }
  std::string cells;
  for (const ui::Cell& cell : ui::ScreenCells()) {
    cells += static_cast<char>(cell.Char);
    cells += static_cast<char>(cell.Attr);
  }
  return cells;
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
    text += "row " + std::to_string(row + 1) + " DOS:  " + show(a) + "\n       host: " + show(b) +
            "\n";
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
  fs::path Dir() { return Root / "OMENU"; }
};

class OmenuScreenTest : public OmenuDosBoxTest, public ::testing::WithParamInterface<ScreenCase> {
};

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
  ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR")) << "OMENU.EXE never waited for a key";
  ASSERT_TRUE(dos.Type(c.Keys));
  ASSERT_TRUE(dosbox::WaitUntilSettled(Root / "DUMP.SCR"));
  const std::string screen = FileBytes(Root / "DUMP.SCR");
  ASSERT_EQ(screen.size(), host.size());
  EXPECT_TRUE(screen == host) << Differences(screen, host);
}

INSTANTIATE_TEST_SUITE_P(Menus, OmenuScreenTest, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace dosboxtest
