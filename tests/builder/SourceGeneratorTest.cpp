// The menu source file: the worked example byte for byte against a fixture written out by
// hand, a table of the rules that shape the text, and the command around the generator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builder/files/SourceCommand.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceWriter.h"
#include "tests/builder/FilesFixture.h"

namespace {

using buildertest::ExampleColors;
using buildertest::ExampleMenu;
using buildertest::FilesTest;

// Checks the menu source text at two levels. The first fixture builds menus in memory, collects
// their styles, writes the text to a scratch file and compares it with stored bytes or looks for
// fragments in it. The second runs the whole command from queued keys and checks the message row
// and the files left behind. Menus are built by calls that act on the menu begun last: CreateMenu
// comes first, a submenu added after an item belongs to that item, and EndSubmenu goes back to the
// level above. Stored fixtures are found beside this source file through __FILE__.
std::string FixtureBytes(const char* name) {
  return dostest::ScratchDrives::FileBytes(std::filesystem::path(__FILE__).parent_path() /
                                           "fixtures" / name);
}

class SourceGenerator : public FilesTest {
 protected:
  // The styles are collected before the writing, because the tables with their numbers stand at
  // the head of the text and the submenu lines refer to them. The result is checked with EXPECT,
  // as Google Test's ASSERT macros cannot be used in a function that returns a value.
  std::string Generate(const menu::Menu& made) {
    const menu::SourceStyles styles = menu::CollectSourceStyles(*made.Root);
    menu::CommandFiles commands;
    EXPECT_EQ(menu::WriteMenuSource(*made.Root, styles, commands, "OUT.$$$"),
              menu::SourceResult::Written);
    return FileBytes("OUT.$$$");
  }
};

// What an item gets when it has no command file. The text is compared byte for byte, so its
// wording and the blank before the first line end must stay as they are.
const std::string DosLines =
    "!DOS;REM {Enter you DOS commands starting here} \r\n     ECHO OFF\r\n     CLS\r\n"
    "!ENDDOS   {Do not add any DOS commands on this line}\r\n";

TEST_F(SourceGenerator, TheWorkedExampleComesOutByteForByte) {
  // The file must be there before Generate runs; without it the item would get the default lines
  // and the comparison would fail.
  PutFile("OMENUDOS.1", "CD \\WP\r\nWP\r\n");
  menu::MenuHandle made = ExampleMenu();
  EXPECT_EQ(Generate(*made), FixtureBytes("WORKED.CFG"));
}

TEST_F(SourceGenerator, TheWorkedExampleReadFromALibraryComesOutTheSame) {
  PutFile("OMENUDOS.1", "CD \\WP\r\nWP\r\n");
  menu::MenuHandle made = ExampleMenu();
  menu::WriteMenu(*made, "EXAMPLE.LIB", "example");
  // Both tests use one fixture, so a setting that shows in the text but is lost on the way through
  // the library is caught here.
  menu::MenuHandle read = menu::ReadMenu("EXAMPLE.LIB", "example", nullptr);
  ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
  EXPECT_EQ(Generate(*read), FixtureBytes("WORKED.CFG"));
}

// One vertical submenu at 1, 2 with help row 25 and the example's colours and double frame,
// with the items given, at the size they need unless `wider` columns more; then what the
// case changes.
struct Case {
  const char* what;
  std::vector<std::pair<std::string, std::string>> items;  // name, help
  // Null leaves the submenu as built. A plain function pointer takes only lambdas that capture
  // nothing, so a change can work on nothing but the submenu it is given.
  void (*change)(menu::Submenu& top);
  std::string expected;  // found in the text
};

// Makes the menu of one case. The size is set only after the items are in, since it is worked out
// from them.
menu::MenuHandle OneSubmenu(const Case& c) {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 25, menu::Orientation::Vertical, builder::FrameStyle(1), ExampleColors,
                   {});
  // Keys and positions count up together from 1, so the first item comes out with DISPLAY=1 and
  // KEY=1.
  menu::ItemKey key = 1;
  std::uint8_t position = 1;
  for (const auto& [name, help] : c.items) menu::AddMenuItem(name, position++, 1, key++, help);
  menu::EndSubmenu();
  menu::Submenu& top = *made->Root;
  // An item named One needs 7 columns and 3 rows. At that size neither !WIDTH nor !HEIGHT is
  // written; one column more gives !WIDTH;8, one row more !HEIGHT;4.
  const menu::Extent needed = menu::NeededExtent(top);
  top.Right = needed.Right;
  top.Bottom = needed.Bottom;
  // The change runs last, so that widening by one is measured from the needed size and is not
  // overwritten by it.
  if (c.change) c.change(top);
  return made;
}

