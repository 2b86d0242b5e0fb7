// The menu source file read back: the worked example and its hand-edited forms, a table of
// files refused with their messages, running out of memory, and the round trip over many
// generated menus (the file's bytes, and what the file carries of a menu).
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "menu/MenuConstruction.h"
#include "menu/MenuTree.h"
#include "menu/SubmenuGeometry.h"
#include "menu/SubmenuWalk.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "tests/menu/MenuFixture.h"
#include "tests/menu/WorkedExample.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"
#include "ui/widgets/memo/MemoDocument.h"

namespace {

using menutest::MenuTest;
using menutest::WorkedExample;

// The search goes on behind the inserted text, so a replacement that holds the searched text
// itself, as "!POP\r\n" to "!POP\r\n\r\n  \r\n" does, is not replaced again without end. The
// searched text must not be empty, since that is found at every place. A text without a match
// comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Reads the text, expecting success, and generates it again.
std::string ReadAndWrite(const std::string& text) {
  menu::MenuSource source;
  std::string error;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so can't
  // stand in a function that returns a string. After a failed read the function goes on, and its
  // caller's comparison reports as well.
  EXPECT_TRUE(menu::ReadMenuSource(text, "MENU.CFG", source, error)) << error;
  std::string again;
  EXPECT_TRUE(menu::MenuSourceText(source, again));
  return again;
}

// An item's command lines as texts; none for a key without a !DOS block.
std::optional<std::vector<std::string>> LinesOf(const menu::SourceCommands& commands,
                                                menu::ItemKey key) {
  // Find tells a key with no entry from a key with an empty list of lines; both cases are passed
  // on. The lines are copied into strings, so the result can be compared and kept apart from the
  // commands.
  const std::optional<menu::CommandLines> found = commands.Find(key);
  if (!found) return std::nullopt;
  return std::vector<std::string>(found->begin(), found->end());
}

// Adds nothing to MenuTest; it only gives the tests here a suite name of their own.
class MenuSourceTest : public MenuTest {};

TEST_F(MenuSourceTest, TheWorkedExampleIsReadAsItWasDesigned) {
  menu::MenuSource source;
  std::string error;
  ASSERT_TRUE(menu::ReadMenuSource(WorkedExample(), "MENU.CFG", source, error)) << error;
  const menu::Submenu& top = *source.Menu->Root;
  EXPECT_EQ(top.Orientation, menu::Orientation::Horizontal);
  // The corners and the help row are compared as one vector, so a failure prints all five numbers
  // together instead of stopping at the first that differs.
  EXPECT_EQ((std::vector<int>{top.Left, top.Top, top.Right, top.Bottom, top.HelpRow}),
            (std::vector<int>{1, 2, 14, 4, 25}));
  EXPECT_EQ(top.Frame, ui::DoubleFrameChars);
  EXPECT_EQ(top.Colors, (menu::MenuColors{14, 46, 3, 30, 11, 14, 25, 120}));
  const menu::MenuItem& file = *top.FirstItem;
  EXPECT_EQ(file.Name.View(), "File");
  EXPECT_EQ(file.Help.View(), "File commands");
  EXPECT_EQ(file.Position, 2);
  EXPECT_EQ(file.Next->Key, 2);
  const menu::Submenu& child = *file.Child;
  EXPECT_EQ((std::vector<int>{child.Left, child.Top, child.Right, child.Bottom}),
            (std::vector<int>{2, 4, 20, 6}));
  EXPECT_TRUE(child.Window.Shadow);
  EXPECT_FALSE(child.Window.Explode);
  EXPECT_EQ(child.FirstItem->Name.View(), "Edit");
  EXPECT_EQ(LinesOf(source.Commands, 1), (std::vector<std::string>{"CD \\WP", "WP"}));
  EXPECT_EQ(LinesOf(source.Commands, 3), (std::vector<std::string>{"ECHO OFF", "CLS"}));
  // Both keys have lines in the file, but key 3 has just ECHO OFF and CLS, which count as no
  // commands of its own.
  EXPECT_TRUE(menu::HasOwnCommands(*source.Commands.Find(1)));
  EXPECT_FALSE(menu::HasOwnCommands(*source.Commands.Find(3)));
}

TEST_F(MenuSourceTest, HandEditedFormsOfTheExampleGiveTheSameMenu) {
  // Each case changes only the spelling of the file, so the text generated from it has to be the
  // untouched example again, whatever form was read.
  const std::string worked = WorkedExample();
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"as generated", worked},
      {"LF line ends", Replaced(worked, "\r\n", "\n")},
      {"no last line end", worked.substr(0, worked.size() - 2)},
      {"a Ctrl-Z at the end, and junk after it", worked + "\x1A!ITEM;NAME=junk\r\n"},
      {"keywords and labels in lower case",
       Replaced(Replaced(Replaced(Replaced(Replaced(worked, "!ITEM;NAME=", "!item;name="),
                                           "DISPLAY=", "display="),
                                  "!POP", "!pop"),
                         "EXPLODE=FALSE", "explode=false"),
                "!SUBMENU;X=", "!Submenu;x=")},
      {"trailing blanks after keywords and numbers",
       Replaced(Replaced(Replaced(worked, "!POP\r\n", "!POP  \r\n"), "DISPLAY=2\r\n",
                         "DISPLAY=2 \t\r\n"),
                "!ENDCOLOR1;\r\n", "!ENDCOLOR1;   \r\n")},
      {"blank lines between statements", Replaced(worked, "!POP\r\n", "!POP\r\n\r\n  \r\n")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAndWrite(c.text), worked) << c.what;
  }
}

