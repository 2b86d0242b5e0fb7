// omenu's questions, print forms, quick menus, kiosk, idle time and log in tmux at 80 x 25,
// on a hand-written menu: answers reach the commands as variables only, Esc and No cancel,
// --dos leaves SET lines, and a kiosk cannot be left but by its #leave item.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ScratchDrive.h"
#include "e2e/TerminalGivenBack.h"
#include "e2e/TmuxSession.h"

#if defined(ORLAN_OMENU_PATH)

namespace {

using namespace std::chrono_literals;

constexpr const char* Menu = R"(!COLOR1;FRAME=14
        HEADER=46
        BODY=3
        SELECT=30
        HILITE=11
        HELP=14
        DISABLE=25
        SHADOW=120
!ENDCOLOR1;
!FRAME1;++++-|
!SUBMENU;X=1,Y=2,H=0,O=V,F=1,C=1,T=
!ITEM;NAME=Connect
      DISPLAY=1
      SELECT=1
      KEY=1
      HELP=
!DOS;REM
     #ask HOST=example.org Host name:
     #ask NOTE Note:
     printf '%s' "$HOST" > host.txt
     printf '%s' "$NOTE" > note.txt
!ENDDOS
!ITEM;NAME=Reboot
      DISPLAY=2
      SELECT=1
      KEY=2
      HELP=
!DOS;REM
     #confirm Really reboot?
     touch rebooted.txt
!ENDDOS
!ITEM;NAME=Environment
      DISPLAY=3
      SELECT=1
      KEY=3
      HELP=
!DOS;REM
     printf '%s|%s' "${SHELL##*/}" "$LESSSECURE" > env.txt
     $SHELL -c 'touch shelled.txt'
!ENDDOS
!ITEM;NAME=Leave
      DISPLAY=4
      SELECT=1
      KEY=4
      HELP=
!DOS;REM
     #leave
     echo left > left.txt
!ENDDOS
!ITEM;NAME=Files
      DISPLAY=5
      SELECT=1
      KEY=5
      HELP=
!DOS;REM
!ENDDOS
!SUBMENU;X=14,Y=7,H=0,O=V,F=1,C=1,T=
!ITEM;NAME=Back up home
      DISPLAY=1
      SELECT=1
      KEY=6
      HELP=
!DOS;REM
     echo backed > backup.txt
!ENDDOS
!POP
!ITEM;NAME=Wait
      DISPLAY=6
      SELECT=1
      KEY=7
      HELP=
!DOS;REM
     sleep 30
!ENDDOS
!ITEM;NAME=Broken
      DISPLAY=7
      SELECT=1
      KEY=8
      HELP=
!DOS;REM
     #ask 2HOST Host name:
     touch broken.txt
!ENDDOS
!POP
)";

class RuntimeFeaturesE2e : public ::testing::Test {
 protected:
  void SetUp() override { drive_.Put("MENU.CFG", Menu); }

  // omenu with `arguments` on the menu, run from the scratch folder; `before` wraps it
  // ("key=$(" ... ")") and the status and terminal modes follow.
  void Start(const std::string& arguments, const std::string& wrap = "") {
    e2e::SessionOptions options;
    const std::string program = std::string(ORLAN_OMENU_PATH) + " " + arguments;
    options.Command = "cd '" + drive_.Dir.string() + "' && " +
                      (wrap.empty() ? e2e::ThenStty(program)
                                    : "out=$(" + program + "); echo \"STATUS=$? OUT=[$out]\"; " +
                                          "stty -a; echo STTY-DONE; exec sleep 60");
    session_ = std::make_unique<e2e::TmuxSession>(options);
    ASSERT_TRUE(session_->Started());
    ASSERT_TRUE(session_->WaitForText(wrap.empty() ? "Connect" : wrap)) << session_->Text();
    ASSERT_TRUE(session_->WaitUntilSettled());
  }
  void Keys(std::initializer_list<std::string_view> names) {
    session_->SendKeys(names);
    session_->WaitUntilSettled();
  }
  void Text(std::string_view text) {
    session_->SendText(text);
    session_->WaitUntilSettled();
  }
  bool Running() { return session_->Text().find("STATUS=") == std::string::npos; }
  std::string LastRow() { return session_->Row(25); }