TEST_F(SourceGenerator, RulesOfTheText) {
  // These lengths force the line breaks. A short help text such as Don't stays on its HELP= line,
  // while 60 characters after a 40-character name go to a line of their own, indented by two.
  const std::string name40(40, 'n');
  const std::string help60(60, 'h');
  const std::string name120(120, 'x');
  const Case cases[] = {
      {"no items: the tables, the submenu line and !POP",
       {},
       nullptr,
       "!FRAME1;\xC9\xC8\xBB\xBC\xCD\xBA\r\n!SUBMENU;X=1,Y=2,H=25,O=V,F=1,C=1,T=\r\n!POP\r\n"},
      {"a title with an apostrophe is quoted",
       {},
       [](menu::Submenu& top) { top.Header.Assign("Bob's"); },
       ",T=Bob''s\r\n"},
      {"explode alone gives the mode lines, noise always FALSE",
       {},
       [](menu::Submenu& top) {
         // Explode is enough to bring out all three mode lines, SHADOW=FALSE among them; in the
         // cases that leave the window alone the text goes straight on after T=.
         top.Window.Explode = true;
         // Set to true so that a writer copying this field into the text would fail the case.
         top.Window.Noise = true;
       },
       "T=\r\n!MODE;EXPLODE=TRUE\r\n      SHADOW=FALSE\r\n      NOISE=FALSE\r\n!POP"},
      {"at the size the items need: no !WIDTH, no !HEIGHT",
       {{"One", "first"}},
       nullptr,
       "T=\r\n!ITEM;NAME=One\r\n"},
      {"one column more gives !WIDTH with the new width",
       {{"One", "first"}},
       [](menu::Submenu& top) { ++top.Right; },
       "T=\r\n!WIDTH;8\r\n!ITEM;"},
      {"one row more gives !HEIGHT",
       {{"One", "first"}},
       [](menu::Submenu& top) { ++top.Bottom; },
       "T=\r\n!HEIGHT;4\r\n!ITEM;"},
      {"a 120-character name wraps before it, and DISPLAY= wraps after an empty break",
       {{name120, "h"}},
       nullptr,
       "!ITEM;NAME=\r\n  " + name120 + "\r\n\r\n        DISPLAY=1\r\n"},
      {"a 60-character help line moves on after a 40-character name",
       {{name40, help60}},
       nullptr,
       "      KEY=1\r\n      HELP=\r\n  " + help60 + "\r\n!DOS;"},
      {"item texts are quoted; a missing command file gives the default lines",
       {{"It's", "Don't"}},
       nullptr,
       "!ITEM;NAME=It''s\r\n      DISPLAY=1\r\n      SELECT=1\r\n      KEY=1\r\n"
       "      HELP=Don''t\r\n" +
           DosLines + "!POP\r\n"},
  };
  for (const Case& c : cases) {
    menu::MenuHandle made = OneSubmenu(c);
    const std::string text = Generate(*made);
    // Only a fragment is looked for, so on failure the whole text is printed beside the name of
    // the case.
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << "\n" << text;
  }
}