// An item block as the generator writes it is read in one pass, anything else by the general
// path; a lower-case !dos; line, the same to the general path, sends a block there. Each
// block near the generated one reads, or is refused, as the general path reads it.
TEST_F(MenuSourceTest, NearGeneratedItemBlocksReadAsTheGeneralPathReadsThem) {
  const std::string styles =
      "!COLOR1;FRAME=1\r\nHEADER=2\r\nBODY=3\r\nSELECT=4\r\nHILITE=5\r\n"
      "HELP=6\r\nDISABLE=7\r\nSHADOW=8\r\n!ENDCOLOR1;\r\n!FRAME1;NoFrame\r\n"
      "!SUBMENU;X=1,Y=1,H=0,O=V,F=1,C=1,T=\r\n";
  // The generator's own marker lines, taken from its constants, so that the base block stays in
  // the generated form if their wording changes.
  const std::string dos = std::string(menu::DosStart) + "\r\n";
  const std::string end = std::string(menu::DosEnd) + "\r\n";
  const std::string display = "      DISPLAY=1\r\n";
  const std::string select = "      SELECT=2\r\n";
  const std::string key = "      KEY=7\r\n";
  const std::string help = "      HELP=Runs it\r\n";
  const std::string fields = display + select + key + help;
  const std::string generated = fields + dos + "     CD \\\r\n     RUN\r\n" + end;
  // Changes one spot of the generated block and leaves the rest as generated, so that a case
  // differs from it in one respect. The searched text has to occur in the block, or the case is
  // only the generated block again.
  const auto with = [&](const std::string& from, const std::string& to) {
    return Replaced(generated, from, to);
  };
  // A case that gives no name and no ending uses "Run it", six characters, and a closing !POP. The
  // six are why SELECT=7 lies past the name. Cases with an empty ending let the file stop inside
  // or right after the block.
  const struct {
    const char* what;
    std::string block;
    std::string name = "Run it";
    std::string after = "!POP\r\n";
  } cases[] = {
      {"as generated", generated},
      {"LF line ends", Replaced(generated, "\r\n", "\n")},
      {"apostrophes", with("Runs it", "It''s Bob''s"), "Bob''s ''run'''"},
      {"apostrophes far from the help line's end",
       with("Runs it", "It''s the help text of a long line")},
      {"an apostrophe late in a name", generated, "Run it, Bob''s"},
      {"an apostrophe in a long name", generated, "The program Bob''s team runs"},
      {"an empty name", generated, ""},
      {"a CR alone in a number's line", with("KEY=7\r\n", "KEY=7\r8\r\n")},
      {"blanks after a number", with("SELECT=2\r\n", "SELECT=2 \t\r\n")},
      {"a leading zero", with("SELECT=2", "SELECT=02")},
      {"zero with a sign", with("KEY=7", "KEY=-0")},
      {"a negative key", with("KEY=7", "KEY=-7")},
      {"the highest key", with("KEY=7", "KEY=2147483647")},
      {"the lowest key", with("KEY=7", "KEY=-2147483648")},
      {"a key past the highest", with("KEY=7", "KEY=2147483648")},
      {"nine digits", with("KEY=7", "KEY=999999999")},
      {"a sign alone", with("KEY=7", "KEY=-")},
      {"no number", with(display, "      DISPLAY=\r\n")},
      {"a number wrapped", with(display, "      DISPLAY=\r\n  1\r\n")},
      {"a place of 0", with("DISPLAY=1", "DISPLAY=0")},
      {"a place past 255", with("DISPLAY=1", "DISPLAY=256")},
      {"a pick character past the name", with("SELECT=2", "SELECT=7")},
      {"a negative pick character", with("SELECT=2", "SELECT=-1")},
      {"an empty help line", with(help, "      HELP=\r\n")},
      {"a help text wrapped", with(help, "      HELP=\r\n  Runs it\r\n")},
      {"a label in lower case", with("KEY=", "key=")},
      {"fields out of their order", select + display + key + help + dos + end},
      {"another !DOS line", with(dos, "!DOS;REM\r\n")},
      {"a command line indented otherwise", with("     CD", "\t CD")},
      {"a command line without its indent", with("     RUN", "RUN")},
      {"a command line of blanks", with("     RUN", "        ")},
      {"a command line starting with !", with("     RUN", "!RUN")},
      {"an indented !ENDDOS is a command line", with(end, "     !ENDDOS\r\n" + end)},
      {"!enddos in lower case, more after it", with(end, "!enddosx\r\n")},
      {"!ENDDOS without its line end", with(end, std::string(menu::DosEnd)), "Run it", ""},
      {"no command lines", fields + dos + end},
      {"the longest command line", with("RUN", std::string(255, 'x'))},
      {"a command line past the longest", with("RUN", std::string(256, 'x'))},
      {"no !ENDDOS", fields + dos + "     RUN\r\n"},
      {"the file ends in the block", fields + dos, "Run it", ""},
      {"the file ends in the fields", display + select, "Run it", ""},
  };
  // Gives the error for a refused text and the generated file for one that is taken, so a single
  // comparison covers both outcomes, the wording and line number of the error included.
  const auto read = [](const std::string& text) {
    menu::MenuSource source;
    std::string error;
    if (!menu::ReadMenuSource(text, "MENU.CFG", source, error)) return error;
    std::string again;
    EXPECT_TRUE(menu::MenuSourceText(source, again));
    return again;
  };
  for (const auto& c : cases) {
    const std::string text = styles + "!ITEM;NAME=" + c.name + "\r\n" + c.block + c.after;
    // The leading \n limits the change to !DOS; at the start of a line, so names and help texts
    // stay as they are. Only the case of letters changes, so both texts have the same lines and an
    // error carries the same line number in each.
    const std::string general = Replaced(text, "\n!DOS;", "\n!dos;");
    EXPECT_EQ(read(text), read(general)) << c.what;
  }
}