  e2e::ScratchDrive drive_;
  std::unique_ptr<e2e::TmuxSession> session_;
};

// The answers are the commands' variables: nothing in them runs, quotes and a line end stay
// as typed. The question is asked on the menu's screen, with the editor's keys under F1.
TEST_F(RuntimeFeaturesE2e, AnswersArriveAsVariablesAndNothingInThemRuns) {
  Start("");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Host name: example.org")) << session_->Text();
  EXPECT_NE(session_->Row(3).find("Connect"), std::string::npos) << "the menu stays drawn";
  Keys({"F1"});
  EXPECT_TRUE(session_->WaitForText("Keys: the answer")) << session_->Text();
  EXPECT_NE(session_->Text().find("cancels the item"), std::string::npos) << session_->Text();
  Keys({"Escape"});
  ASSERT_TRUE(session_->WaitFor([&] { return LastRow().find("Host name:") == 0; }));
  Keys({"C-y"});
  Text("$(touch x); `touch y` 'q\" end");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Note:")) << session_->Text();
  Text("one");
  Keys({"C-p", "C-j"});
  Text("two");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu")) << session_->Text();
  EXPECT_EQ(drive_.Bytes("host.txt"), "$(touch x); `touch y` 'q\" end");
  EXPECT_EQ(drive_.Bytes("note.txt"), "one\ntwo");
  EXPECT_FALSE(drive_.Exists("x"));
  EXPECT_FALSE(drive_.Exists("y"));
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Connect"));
  Keys({"Escape"});
  e2e::ExpectTerminalGivenBack(*session_);
  EXPECT_EQ(e2e::ReportedStatus(*session_), 0);
}