TEST_F(SourceGenerator, StylesAreNumberedInTheOrderTheWalkMeetsThem) {
  // The first value is the frame colour, so this set shows as FRAME=1 and the example's as
  // FRAME=14.
  constexpr menu::MenuColors Other = {1, 2, 3, 4, 5, 6, 7, 8};
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 0, menu::Orientation::Horizontal, builder::FrameStyle(3), Other, {});
  menu::AddMenuItem("A", 2, 1, 1, {});
  menu::AddSubmenu(2, 4, 0, menu::Orientation::Vertical, builder::FrameStyle(2), ExampleColors, {});
  menu::AddMenuItem("A1", 1, 1, 3, {});
  // The third level goes back to the root's frame and colours. It must reuse number 1 for both and
  // not open a third entry.
  menu::AddSubmenu(8, 5, 0, menu::Orientation::Vertical, builder::FrameStyle(3), Other, {});
  menu::AddMenuItem("A11", 1, 1, 4, {});
  // Two calls close A11's submenu and then A1's, so that B lands in the root.
  menu::EndSubmenu();
  menu::EndSubmenu();
  menu::AddMenuItem("B", 5, 1, 2, {});
  menu::AddSubmenu(5, 4, 0, menu::Orientation::Vertical, builder::FrameStyle(2), ExampleColors, {});
  menu::AddMenuItem("B1", 1, 1, 5, {});
  menu::EndSubmenu();
  menu::EndSubmenu();
  const std::string text = Generate(*made);
  // The line end is part of the 21 characters compared; FRAME=14 would otherwise pass for FRAME=1.
  EXPECT_EQ(text.substr(0, 21), "!COLOR1;FRAME=1\r\n    ");
  EXPECT_NE(text.find("!ENDCOLOR1;\r\n!COLOR2;FRAME=14\r\n"), std::string::npos);
  // Four submenus share two sets of colours, so the numbering must stop at 2.
  EXPECT_EQ(text.find("!COLOR3"), std::string::npos);
  // Frame numbers are the file's own: FrameStyle(3) is met first and becomes !FRAME1,
  // FrameStyle(2) becomes !FRAME2. The frame tables follow the colour tables and come before the
  // first submenu.
  EXPECT_NE(text.find("!ENDCOLOR2;\r\n!FRAME1;NoFrame\r\n!FRAME2;\xDA\xC0\xBF\xD9\xC4\xB3\r\n"
                      "!SUBMENU;X=1,Y=2,H=0,O=H,F=1,C=1,T=\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("!SUBMENU;X=2,Y=4,H=0,O=V,F=2,C=2,T="), std::string::npos);
  EXPECT_NE(text.find("!SUBMENU;X=8,Y=5,H=0,O=V,F=1,C=1,T="), std::string::npos);
  EXPECT_NE(text.find("!SUBMENU;X=5,Y=4,H=0,O=V,F=2,C=2,T="), std::string::npos);
  // Children nest: A11's section closes before A1's, and B follows A's.
  EXPECT_LT(text.find("NAME=A11"), text.find("NAME=B\r"));
  // Each of the two levels closed below A writes its own !POP before the next item of the root.
  EXPECT_NE(text.find("!POP\r\n!POP\r\n!ITEM;NAME=B\r\n"), std::string::npos);
}

TEST_F(SourceGenerator, CommandFilesAreCopiedWithTheirCuts) {
  // A DOS extension holds three characters, so the number 1234 is cut to its first three.
  PutFile("OMENUDOS.123", "ECHO 123\r\n");
  // An empty file is not the same as a missing one: it gives a single blank line and not the
  // default commands.
  PutFile("OMENUDOS.7", "");
  // One character over the limit of 80, then text behind the end mark that must not appear. The
  // escape ends before the H, which is no hex digit; a letter from A to F there would be read as
  // part of it.
  PutFile("OMENUDOS.8", std::string(81, 'c') + "\r\nSECOND\r\n\x1AHIDDEN\r\n");
  // The minus sign counts as part of the extension. The line ends in a bare line feed here and
  // must come out with CR and LF.
  PutFile("OMENUDOS.-5", "NEGATIVE\n");
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 0, menu::Orientation::Vertical, builder::FrameStyle(1), ExampleColors, {});
  menu::AddMenuItem("K", 1, 1, 1234, {});
  menu::AddMenuItem("E", 2, 1, 7, {});
  menu::AddMenuItem("L", 3, 1, 8, {});
  menu::AddMenuItem("N", 4, 1, -5, {});
  menu::EndSubmenu();
  const std::string text = Generate(*made);
  const std::string start = "!DOS;REM {Enter you DOS commands starting here} \r\n";
  const std::string end = "!ENDDOS   {Do not add any DOS commands on this line}\r\n";
  // Starting the fragment at KEY= ties the commands to their item, so a file copied under the
  // wrong item is noticed.
  EXPECT_NE(text.find("KEY=1234\r\n      HELP=\r\n" + start + "     ECHO 123\r\n" + end),
            std::string::npos)
      << "key 1234 takes OMENUDOS.123";
  EXPECT_NE(text.find("KEY=7\r\n      HELP=\r\n" + start + "     \r\n" + end), std::string::npos)
      << "an empty file gives one line of five blanks";
  EXPECT_NE(text.find(start + "     " + std::string(80, 'c') + "\r\n     SECOND\r\n" + end),
            std::string::npos)
      << "lines cut to 80; Ctrl-Z ends the text";
  EXPECT_NE(text.find("KEY=-5\r\n      HELP=\r\n" + start + "     NEGATIVE\r\n" + end),
            std::string::npos);
}

// The command around the generator: its prompt, the temporary file and the replacement.
class GenerateSource : public FilesTest {
 protected:
  // The example is the current menu at the start; the tests of the limits put their own in its
  // place.
  GenerateSource() { UseAsCurrentMenu(ExampleMenu()); }
};

TEST_F(GenerateSource, WritesThroughTheTemporaryFileAndKeepsTheOldOne) {
  PutFile("MENU.CFG", "old");
  builder::Builder().LibraryName.Assign("MENU.LIB");  // as after Read lib: MENU.CFG offered
  // Enter alone accepts the offer, so this run also depends on MENU.CFG being derived from the
  // library's name.
  console_.QueueKey(ui::KeyEnter);                    // take the offer
  console_.QueueKey(ui::KeyEsc);                      // the success message
  builder::GenerateSource();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(FileBytes("MENU.BAK"), "old");
  EXPECT_EQ(FileBytes("MENU.CFG").substr(0, 16), "!COLOR1;FRAME=14");
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_EQ(builder::Builder().LastFileName.View(), "MENU.CFG");
}