TEST_F(MenuSourceTest, AFileThatCannotBeTakenGetsOneErrorAndNothingBuilt) {
  const std::string worked = WorkedExample();
  const std::string item =
      "!ITEM;NAME=X\r\n      DISPLAY=1\r\n      SELECT=1\r\n      KEY=9\r\n      HELP=\r\n"
      "!DOS;REM\r\n!ENDDOS\r\n";
  const std::string styles =
      "!COLOR1;FRAME=1\r\nHEADER=2\r\nBODY=3\r\nSELECT=4\r\nHILITE=5\r\n"
      "HELP=6\r\nDISABLE=7\r\nSHADOW=8\r\n!ENDCOLOR1;\r\n!FRAME1;NoFrame\r\n";
  const std::string submenu = "!SUBMENU;X=1,Y=1,H=0,O=V,F=1,C=1,T=\r\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {worked.substr(0, worked.rfind("!POP")) + "!POP\r\n" + item,
       "MENU.CFG:47: !ITEM outside a !SUBMENU"},
      {styles + item, "MENU.CFG:11: !ITEM outside a !SUBMENU"},
      {"", "MENU.CFG:1: no !SUBMENU in the file"},
      {styles, "MENU.CFG:10: no !SUBMENU in the file"},
      {styles + submenu + item, "MENU.CFG:11: !SUBMENU without its !POP"},
      {styles + submenu +
           "!ITEM;NAME=X\r\n      DISPLAY=1\r\n      SELECT=1\r\n      KEY=9\r\n"
           "      HELP=\r\n!DOS;REM\r\n     CD \\\r\n!POP\r\n",
       "MENU.CFG:17: !DOS without its !ENDDOS"},
      {styles + submenu + "!ITEM;NAME=X\r\n      DISPLAY=300\r\n",
       "MENU.CFG:13: DISPLAY= needs a number from 1 to 255"},
      {styles + submenu + "!ITEM;NAME=X\r\n      SELECT=1\r\n", "MENU.CFG:13: expected DISPLAY="},
      {styles + submenu +
           "!ITEM;NAME=X\r\n      DISPLAY=1\r\n      SELECT=1\r\n"
           "      KEY=2147483648\r\n",
       "MENU.CFG:15: KEY= needs a number from -2147483648 to 2147483647"},
      {styles + submenu +
           "!ITEM;NAME=X\r\n      DISPLAY=1\r\n      SELECT=1\r\n      KEY=1\r\n"
           "      HELP=\r\n!POP\r\n",
       "MENU.CFG:17: expected !DOS after HELP="},
      {styles + "!SUBMENU;X=1,Y=1,H=0,O=V,F=2,C=1,T=\r\n!POP\r\n",
       "MENU.CFG:11: F= names no !FRAME given before"},
      {styles + "!SUBMENU;X=1,Y=1,H=0,O=D,F=1,C=1,T=\r\n!POP\r\n", "MENU.CFG:11: O= needs V or H"},
      {styles + "!SUBMENU;X=1,Y=1,H=0,O=V,F=1,C=1\r\n!POP\r\n",
       "MENU.CFG:11: !SUBMENU needs C= and a comma"},
      {styles + submenu + "!SUBMENU;X=1,Y=1,H=0,O=V,F=1,C=1,T=\r\n",
       "MENU.CFG:12: !SUBMENU before the first !ITEM of its !SUBMENU"},
      {styles + submenu + item + submenu + "!POP\r\n" + submenu + "!POP\r\n!POP\r\n",
       "MENU.CFG:21: a second !SUBMENU for one !ITEM"},
      {styles + submenu + "!POP\r\n" + submenu, "MENU.CFG:13: !SUBMENU after the last !POP"},
      {styles + submenu + "!POP\r\nmore\r\n", "MENU.CFG:13: expected a statement starting with !"},
      {styles + submenu + "!MODE;EXPLODE=YES\r\n",
       "MENU.CFG:12: !MODE needs ;EXPLODE= and TRUE or FALSE"},
      {styles + submenu + "!WIDTH;0\r\n", "MENU.CFG:12: !WIDTH needs ; and a number from 1 to 256"},
      {styles + submenu + "!WIDTH;9\r\n!WIDTH;9\r\n",
       "MENU.CFG:13: a second !WIDTH in one !SUBMENU"},
      {styles + submenu + "!TITLE;x\r\n", "MENU.CFG:12: unknown statement !TITLE"},
      {styles + submenu + "!ENDDOS\r\n", "MENU.CFG:12: !ENDDOS without its !DOS"},
      {styles + submenu + item + Replaced(item, "     CD", "") +
           "!ITEM;NAME=Y\r\n      DISPLAY=2\r\n      SELECT=1\r\n      KEY=9\r\n      HELP=\r\n"
           "!DOS;REM\r\n     DIR\r\n!ENDDOS\r\n!POP\r\n",
       "MENU.CFG:26: KEY=9 again with other DOS commands"},
      {"!COLOR41;FRAME=1\r\n", "MENU.CFG:1: !COLOR needs a number from 1 to 40 and ;"},
      {"!COLOR1;FRAME=1\r\nHEADER=2\r\n!ENDCOLOR1;\r\n", "MENU.CFG:3: expected BODY="},
      {"!COLOR1;FRAME=1\r\nHEADER=2\r\nBODY=3\r\nSELECT=4\r\nHILITE=5\r\nHELP=6\r\nDISABLE=7\r\n"
       "SHADOW=8\r\n!ENDCOLOR2;\r\n",
       "MENU.CFG:9: expected !ENDCOLOR1;"},
      {"!FRAME1;abc\r\n", "MENU.CFG:1: !FRAME1 needs six frame characters or NoFrame"},
      {"!FRAME01;NoFrame\r\n",
       "MENU.CFG:1: !FRAME needs its number without leading zeros or blanks"},
      {styles + "!FRAME1;abcdef\r\n", "MENU.CFG:11: !FRAME1 again"},
      {styles + submenu + "!POP\r\n!FRAME2;NoFrame\r\n",
       "MENU.CFG:13: !FRAME after the first !SUBMENU"},
  };
  // A refused read must leave the caller's source empty, without a menu or commands.
  // ConstructionMenu and MenuErrorPending take no source: they ask about state kept outside it,
  // which a failed read has to clear too, so that the next menu starts afresh.
  for (const auto& c : cases) {
    menu::MenuSource source;
    std::string error;
    EXPECT_FALSE(menu::ReadMenuSource(c.text, "MENU.CFG", source, error)) << c.error;
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(source.Menu);
    EXPECT_TRUE(source.Commands.empty());
    EXPECT_EQ(menu::ConstructionMenu(), nullptr) << "the half-built menu is gone";
    EXPECT_FALSE(menu::MenuErrorPending());
  }
}