TEST_F(RuntimeFeaturesE2e, EscAtAQuestionAndNoAtAConfirmationRunNothing) {
  Start("");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Host name:"));
  Keys({"Escape"});
  ASSERT_TRUE(session_->WaitFor([&] { return LastRow().find("Host name:") == std::string::npos; }));
  for (std::string_view no : {"n", "Enter", "Escape"}) {
    Keys({"Down", "Enter"});
    ASSERT_TRUE(session_->WaitForText("Really reboot? [N]")) << session_->Text();
    Keys({no});
    ASSERT_TRUE(session_->WaitFor([&] { return LastRow().find("Really") == std::string::npos; }));
    Keys({"Up"});
  }
  EXPECT_EQ(session_->Text().find("Press any key"), std::string::npos);
  Keys({"Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Really reboot? [N]"));
  Keys({"y"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu")) << session_->Text();
  EXPECT_TRUE(drive_.Exists("rebooted.txt"));
  EXPECT_FALSE(drive_.Exists("host.txt"));
}

// A prompt longer than the row leaves is cut: the answer's field, and a confirmation's
// default, stay on the row.
TEST_F(RuntimeFeaturesE2e, ALongPromptIsCutForTheAnswer) {
  std::string menu = Menu;
  const std::string prompt(100, 'p');
  menu.replace(menu.find("Host name:"), 10, prompt);
  menu.replace(menu.find("Really reboot?"), 14, prompt);
  drive_.Put("MENU.CFG", menu);
  Start("");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText(std::string(67, 'p') + " ")) << session_->Text();
  Text("abc");
  EXPECT_EQ(LastRow().substr(0, 72), std::string(67, 'p') + " abc ") << LastRow();
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Note:"));
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu"));
  EXPECT_EQ(drive_.Bytes("host.txt"), "abc");
  Keys({"Enter"});
  Keys({"Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("[N]")) << session_->Text();
  EXPECT_EQ(LastRow(), std::string(74, 'p') + " [N] " + " ") << LastRow();
}

// A question line that cannot be read is said on the last row, its reason and the key to go
// on whole, and the item runs nothing.
TEST_F(RuntimeFeaturesE2e, AQuestionLineThatCannotBeReadIsSaidWhole) {
  Start("");
  Keys({"End", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Question line:")) << session_->Text();
  EXPECT_EQ(LastRow().find("Question line: #ask NAME: letters, digits and _, not a digit first. "
                           "Press a key"),
            0u)
      << LastRow();
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor([&] { return LastRow().find("Question") == std::string::npos; }));
  EXPECT_TRUE(Running());
  EXPECT_FALSE(drive_.Exists("broken.txt"));
}

// --dos: the answers as SET lines before the commands, the question lines left out; an answer
// DOS would take as its own is asked for again; #leave ends the launcher's loop.
TEST_F(RuntimeFeaturesE2e, DosPutsSetLinesBeforeTheCommands) {
  Start("--dos");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Host name: example.org"));
  Keys({"C-y"});
  Text("50%|x");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("DOS takes no %, <, >, | or control character: Host name:"))
      << session_->Text();
  EXPECT_NE(LastRow().find("50%|x"), std::string::npos) << "the answer is offered again to mend";
  Keys({"C-y"});
  Text("web1");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Note:"));
  Text("a \"b\" & c");
  Keys({"Enter"});
  EXPECT_EQ(e2e::ReportedStatus(*session_), 0);
  EXPECT_EQ(drive_.Bytes("OMENUDOS.BAT"),
            "SET HOST=web1\r\nSET NOTE=a \"b\" & c\r\nprintf '%s' \"$HOST\" > host.txt\r\n"
            "printf '%s' \"$NOTE\" > note.txt\r\n");

  std::filesystem::remove(drive_.Dir / "OMENUDOS.BAT");
  Start("--dos");
  Keys({"Down", "Down", "Down", "Enter"});
  EXPECT_EQ(e2e::ReportedStatus(*session_), 16);
  EXPECT_FALSE(drive_.Exists("OMENUDOS.BAT"));
}

// --choose asks nothing and prints the item as asked: key, name or path.
TEST_F(RuntimeFeaturesE2e, ChooseAsksNothingAndPrintsEachForm) {
  Start("--choose", "Connect");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("STATUS=0 OUT=[1]")) << session_->Text();
  const std::pair<const char*, const char*> forms[] = {{"", "[6]"},
                                                       {"--print key", "[6]"},
                                                       {"--print name", "[Back up home]"},
                                                       {"--print path", "[Files/Back up home]"}};
  for (const auto& [option, printed] : forms) {
    SCOPED_TRACE(option);
    Start(std::string("--choose ") + option, "Connect");
    Keys({"f"});
    ASSERT_TRUE(session_->WaitForText("Back up home"));
    Keys({"Enter"});
    ASSERT_TRUE(session_->WaitForText(std::string("STATUS=0 OUT=") + printed)) << session_->Text();
  }
}

// A quick menu: one centred box in the builder's default look, the pick characters the
// builder gives, the place or the text printed.
TEST_F(RuntimeFeaturesE2e, AQuickMenuFromTheCommandLine) {
  Start("--choose --items Red 'Green tea' ' Blue' --title Colour", "Green tea");
  // The widest text is 9 wide, so the box is 13: columns 34 to 46, rows 11 to 15.
  const std::vector<std::string> rows = session_->Rows();
  const std::string left(33, ' '), right(34, ' ');
  EXPECT_EQ(rows[10], left + "╔══Colour═══╗" + right);
  EXPECT_EQ(rows[11], left + "║ Red       ║" + right);
  EXPECT_EQ(rows[12], left + "║ Green tea ║" + right);
  EXPECT_EQ(rows[13], left + "║  Blue     ║" + right);
  EXPECT_EQ(rows[14], left + "╚═══════════╝" + right);
  // The pick characters stand out: G of Green tea, B (not the blank) of Blue.
  EXPECT_NE(session_->CellAt(36, 13).Style, session_->CellAt(37, 13).Style);
  EXPECT_EQ(session_->CellAt(36, 14).Style, session_->CellAt(38, 14).Style);
  EXPECT_NE(session_->CellAt(37, 14).Style, session_->CellAt(38, 14).Style);
  Keys({"b"});
  ASSERT_TRUE(session_->WaitForText("STATUS=0 OUT=[3]")) << session_->Text();

  Start("--choose --print name --items Red 'Green tea' --title Colour", "Green tea");
  Keys({"g"});
  ASSERT_TRUE(session_->WaitForText("STATUS=0 OUT=[Green tea]")) << session_->Text();
}

// A kiosk: Esc, Ctrl-C, Ctrl-Z and Ctrl-\ at the menu (or at the notice of a terminal too
// small for it) leave nothing; its commands find no shell in SHELL and a pager kept from its
// own; only the #leave item ends it.
TEST_F(RuntimeFeaturesE2e, AKioskIsLeftOnlyByItsLeaveItem) {
  Start("--kiosk");
  Keys({"Escape", "C-c", "C-z", "C-\\", "Escape"});
  EXPECT_TRUE(Running());
  EXPECT_NE(session_->Text().find("Connect"), std::string::npos) << session_->Text();
  // Nor at the notice of a terminal too small for the menu.
  session_->Resize(40, 8);
  ASSERT_TRUE(session_->WaitForText("needs a terminal of at least")) << session_->Text();
  EXPECT_EQ(session_->Text().find("Esc leaves"), std::string::npos) << session_->Text();
  Keys({"Escape", "C-c"});
  session_->Resize(80, 25);
  ASSERT_TRUE(session_->WaitForText("Connect")) << session_->Text();
  EXPECT_TRUE(Running());
  Keys({"F1"});
  ASSERT_TRUE(
      session_->WaitForText("Esc                 close the submenu; at the top, nothing: "
                            "the menu stays"))
      << session_->Text();
  EXPECT_EQ(session_->Text().find("leave the menu"), std::string::npos) << session_->Text();
  Keys({"Escape"});
  // Ctrl-Z is one of the menu's Down keys.
  Keys({"Home", "Down", "Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu")) << session_->Text();
  EXPECT_EQ(drive_.Bytes("env.txt"), "omenu-noshell|1");
  EXPECT_FALSE(drive_.Exists("shelled.txt"));
  EXPECT_NE(session_->Text().find("This menu offers no shell."), std::string::npos);
  Keys({"Enter"});
  Keys({"Home", "Down", "Down", "Down", "Enter"});
  EXPECT_EQ(e2e::ReportedStatus(*session_), 0);
  EXPECT_EQ(drive_.Bytes("left.txt"), "left\n");

  // Started from a shell with job control, Ctrl-Z during a command stops nothing, neither
  // the command nor the menu: the shell never gets the terminal back.
  e2e::SessionOptions options;
  options.Command = "PS1='$ ' exec bash --norc --noprofile -i";
  options.WorkingDirectory = drive_.Dir.string();
  session_ = std::make_unique<e2e::TmuxSession>(options);
  ASSERT_TRUE(session_->WaitForText("$ ")) << session_->Text();
  session_->SendText(std::string(ORLAN_OMENU_PATH) + " --kiosk");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Connect")) << session_->Text();
  Keys({"w"});
  ASSERT_TRUE(session_->WaitFor([&] { return session_->Format("#{alternate_on}") == "0"; }));
  // Nothing reads the terminal while the command sleeps: the keys are sent, not settled.
  session_->SendKeys({"C-z"});
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(session_->Text().find("Stopped"), std::string::npos) << session_->Text();
  session_->SendKeys({"C-c"});
  ASSERT_TRUE(session_->WaitForText("Exit status 130. Press any key to return to the menu"))
      << session_->Text();
}

// After the idle time the menu is at its top, every pull-down closed; in a kiosk a half-typed
// answer goes too, and the pause after a command.
TEST_F(RuntimeFeaturesE2e, AfterTheIdleTimeTheMenuIsAtItsTop) {
  Start("--kiosk --idle 1");
  Keys({"f"});
  ASSERT_TRUE(session_->WaitForText("Back up home"));
  ASSERT_TRUE(session_->WaitFor(
      [&] { return session_->Text().find("Back up home") == std::string::npos; }, 5s))
      << session_->Text();
  const auto current = session_->CellAt(3, 3).Style;
  EXPECT_NE(current, session_->CellAt(3, 7).Style) << "Connect is current again";
  // The pause after an item's commands ends too: the next user finds the menu at its top.
  Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu")) << session_->Text();
  ASSERT_TRUE(session_->WaitFor(
      [&] { return session_->Text().find("Press any key") == std::string::npos; }, 5s))
      << session_->Text();
  ASSERT_TRUE(session_->WaitForText("Connect")) << session_->Text();
  EXPECT_EQ(session_->CellAt(3, 3).Style, current) << "Connect is current";
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Host name:"));
  Text("half");
  ASSERT_TRUE(
      session_->WaitFor([&] { return LastRow().find("Host name:") == std::string::npos; }, 5s));
  EXPECT_FALSE(drive_.Exists("host.txt"));
  EXPECT_TRUE(Running());

  // Without a kiosk a question waits; after an item has run, the idle time still only goes
  // back to the top, it never leaves.
  Start("--idle 1");
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Host name:"));
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(LastRow().find("Host name: example.org"), 0u) << session_->Text();
  Keys({"Escape", "Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Really reboot?"));
  Keys({"y"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu"));
  Keys({"Enter"});
  ASSERT_TRUE(session_->WaitForText("Connect"));
  std::this_thread::sleep_for(2500ms);
  EXPECT_TRUE(Running()) << session_->Text();
  EXPECT_NE(session_->Text().find("Connect"), std::string::npos) << session_->Text();

  // The idle time closes the keys' window over a pull-down, and the pull-down with it.
  Keys({"f"});
  Keys({"F1"});
  ASSERT_TRUE(session_->WaitForText("Keys: the menu"));
  ASSERT_TRUE(session_->WaitFor(
      [&] {
        const std::string text = session_->Text();
        return text.find("Keys: the menu") == std::string::npos &&
               text.find("Back up home") == std::string::npos;
      },
      5s))
      << session_->Text();
}

// A line for each item chosen; a log that cannot be written is said once and the menu goes on.
TEST_F(RuntimeFeaturesE2e, TheLogHasALineForEachChoice) {
  Start("--log log.txt");
  Keys({"Down", "Enter"});
  ASSERT_TRUE(session_->WaitForText("Really reboot?"));
  Keys({"y"});
  ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu"));
  Keys({"Enter"});
  Keys({"Down", "Down", "Enter"});
  EXPECT_EQ(e2e::ReportedStatus(*session_), 0);
  std::istringstream lines(drive_.Bytes("log.txt"));
  std::vector<std::vector<std::string>> fields;
  for (std::string line; std::getline(lines, line);) {
    fields.emplace_back();
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.back().push_back(field);
  }
  ASSERT_EQ(fields.size(), 2u) << drive_.Bytes("log.txt");
  for (const auto& line : fields) {
    ASSERT_EQ(line.size(), 7u);
    EXPECT_EQ(line[0].size(), 20u) << line[0];  // 2027-01-03T05:40:00Z
    EXPECT_FALSE(line[1].empty());
    EXPECT_EQ(line[2].rfind("/dev/", 0), 0u) << line[2];
  }
  EXPECT_EQ(std::vector<std::string>(fields[0].begin() + 3, fields[0].end()),
            (std::vector<std::string>{"2", "Reboot", "0", "0"}));
  EXPECT_EQ(std::vector<std::string>(fields[1].begin() + 3, fields[1].end() - 1),
            (std::vector<std::string>{"4", "Leave", "0"}));

  std::filesystem::create_directory(drive_.Dir / "dir");
  Start("--log dir");
  for (int time = 0; time < 2; ++time) {
    Keys({"Down", "Enter"});
    ASSERT_TRUE(session_->WaitForText("Really reboot?"));
    Keys({"y"});
    ASSERT_TRUE(session_->WaitForText("Press any key to return to the menu"));
    // The terminal's own screen keeps what the commands left, the first pause's line too.
    const std::string text = session_->Text();
    const std::string message = "The log dir cannot be written: Is a directory.";
    const std::size_t first = text.find(message);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(message, first + 1), std::string::npos) << text;
    Keys({"Enter"});
    Keys({"Up"});
  }
  EXPECT_TRUE(Running());
}

}  // namespace

#endif