// A write that fails, a command file that is there but cannot be read (which would have become
// "no commands"), or a new file that cannot take the name: the old file stands, no temporary
// file stays and no success is reported.
TEST_F(GenerateSource, AFailureLeavesTheOldFileAndNoTemporaryOne) {
  // Each case fails the first call of its kind at a different stage: writing the temporary file,
  // reading an item's commands, and giving the new file its name.
  const struct {
    ui::DosCall call;
    const char* message;
  } cases[] = {
      {ui::DosCall::Write, "Unable to write output file menu.$$$. Press <Esc> to c"},
      {ui::DosCall::Read, "Unable to read command file OMENUDOS.1. Press <Esc> to"},
      {ui::DosCall::Rename, "Unable to rename new \"menu.$$$\" to \"menu.CFG\" Pres"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Both files are laid out again for each case, so no case depends on what the one before left.
    PutFile("MENU.CFG", "old");
    PutFile("OMENUDOS.1", "CD \\WP\r\n");
    // Once to see the message, once to the end.
    for (const bool toTheEnd : {false, true}) {
      console_.QueueKey(ui::CtrlKey('Y'));  // the name offered the time before cleared
      console_.QueueText("menu");
      console_.QueueKey(ui::KeyEnter);
      if (toTheEnd) console_.QueueKey(ui::KeyEsc);
      ui::DosFailCall(c.call, 1, ui::DosError::ReadFault);
      if (toTheEnd) {
        builder::GenerateSource();
      } else {
        EXPECT_THROW(builder::GenerateSource(), ui::ScriptEnded);
        EXPECT_EQ(Row(25, 1, static_cast<int>(std::strlen(c.message))), c.message);
        // The exception broke the command off at its message, and a temporary file may still be
        // there. It is removed so that the second pass is judged by its own files alone.
        std::filesystem::remove(Root / "MENU.$$$");
      }
      ui::DosClearFaults();
    }
    EXPECT_EQ(console_.EventsLeft(), 0u);
    EXPECT_EQ(FileBytes("MENU.CFG"), "old");
    // The name was typed in small letters, so both spellings are looked for.
    EXPECT_FALSE(Exists("menu.$$$"));
    EXPECT_FALSE(Exists("MENU.$$$"));
    // In the rename case the old file may already have been set aside as the backup; it must be
    // back under its name with no second copy left.
    EXPECT_FALSE(Exists("MENU.BAK"));
    // The messages show the name as typed, but it is remembered in capitals, and that holds even
    // when the command fails.
    EXPECT_EQ(builder::Builder().LastFileName.View(), "MENU.CFG");
  }
}

TEST_F(GenerateSource, MoreFramesThanTheFileCanNumberWriteNothing) {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 0, menu::Orientation::Vertical, builder::FrameStyle(1), ExampleColors, {});
  for (std::uint8_t i = 1; i <= 10; ++i) {
    menu::AddMenuItem("I", i, 1, i, {});
    // The six characters are all i, so the ten frames differ from one another and from the top's.
    // With the top's that makes 11, one more than can be numbered.
    const menu::FrameChars frame = {i, i, i, i, i, i};  // ten more frames, read from a library
    menu::AddSubmenu(5, 3, 0, menu::Orientation::Vertical, frame, ExampleColors, {});
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  UseAsCurrentMenu(std::move(made));
  console_.QueueText("MENU");
  console_.QueueKey(ui::KeyEnter);
  EXPECT_THROW(builder::GenerateSource(), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 51), "More than 10 frame styles: no source file written. ");
  // Not even the temporary file is there while the message stands.
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_FALSE(Exists("MENU.CFG"));
}

TEST_F(GenerateSource, MoreColourSetsThanTheFileCanNumberWriteNothing) {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 0, menu::Orientation::Vertical, builder::FrameStyle(1), ExampleColors, {});
  for (std::uint8_t i = 1; i <= 40; ++i) {
    menu::AddMenuItem("I", i, 1, i, {});
    menu::MenuColors colors = ExampleColors;
    // A different shadow colour is enough to make a new set. With the top's there are 41, one over
    // the limit, while only two frames are used and the frame limit stays out of play.
    colors.ShadowColor = i;  // 40 more sets besides the top's
    menu::AddSubmenu(5, 3, 0, menu::Orientation::Vertical, builder::FrameStyle(2), colors, {});
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  UseAsCurrentMenu(std::move(made));
  // With an earlier source file in place, the refusal must also leave that one as it was.
  PutFile("MENU.CFG", "old");
  console_.QueueText("MENU");
  console_.QueueKey(ui::KeyEnter);
  EXPECT_THROW(builder::GenerateSource(), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 50), "More than 40 colour sets: no source file written. ");
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_EQ(FileBytes("MENU.CFG"), "old");
}

}  // namespace