// What no builder writes and no screen shows is refused at its line: places off the screen,
// an item at no place, a pick character past the name, numbers in another form, and a command
// line longer than the builder's command editor keeps.
TEST_F(MenuSourceTest, WhatTheBuilderCannotWriteIsRefusedAtItsLine) {
  // Ties the reader's limit to the editor's when compiling, so neither can be changed alone. The
  // last two cases of the table, 255 and 256 characters, stand on either side of it.
  static_assert(menu::MaxSourceCommandLine == ui::MemoMaxLineLength);
  const std::string styles =
      "!COLOR1;FRAME=1\r\nHEADER=2\r\nBODY=3\r\nSELECT=4\r\nHILITE=5\r\n"
      "HELP=6\r\nDISABLE=7\r\nSHADOW=8\r\n!ENDCOLOR1;\r\n!FRAME1;+++++|\r\n";
  // Only the place and the help row vary. The title is empty and there are no items, so the size
  // of such a box doesn't depend on the case: at X=77 it ends at column 80, at X=78 at column 81.
  const auto submenu = [](const std::string& fields) {
    return "!SUBMENU;" + fields + ",O=V,F=1,C=1,T=\r\n";
  };
  // The values go in as text, not as numbers, so that a case can write forms such as 007, -0 or a
  // leading blank.
  const auto item = [](const std::string& name, const std::string& display,
                       const std::string& select, const std::string& key,
                       const std::string& command = "DIR") {
    return "!ITEM;NAME=" + name + "\r\n      DISPLAY=" + display + "\r\n      SELECT=" + select +
           "\r\n      KEY=" + key + "\r\n      HELP=\r\n!DOS;REM\r\n     " + command +
           "\r\n!ENDDOS\r\n";
  };
  const std::string shadow = "!MODE;EXPLODE=FALSE\r\n      SHADOW=TRUE\r\n      NOISE=FALSE\r\n";
  const std::string top = styles + submenu("X=1,Y=1,H=0");
  // Limits are mostly tested in pairs, the last value taken and the first refused. In the vertical
  // box at row 1, DISPLAY=23 puts the bottom border at 1 + 23 + 1 = 25, and 24 puts it at 26. From
  // column 1, a name of 76 characters ends the box at column 80 and one of 77 at 81. SELECT=
  // counts It''s as four characters, its doubled apostrophe being one.
  const struct {
    std::string text;
    std::string error;  // empty: taken
  } cases[] = {
      {styles + submenu("X=1,Y=26,H=0") + "!POP\r\n",
       "MENU.CFG:11: Y= needs a number from 1 to 25"},
      {styles + submenu("X=0,Y=1,H=0") + "!POP\r\n", "MENU.CFG:11: X= needs a number from 1 to 80"},
      {styles + submenu("X=1,Y=1,H=61") + "!POP\r\n",
       "MENU.CFG:11: H= needs a number from 0 to 60"},
      {styles + submenu("X=1,Y=01,H=0") + "!POP\r\n",
       "MENU.CFG:11: Y= needs its number without leading zeros or blanks"},
      {styles + submenu("X=77,Y=1,H=0") + "!POP\r\n", ""},
      {styles + submenu("X=78,Y=1,H=0") + "!POP\r\n",
       "MENU.CFG:11: the box runs off the screen at column 81 (a box may reach column 80)"},
      {styles + submenu("X=77,Y=1,H=0") + shadow + "!POP\r\n",
       "MENU.CFG:11: the box runs off the screen at column 80 (a box may reach column 78 with its "
       "shadow)"},
      {top + "!WIDTH;80\r\n!HEIGHT;25\r\n!POP\r\n", ""},
      {top + "!WIDTH;80\r\n!HEIGHT;26\r\n!POP\r\n",
       "MENU.CFG:11: the box runs off the screen at row 26 (a box may reach row 25)"},
      {top + item("X", "0", "1", "1") + "!POP\r\n",
       "MENU.CFG:13: DISPLAY= needs a number from 1 to 255"},
      {top + item("X", "23", "1", "1") + "!POP\r\n", ""},
      {top + item("X", "24", "1", "1") + "!POP\r\n",
       "MENU.CFG:12: the item runs off the screen at row 26 (a box may reach row 25)"},
      {top + item(std::string(76, 'x'), "1", "0", "1") + "!POP\r\n", ""},
      {top + item(std::string(77, 'x'), "1", "0", "1") + "!POP\r\n",
       "MENU.CFG:12: the item runs off the screen at column 81 (a box may reach column 80)"},
      {top + shadow + item(std::string(75, 'x'), "1", "0", "1") + "!POP\r\n",
       "MENU.CFG:15: the item runs off the screen at column 79 (a box may reach column 78 with its "
       "shadow)"},
      {top + item("Edit", "1", "4", "1") + "!POP\r\n", ""},
      {top + item("Edit", "1", "5", "1") + "!POP\r\n",
       "MENU.CFG:14: SELECT= needs a number from 0 to 4"},
      {top + item("It''s", "1", "4", "1") + "!POP\r\n", ""},
      {top + item("It''s", "1", "5", "1") + "!POP\r\n",
       "MENU.CFG:14: SELECT= needs a number from 0 to 4"},
      {top + item("X", "1", "1", "007") + "!POP\r\n",
       "MENU.CFG:15: KEY= needs its number without leading zeros or blanks"},
      {top + item("X", "1", "1", " 5") + "!POP\r\n",
       "MENU.CFG:15: KEY= needs its number without leading zeros or blanks"},
      {top + item("X", "1", "1", "-0") + "!POP\r\n",
       "MENU.CFG:15: KEY= needs its number without leading zeros or blanks"},
      {top + item("X", "1", "1", "0") + item("Y", "2", "1", "-2147483648") + "!POP\r\n", ""},
      {top + item("X", "1", "1", "1", std::string(255, 'c')) + "!POP\r\n", ""},
      {top + item("X", "1", "1", "1", std::string(256, 'c')) + "!POP\r\n",
       "MENU.CFG:18: a DOS command line longer than 255 characters"},
  };
  for (const auto& c : cases) {
    menu::MenuSource source;
    std::string error;
    // The read has to succeed just where the case expects no error. The next check also holds for
    // the cases taken: they must leave the error text empty.
    EXPECT_EQ(menu::ReadMenuSource(c.text, "MENU.CFG", source, error), c.error.empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// The bytes beyond ASCII of a code page 437 text in UTF-8, its line ends and controls kept.
std::string InUtf8(std::string_view cp437) {
  std::string utf8;
  for (char ch : cp437) {
    // char may be signed, and then a byte such as 0xC9 would be negative, pass the comparison with
    // 0x80 and be copied as if it were ASCII.
    const auto code = static_cast<std::uint8_t>(ch);
    if (code < 0x80) {
      // Copied as it is, not through the table, which could turn control codes such as CR and LF
      // into the symbols that code page 437 draws for them.
      utf8 += ch;
    } else {
      ui::AppendUtf8(utf8, ui::Cp437ToUnicode(code));
    }
  }
  return utf8;
}

// What an editor of today writes is read as the code page the generator writes: the same
// menu, byte for byte, from UTF-8 with or without a byte order mark; a file that is not UTF-8
// stays code page 437 (the worked example, whose frames are not).
TEST_F(MenuSourceTest, AUtf8FileIsReadAsItsCodePage437Text) {
  const std::string worked = WorkedExample();
  const std::string utf8 = InUtf8(worked);
  // Makes sure that the example has bytes beyond ASCII. Without them both texts would be the same
  // and the reads below would show nothing about UTF-8.
  ASSERT_NE(utf8, worked);
  EXPECT_EQ(ReadAndWrite(utf8), worked);
  EXPECT_EQ(ReadAndWrite("\xEF\xBB\xBF" + utf8), worked);
  // The byte 0xFF can't occur in UTF-8. Were the junk behind the Ctrl-Z looked at, the whole file
  // would fail as UTF-8 and its frames would be read as code page 437 bytes.
  EXPECT_EQ(ReadAndWrite(utf8 + "\x1A\xFF junk"), worked) << "only the text before Ctrl-Z counts";
  // The frame characters become ASCII ones, double and single line alike, so the expected text is
  // the input without its byte order mark.
  const std::string ascii = Replaced(Replaced(worked, "\xC9\xC8\xBB\xBC\xCD\xBA", "++++=|"),
                                     "\xDA\xC0\xBF\xD9\xC4\xB3", "++++-|");
  EXPECT_EQ(ReadAndWrite("\xEF\xBB\xBF" + ascii), ascii) << "a byte order mark before ASCII";

  // A name of four characters in UTF-8 (five bytes) has its pick character at 4 at most.
  const std::string cafe = Replaced(utf8, "NAME=Edit\r\n      DISPLAY=1\r\n      SELECT=1",
                                    "NAME=Caf\xC3\xA9\r\n      DISPLAY=1\r\n      SELECT=4");
  // Reading with SELECT=4 succeeds only if the limit is the length after conversion, and the name
  // then holds 0x82, the é of code page 437, as one byte.
  menu::MenuSource source;
  std::string error;
  ASSERT_TRUE(menu::ReadMenuSource(cafe, "MENU.CFG", source, error)) << error;
  EXPECT_EQ(source.Menu->Root->FirstItem->Child->FirstItem->Name.View(), "Caf\x82");

  const struct {
    std::string text;
    std::string error;
  } refused[] = {
      {Replaced(utf8, "HELP=Edit a file", "HELP=Costs 5 \xE2\x82\xAC"),
       "MENU.CFG:31: the character U+20AC is not in code page 437"},
      {Replaced(utf8, "HELP=Edit a file", "HELP=\xF0\x9F\x98\x80"),
       "MENU.CFG:31: the character U+1F600 is not in code page 437"},
      {Replaced(utf8, "HELP=Edit a file", "HELP=Next \xE2\x86\x92"),
       "MENU.CFG:31: the character U+2192 is code page 437's line end or end of text, which no "
       "file holds"},
      {"\xEF\xBB\xBF" + Replaced(worked, "HELP=Edit a file", "HELP=Edit\xE9"),
       "MENU.CFG:10: not UTF-8, though the file starts with a byte order mark"},
      {"\xEF\xBB\xBF!COLOR1;FRAME=1\r\n  HEADER=\xC3\r\n",
       "MENU.CFG:2: not UTF-8, though the file starts with a byte order mark"},
  };
  // These reads share the source and error of the successful read above, so each message has to
  // replace what was there before, not be added to it.
  for (const auto& c : refused) {
    EXPECT_FALSE(menu::ReadMenuSource(c.text, "MENU.CFG", source, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(MenuSourceTest, SubmenusNestNoDeeperThanALibraryHolds) {
  std::string text =
      "!COLOR1;FRAME=1\nHEADER=2\nBODY=3\nSELECT=4\nHILITE=5\nHELP=6\nDISABLE=7\n"
      "SHADOW=8\n!ENDCOLOR1;\n!FRAME1;NoFrame\n";
  for (int i = 0; i < 65; ++i) {
    text += "!SUBMENU;X=1,Y=1,H=0,O=V,F=1,C=1,T=\n!ITEM;NAME=x\nDISPLAY=1\nSELECT=1\nKEY=" +
            std::to_string(i) + "\nHELP=\n!DOS\n!ENDDOS\n";
  }
  menu::MenuSource source;
  std::string error;
  EXPECT_FALSE(menu::ReadMenuSource(text, "DEEP.CFG", source, error));
  EXPECT_EQ(error, "DEEP.CFG:523: submenus nested deeper than 64");
}

TEST_F(MenuSourceTest, RunningOutOfMemoryAnywhereBuildsNothing) {
  const std::string worked = WorkedExample();
  bool read = false;
  // Every pass lets the failure come one allocation later, until the read gets through without
  // meeting it. So each allocation the read makes is the failing one once, and the loop ends
  // without knowing their number.
  for (std::size_t n = 1; !read; ++n) {
    ui::FailAllocationAfter(n);
    menu::MenuSource source;
    std::string error;
    read = menu::ReadMenuSource(worked, "MENU.CFG", source, error);
    // Ends the forced failure before the checks and before the next pass, and leaves allocation
    // working for the read after the loop.
    ui::FailAllocationAfter(0);
    if (!read) {
      // The file name and line in front of ": " are cut off, as the line depends on how far the
      // read had come when memory ran out.
      EXPECT_EQ(error.substr(error.find(": ") + 2), "not enough memory for the menu") << n;
      EXPECT_FALSE(source.Menu);
      EXPECT_FALSE(menu::MenuErrorPending());
    }
  }
  // After all the failed reads a normal one still gives the full example, so they left no state
  // behind that disturbs it.
  EXPECT_EQ(ReadAndWrite(worked), worked);
}

TEST_F(MenuSourceTest, OnlyTheGeneratorsTwoLinesMeanNoCommands) {
  // Builds new commands for each call, so that key 1 is never given a second set of lines, which
  // Add would refuse.
  const auto own = [](std::initializer_list<std::string_view> lines) {
    menu::SourceCommands commands;
    commands.Add(1, lines);
    return menu::HasOwnCommands(*commands.Find(1));
  };
  // No lines at all, or the generator's two in any case and with a trailing blank, count as no
  // commands.
  EXPECT_FALSE(own({}));
  EXPECT_FALSE(own({"ECHO OFF", "CLS"}));
  EXPECT_FALSE(own({"echo off ", "cls"}));
  // One empty line is already a command line of its own, unlike an empty list. Either of the two
  // lines alone, a third after them or the other order counts as well.
  EXPECT_TRUE(own({""}));
  EXPECT_TRUE(own({"ECHO OFF"}));
  EXPECT_TRUE(own({"ECHO OFF", "CLS", "WP"}));
  EXPECT_TRUE(own({"CLS", "ECHO OFF"}));
}

// Keys in any order; a key given its own lines again adds nothing, and a key given other lines
// is refused without its lines reaching the items added after it.
TEST_F(MenuSourceTest, CommandLinesAreKeptByKeyInAnyOrder) {
  menu::SourceCommands commands;
  EXPECT_TRUE(commands.Add(5, {"CD \\WP", "WP"}));
  EXPECT_TRUE(commands.Add(-3, {}));
  EXPECT_TRUE(commands.Add(9, {"DIR"}));
  EXPECT_TRUE(commands.Add(5, {"CD \\WP", "WP"}));
  // The refused lines are a shorter form of what key 5 has, and those for key 9 a longer one, so
  // comparing only the lines both lists share would let them through.
  EXPECT_FALSE(commands.Add(5, {"CD \\WP"}));
  EXPECT_FALSE(commands.Add(9, {"DIR", "CLS"}));
  // Key 7 goes in between 5 and 9 after two refusals; lines left over from those would show up in
  // its list or in that of 9.
  EXPECT_TRUE(commands.Add(7, {"VER"}));
  EXPECT_EQ(commands.size(), 4u);
  std::vector<std::pair<menu::ItemKey, std::vector<std::string>>> all;
  for (const auto& [key, lines] : commands) all.emplace_back(key, LinesOf(commands, key).value());
  using Lines = std::vector<std::string>;
  // Going through the commands gives the keys in rising order, negative ones first, not in the
  // order they were added, and keys 5 and 9 still have their first lines.
  EXPECT_EQ(all, (std::vector<std::pair<menu::ItemKey, Lines>>{
                     {-3, {}}, {5, {"CD \\WP", "WP"}}, {7, {"VER"}}, {9, {"DIR"}}}));
  // A key never added has no list, while -3, added without lines, has an empty one.
  EXPECT_EQ(LinesOf(commands, 6), std::nullopt);
  const menu::SourceCommands copy = commands;
  EXPECT_EQ(LinesOf(copy, 5), (Lines{"CD \\WP", "WP"}));
}

// Random menus built through the engine's operations, with texts made to trouble the reader:
// apostrophes, blanks at either end, labels and keywords inside, lengths that wrap.
class RandomMenus {
 public:
  // A seed gives the same menu again within one build. With another compiler or library it may
  // give a different one, since neither the numbers of uniform_int_distribution nor the order in
  // which a call's arguments are evaluated is fixed by the language.
  explicit RandomMenus(unsigned seed) : random_(seed) {}

  menu::MenuSource Make() {
    menu::MenuSource source;
    // Has to come first: the engine's operations name no menu and work on the one being built, and
    // AddSubmenu finds its box through source.Menu.
    source.Menu = menu::CreateMenu({}, nullptr);
    AddSubmenu(source, 0);
    menu::ResetCurrentItems(*source.Menu);
    return source;
  }

 private:
  // A number from 0 to n - 1. n must be at least 1, as the distribution needs a range that isn't
  // empty.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Text() {
    static const std::string Pieces[] = {"a", "Z",        " ",    "'",    "''", "!",    "=", ";",
                                         ",", "DISPLAY=", "!DOS", "!POP", "  ", "\xC9", "T="};
    // One text in four has 100 to 255 characters, long enough to wrap in the file; the others have
    // 0 to 29, so empty texts come up too.
    const int length = Below(4) == 0 ? 100 + Below(156) : Below(30);
    std::string text;
    while (static_cast<int>(text.size()) < length) text += Pieces[Below(std::size(Pieces))];
    // The last piece may go past the length, so the cut can leave part of a label, such as DISPL,
    // or half of a doubled apostrophe at the end.
    return text.substr(0, static_cast<std::size_t>(length));
  }

  void AddCommands(menu::MenuSource& source, menu::ItemKey key) {
    // A quarter of the items get no entry, another quarter an entry without lines, and the rest 0
    // to 3 lines. Lines run to 90 characters, past the 80 that LinesAsWritten expects to find in
    // the file.
    const int kind = Below(4);
    if (kind == 0) return;  // no command file
    std::vector<std::string> lines;
    const int count = kind == 1 ? 0 : Below(4);
    for (int i = 0; i < count; ++i) lines.push_back(Text().substr(0, 90));
    // Add's answer is not used. If a key comes round again with other lines, the first ones stay,
    // and LinesAsWritten looks up those same lines for both items.
    source.Commands.Add(key, lines);
  }

  void AddSubmenu(menu::MenuSource& source, int depth) {
    static const menu::FrameChars Frames[] = {ui::DoubleFrameChars,
                                              ui::NoFrameChars,
                                              {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xB3},
                                              {'+', '+', '+', '+', '-', ' '}};
    const menu::MenuColors colors = {static_cast<std::uint8_t>(Below(3)),  7, 7, 0x70, 15, 7, 8,
                                     static_cast<std::uint8_t>(Below(256))};
    // The menu:: is needed, as the bare name would mean this member function. Columns up to 60 and
    // rows up to 20 leave room on the screen for a box with at least a short item.
    menu::AddSubmenu(static_cast<std::uint8_t>(1 + Below(60)),
                     static_cast<std::uint8_t>(1 + Below(20)), static_cast<std::uint8_t>(Below(26)),
                     Below(2) ? menu::Orientation::Horizontal : menu::Orientation::Vertical,
                     Frames[Below(std::size(Frames))], colors, Below(2) ? Text() : "");
    // Taken while the new submenu is the active one. The nested calls below make others active in
    // turn, but this reference stays with the box whose items are being added.
    menu::Submenu& submenu = *source.Menu->Active;
    submenu.Window.Explode = Below(3) == 0;
    // Set before the items, because a shadow lowers the limits that the fitting below asks of this
    // submenu.
    submenu.Window.Shadow = Below(3) == 0;
    const int items = Below(depth == 0 ? 8 : 5);
    for (int i = 0; i < items; ++i) {
      const menu::ItemKey key = nextKey_;
      // Keys climb by 1 to 3 and one time in eight change sides: 5 becomes -100005, and a change
      // from -100004 gives 4. So the commands reach the reader out of order and with keys of both
      // signs.
      nextKey_ += 1 + Below(3);
      if (Below(8) == 0) nextKey_ = -nextKey_ - 100000;
      std::string name = Text();
      int position = 1 + Below(39);
      // Made to fit the screen, as the builder keeps every item.
      const auto fits = [&] {
        // Worked out anew on each call, since the lambda sees the position and name as the two
        // loops change them. The place goes down first, as far as 1, and only then is the name
        // shortened. The second loop counts on an item with an empty name fitting at place 1, as
        // an empty string has no character to take off.
        const menu::Extent need =
            menu::ItemExtent(submenu, position, static_cast<int>(name.size()));
        return need.Right <= menu::RightLimit(submenu) && need.Bottom <= menu::BottomLimit(submenu);
      };
      while (!fits() && position > 1) --position;
      while (!fits()) name.pop_back();
      // The pick character is drawn after the name was shortened, from 0 up to its length, which
      // is the range that the reader takes for SELECT=.
      menu::AddMenuItem(name, static_cast<std::uint8_t>(position),
                        static_cast<std::uint8_t>(Below(static_cast<int>(name.size()) + 1)), key,
                        Text());
      AddCommands(source, key);
      // Directly after its item, as a submenu belongs to the item added last. Depths 0 to 3 give
      // at most four levels, far from the 64 that the reader allows.
      if (depth < 3 && Below(3) == 0) AddSubmenu(source, depth + 1);
    }
    if (Below(2)) {
      // Up to 9 columns and 4 rows more than the items need, so the size can't be worked out from
      // the items alone. The box may then pass the screen's edge, so it is clamped before it is
      // closed.
      menu::SetLowerRight(submenu, submenu.Right + Below(10), submenu.Bottom + Below(5));
      menu::ClampSubmenu(submenu);
    }
    // Closes the submenu opened above, one call for each as with !SUBMENU and !POP, so that the
    // items that follow go to the parent again.
    menu::EndSubmenu();
  }

  std::mt19937 random_;
  // Counts through the whole menu, not per submenu, because the commands are kept by key for the
  // file as a whole.
  menu::ItemKey nextKey_ = 1;
};

// What the file carries of a submenu tree, field by field.
void ExpectSameTree(const menu::Submenu& made, const menu::Submenu& read, const std::string& at) {
  // Gives a text as it comes back from the file, by quoting and unquoting it; only the made menu's
  // texts need this. The result is copied into a string because the views may point into the two
  // local buffers, which end with the call.
  const auto text = [](std::string_view t) {
    menu::SourceText quoted, room;
    return std::string(menu::UnquoteSourceText(menu::QuoteSourceText(t, quoted), room));
  };
  EXPECT_EQ((std::vector<int>{made.Left, made.Top, made.Right, made.Bottom, made.HelpRow}),
            (std::vector<int>{read.Left, read.Top, read.Right, read.Bottom, read.HelpRow}))
      << at;
  EXPECT_EQ(made.Orientation, read.Orientation) << at;
  EXPECT_EQ(made.Frame, read.Frame) << at;
  EXPECT_EQ(made.Colors, read.Colors) << at;
  EXPECT_EQ(text(made.Header.View()), read.Header.View()) << at;
  EXPECT_EQ(made.Window.Explode, read.Window.Explode) << at;
  EXPECT_EQ(made.Window.Shadow, read.Window.Shadow) << at;
  const menu::MenuItem* x = made.FirstItem.get();
  const menu::MenuItem* y = read.FirstItem.get();
  // Both lists are walked in step and the loop stops at the end of the shorter one; the check
  // after it tells whether the other ended there too.
  for (int i = 0; x != nullptr && y != nullptr; ++i, x = x->Next.get(), y = y->Next.get()) {
    const std::string item = at + " item " + std::to_string(i);
    EXPECT_EQ(text(x->Name.View()), y->Name.View()) << item;
    EXPECT_EQ(text(x->Help.View()), y->Help.View()) << item;
    EXPECT_EQ((std::vector<int>{x->Position, x->SelectPos, x->Key}),
              (std::vector<int>{y->Position, y->SelectPos, y->Key}))
        << item;
    // ASSERT, because the next line uses both children. It leaves only this call, so the items
    // after this one are skipped while the callers above go on with theirs.
    ASSERT_EQ(x->Child != nullptr, y->Child != nullptr) << item;
    if (x->Child) ExpectSameTree(*x->Child, *y->Child, item);
  }
  EXPECT_EQ(x == nullptr, y == nullptr) << at << ": as many items";
}

// The lines that the read menu should have for a key of the made one. Without an entry these are
// the generator's ECHO OFF and CLS, for an empty entry a single empty line, and otherwise the
// lines cut to 80 characters, so one of 90 loses its last ten.
std::vector<std::string> LinesAsWritten(const menu::MenuSource& source, menu::ItemKey key) {
  const std::optional<menu::CommandLines> found = source.Commands.Find(key);
  if (!found) return {"ECHO OFF", "CLS"};
  if (found->empty()) return {""};
  std::vector<std::string> lines;
  for (std::string_view line : *found) lines.emplace_back(line.substr(0, 80));
  return lines;
}

TEST_F(MenuSourceTest, EveryGeneratedFileReadsBackToItsMenuAndItsBytes) {
  // Record whether the seeds ever led to wrapped output. Without them the test could pass on short
  // texts alone and say nothing about wrapping.
  bool wrappedText = false, wrappedLabel = false;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    RandomMenus menus(seed);
    const menu::MenuSource made = menus.Make();
    std::string text;
    ASSERT_TRUE(menu::MenuSourceText(made, text));
    menu::MenuSource read;
    std::string error;
    ASSERT_TRUE(menu::ReadMenuSource(text, "MENU.CFG", read, error))
        << "seed " << seed << ": " << error << "\n"
        << text;
    const std::string at = "seed " + std::to_string(seed);
    // The trees are compared as well as the bytes: a field that the generator left out would be
    // missing from both texts alike, and they would still agree.
    ExpectSameTree(*made.Menu->Root, *read.Menu->Root, at);
    menu::ForEachSubmenu(made.Menu->Root.get(), [&](const menu::Submenu& submenu) {
      for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
        // A key that the read menu lacks fails here too, since an optional without a value equals
        // no vector.
        EXPECT_EQ(LinesAsWritten(made, x->Key), LinesOf(read.Commands, x->Key)) << at;
      }
    });
    std::string again;
    ASSERT_TRUE(menu::MenuSourceText(read, again));
    EXPECT_EQ(again, text) << at;
    // Stops at the first seed that fails, so the output shows one menu's differences instead of
    // those of up to 400.
    if (HasFailure()) break;
    // Looks for the traces that wrapping leaves: a label with its text on the next line, indented,
    // and, for the other flag, an empty line followed by one indented by eight blanks.
    wrappedText = wrappedText || text.find("NAME=\r\n  ") != std::string::npos ||
                  text.find("HELP=\r\n  ") != std::string::npos;
    wrappedLabel = wrappedLabel || text.find("\r\n\r\n        ") != std::string::npos;
  }
  EXPECT_TRUE(wrappedText && wrappedLabel) << "the menus reach the wrapping";
}

}  // namespace
