#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;

class Orlanlib : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = programrun::MakeScratchDir("orlanlib");
    fs::copy_file(fs::path(ORLANLIB_FIXTURES) / "V2.LIB", dir_ / "V2.LIB");
    fs::copy_file(fs::path(ORLANLIB_FIXTURES) / "V1.LIB", dir_ / "old.lib");
    fs::copy_file(fs::path(ORLANLIB_SOURCE_FIXTURES) / "WORKED.CFG", dir_ / "WORKED.CFG");
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The program in the temporary directory, the arguments as the shell splits them;
  // standard output goes to `out` (read back when it is out.txt).
  // `limit`: a file-size limit in 512-byte blocks (ulimit -f), none when negative. A run
  // ended by a signal has the status -1.
  Outcome Orlan(const std::string& arguments, const std::string& out = "out.txt",
                int limit = -1) const {
    const std::string command =
        (limit >= 0 ? "ulimit -f " + std::to_string(limit) + " && " : std::string()) +
        "'" ORLANLIB_PROGRAM "' " + arguments;
    return programrun::RunIn(dir_, command, out);
  }
  std::string Bytes(const std::string& name) const { return programrun::FileBytes(dir_ / name); }
  std::string Entries() const {
    std::string names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "out.txt" && name != "err.txt") names += name + " ";
    }
    return names;
  }

  fs::path dir_;
};

TEST_F(Orlanlib, ListShowsTheVersionAndTheTenEntries) {
  const Outcome run = Orlan("list V2.LIB");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out,
            "V2.LIB: menu library version 2, 672 bytes\n"
            "entry  name          offset      size\n"
            "    1  (deleted)        183       210\n"
            "    2  TOOLS            393        67\n"
            "    3  MAIN             460       212\n"
            "    4  (free)\n    5  (free)\n    6  (free)\n    7  (free)\n"
            "    8  (free)\n    9  (free)\n   10  (free)\n");

  // A name shown with letters that take two bytes in UTF-8 stays in its column.
  ASSERT_EQ(Orlan("copy V2.LIB tools new.lib M\xC3\xA9nu").Status, 0);
  EXPECT_EQ(Orlan("list new.lib").Out.substr(0, 120),
            "new.lib: menu library version 2, 250 bytes\n"
            "entry  name          offset      size\n"
            "    1  M\xC3\x89NU             183        67\n");
}

TEST_F(Orlanlib, DumpShowsEveryStoredFieldOfAVersionOneMenu) {
  const Outcome run = Orlan("dump old.lib old");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            "menu OLD\n"
            "return keys: none\n"
            "submenu: left 1, top 1, right 80, bottom 3, help row 25, horizontal\n"
            "  frame: ╔╚╗╝═║ (C9 C8 BB BC CD BA)\n"
            "  colours: frame 1F, title 1E, body 17, selected 70, pick 1C, help 30\n"
            "  title: \"Main\"\n"
            "  effects: framed on, explode on, shadow off, noise off, delay 20 ms\n"
            "  item \"File\": position 2, pick character 1 (F), key 1\n"
            "    help: \"File commands\"\n"
            "    submenu: left 2, top 3, right 14, bottom 6, help row 25, vertical\n"
            "      frame: ┌└┐┘─│ (DA C0 BF D9 C4 B3)\n"
            "      colours: frame 1F, title 1E, body 17, selected 70, pick 1C, help 30\n"
            "      title: none\n"
            "      effects: framed on, explode off, shadow on, noise off, delay 15 ms\n"
            "      item \"Open\": position 1, pick character 1 (O), key 11\n"
            "        help: \"Open a file\"\n"
            "        submenu: left 15, top 4, right 30, bottom 5, help row 0, vertical\n"
            "          frame: none (FF FF FF FF FF FF)\n"
            "          colours: frame 1F, title 1E, body 17, selected 70, pick 1C, help 30\n"
            "          title: none\n"
            "          effects: framed off, explode off, shadow off, noise on, delay 15 ms\n"
            "          item \"Recent ét\xCE\x98\": position 1, pick character 2 (e), key -5\n"
            "            help: none\n"
            "      item \"Save\": position 2, pick character 1 (S), key 12\n"
            "        help: \"Save the file\"\n"
            "  item \"Help\": position 8, pick character 1 (H), key 2\n"
            "    help: \"About\"\n");
}

// Texts as they were typed, backslashes and quotes included; only a control byte is escaped.
// Return keys by their names, and all eight colours of a version 2 library.
TEST_F(Orlanlib, DumpShowsTextsAsTheyAre) {
  fs::copy_file(fs::path(ORLANLIB_FIXTURES) / "TEXTS.LIB", dir_ / "TEXTS.LIB");
  const Outcome run = Orlan("dump TEXTS.LIB texts");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "menu TEXTS\n"
            "return keys: ^A Enter Space scan 3A F1 Up\n"
            "submenu: left 1, top 2, right 20, bottom 4, help row 25, vertical\n"
            "  frame: ╔╚╗╝═║ (C9 C8 BB BC CD BA)\n"
            "  colours: frame 1F, title 1E, body 17, selected 70, pick 1C, help 30, disabled 18, "
            "shadow 08\n"
            "  title: \"C:\\DOS \"new\"\"\n"
            "  effects: framed on, explode off, shadow off, noise off, delay 15 ms\n"
            "  item \"Run \\BIN\\X\": position 1, pick character 5 (\\), key 7\n"
            "    help: \"Beep\\x07 twice\"\n");
}

// Copying twice replaces the first copy; packing then drops it, keeping the old library.
TEST_F(Orlanlib, CopyThenPackKeepsTheOldLibraryAsBackup) {
  ASSERT_EQ(Orlan("copy V2.LIB main menu.lib").Status, 0);
  ASSERT_EQ(Orlan("copy V2.LIB TOOLS menu.lib main").Status, 0);
  EXPECT_NE(Orlan("list menu.lib").Out.find("    1  (deleted)"), std::string::npos);
  const std::string before = Bytes("MENU.LIB");  // made under its DOS name
  ASSERT_FALSE(before.empty());

  const Outcome pack = Orlan("pack menu.lib");
  EXPECT_EQ(pack.Status, 0) << pack.Err;
  EXPECT_EQ(Bytes("MENU.BAK"), before);
  const std::string packed =
      "menu.lib: menu library version 2, 250 bytes\n"
      "entry  name          offset      size\n"
      "    1  MAIN             183        67\n"
      "    2  (free)\n";
  EXPECT_EQ(Orlan("list menu.lib").Out.substr(0, packed.size()), packed);
  EXPECT_NE(Orlan("dump menu.lib main").Out.find("item \"Editor\""), std::string::npos);
}

// A new file gets its DOS name; orlanlib says so when that is not the name typed, and is silent
// when the name typed is on the disk.
TEST_F(Orlanlib, ANewFileStoredUnderAnotherNameIsNamed) {
  fs::create_directory(dir_ / "sub");
  struct Case {
    const char* Arguments;
    const char* Err;
  };
  const Case cases[] = {
      {"copy V2.LIB main sub/new.lib", "orlanlib: sub/new.lib: stored as sub/NEW.LIB\n"},
      {"source sub/NEW.LIB main -o test.cfg", "orlanlib: test.cfg: stored as TEST.CFG\n"},
      {"import WORKED.CFG imp.lib example", "orlanlib: imp.lib: stored as IMP.LIB\n"},
      {"copy V2.LIB tools old.lib", ""},
      {"source old.lib tools -o WORKED.CFG", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const Outcome run = Orlan(c.Arguments);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, c.Err);
  }
  EXPECT_NE(Bytes("TEST.CFG").find("!SUBMENU"), std::string::npos);
}

// A library with nothing replaced is already what pack makes: success, said on standard error,
// and the library left alone with no backup made.
TEST_F(Orlanlib, PackWithNothingToPackSucceedsAndSaysSo) {
  const std::string before = Bytes("old.lib");
  const std::string files = Entries();
  const Outcome run = Orlan("pack old.lib");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "orlanlib: old.lib: no menu has been replaced, nothing to pack\n");
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(Bytes("old.lib"), before);
  EXPECT_EQ(Entries(), files);
}

// A replacement refused before the packed copy could take the library's name leaves no copy
// behind: the message does not name it.
TEST_F(Orlanlib, ARefusedPackLeavesNoCopy) {
  ASSERT_EQ(Orlan("copy V2.LIB main menu.lib").Status, 0);
  ASSERT_EQ(Orlan("copy V2.LIB main menu.lib").Status, 0);
  const std::string before = Bytes("menu.lib");
  fs::create_directories(dir_ / "menu.BAK" / "in the way");
  const Outcome refused = Orlan("pack menu.lib");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Err.substr(0, 48), "orlanlib: menu.lib: unable to delete old backup ");
  EXPECT_EQ(Bytes("menu.lib"), before);
  EXPECT_FALSE(fs::exists(dir_ / "menu.$$$"));
}

TEST_F(Orlanlib, FailuresNameTheFileAndLeaveItAlone) {
  std::string damaged = Bytes("V2.LIB");
  damaged[460 + 4] = 7;  // MAIN's top submenu start becomes tag 7
  std::ofstream(dir_ / "BAD.LIB", std::ios::binary) << damaged;
  std::ofstream(dir_ / "TEXT.LIB") << std::string(300, 'x');
  fs::create_symlink("LOOP", dir_ / "LOOP");  // a name no one can look at
  // A whole header and the menu MAIN cut short after its first byte.
  fs::copy_file(dir_ / "V2.LIB", dir_ / "CUT.LIB");
  fs::resize_file(dir_ / "CUT.LIB", 461);
  const std::string cut = Bytes("CUT.LIB");
  Put("BIG.CFG", "");
  fs::resize_file(dir_ / "BIG.CFG", std::uintmax_t{16} << 20 | 1);  // past omenu's limit too
  const std::string files = Entries();
  struct Case {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"list NONE.LIB", 1, "orlanlib: NONE.LIB: no such file\n"},
      {"list nodir/MENU.LIB", 1, "orlanlib: nodir/MENU.LIB: no such directory\n"},
      {"list LOOP", 1, "orlanlib: LOOP: cannot be opened\n"},
      {"dump TEXT.LIB MAIN", 1, "orlanlib: TEXT.LIB: not a menu library\n"},
      {"dump V2.LIB other", 1, "orlanlib: V2.LIB: no menu named OTHER\n"},
      {"dump V2.LIB ''", 1, "orlanlib: V2.LIB: no menu named \"\"\n"},
      {"copy V2.LIB MAIN V2.LIB ''", 1,
       "orlanlib: V2.LIB: no menu can be stored under the name \"\"\n"},
      {"dump BAD.LIB MAIN", 1, "orlanlib: BAD.LIB: damaged menu record\n"},
      {"copy BAD.LIB MAIN V2.LIB", 1, "orlanlib: BAD.LIB: damaged menu record\n"},
      {"copy V2.LIB MAIN TEXT.LIB", 1, "orlanlib: TEXT.LIB: not a menu library\n"},
      {"pack MENU.BAK", 1,
       "orlanlib: MENU.BAK: a library named .$$$ or .BAK cannot be packed in place\n"},
      {"source V2.LIB MAIN -o OUT.BAK", 1,
       "orlanlib: OUT.BAK: a source file named .$$$ or .BAK cannot be written in place\n"},
      {"source V2.LIB MAIN -o 'out.$$$'", 1,
       "orlanlib: out.$$$: a source file named .$$$ or .BAK cannot be written in place\n"},
      {"pack CUT.LIB", 1,
       "orlanlib: CUT.LIB: menu MAIN: read error: the library is cut short or damaged, the "
       "library is left as it was\n"},
      {"import WORKED.CFG CUT.LIB new", 1,
       "orlanlib: CUT.LIB: menu MAIN: read error: the library is cut short or damaged, the "
       "library is left as it was\n"},
      {"copy V2.LIB TOOLS CUT.LIB", 1,
       "orlanlib: CUT.LIB: menu MAIN: read error: the library is cut short or damaged, the "
       "library is left as it was\n"},
      {"import BIG.CFG NEW.LIB new", 1, "orlanlib: BIG.CFG: too large for a menu file\n"},
  };
  const std::string library = Bytes("V2.LIB");
  for (const Case& c : cases) {
    const Outcome run = Orlan(c.arguments);
    EXPECT_EQ(run.Status, c.status) << c.arguments;
    EXPECT_EQ(run.Err, c.err) << c.arguments;
    EXPECT_EQ(run.Out, "") << c.arguments;
  }
  EXPECT_EQ(Bytes("BAD.LIB"), damaged);
  EXPECT_EQ(Bytes("CUT.LIB"), cut);
  EXPECT_EQ(Bytes("V2.LIB"), library);
  EXPECT_EQ(Entries(), files);
}

// Past a file-size limit a write fails as on a full disk: no new library is left behind cut
// short, and an existing one is left as it was.
TEST_F(Orlanlib, AFileSizeLimitFailsTheWriteAndLeavesNoDamage) {
  const std::string files = Entries();
  const Outcome fresh = Orlan("copy V2.LIB MAIN new.lib", "out.txt", 0);
  EXPECT_EQ(fresh.Status, 1);
  EXPECT_EQ(Entries(), files);

  ASSERT_EQ(Orlan("copy V2.LIB MAIN menu.lib").Status, 0);
  const std::string before = Bytes("MENU.LIB");  // made under its DOS name
  ASSERT_FALSE(before.empty());
  ASSERT_LT(before.size(), 512u);
  const Outcome again = Orlan("copy V2.LIB MAIN menu.lib", "out.txt", 1);
  EXPECT_EQ(again.Status, 1);
  EXPECT_EQ(again.Err, "orlanlib: menu.lib: write error, the library is as it was\n");
  EXPECT_EQ(Bytes("MENU.LIB"), before);
  // With room again, the same copies go through.
  EXPECT_EQ(Orlan("copy V2.LIB MAIN new.lib").Status, 0);
  EXPECT_EQ(Orlan("copy V2.LIB TOOLS menu.lib").Status, 0);
}

// The worked example (the builder's Generate source, byte for byte) imported and written
// back: the menu through the library, the commands through OMENUDOS.1 beside it.
TEST_F(Orlanlib, ImportThenSourceGivesTheBuildersFileBackByteForByte) {
  const std::string worked = Bytes("WORKED.CFG");
  const Outcome import = Orlan("import WORKED.CFG menu.lib example");
  EXPECT_EQ(import.Status, 0);
  EXPECT_EQ(import.Err, "orlanlib: menu.lib: stored as MENU.LIB\n");
  EXPECT_EQ(Bytes("OMENUDOS.1"), "CD \\WP\r\nWP\r\n");
  EXPECT_EQ(Entries().find("OMENUDOS.2"), std::string::npos) << "the lines that run nothing";
  EXPECT_EQ(Entries().find("OMENUDOS.3"), std::string::npos);

  const Outcome source = Orlan("source menu.lib EXAMPLE");
  EXPECT_EQ(source.Status, 0);
  EXPECT_EQ(source.Out, worked);

  Put("OUT.CFG", "old");
  EXPECT_EQ(Orlan("source menu.lib example -o OUT.CFG").Status, 0);
  EXPECT_EQ(Bytes("OUT.CFG"), worked);
  EXPECT_EQ(Bytes("OUT.BAK"), "old");
  EXPECT_EQ(Entries().find("$$$"), std::string::npos);
}

// No import loses a command file's old text: other lines are refused, naming every such file,
// and --replace keeps each old text under OMENUBAK with its extension; a file that holds the
// same lines is left alone, and the editor's own backup OMENUDOS.BAK is never touched.
TEST_F(Orlanlib, ImportNeverLosesACommandFilesOldText) {
  std::string cfg = Bytes("WORKED.CFG");
  const std::string none = "     ECHO OFF\r\n     CLS\r\n";
  cfg.replace(cfg.find(none), none.size(), "     EDIT\r\n");   // key 3
  cfg.replace(cfg.rfind(none), none.size(), "     QUIT\r\n");  // key 2
  Put("in.cfg", cfg);
  Put("OMENUDOS.1", "CD \\WP\r\nWP\r\n");  // the same lines
  Put("OMENUDOS.2", "OLD 2\r\n");
  Put("OMENUDOS.3", "OLD 3\r\n");
  Put("OMENUDOS.BAK", "the editor's\r\n");
  const std::string files = Entries();

  const Outcome refused = Orlan("import in.cfg menu.lib example");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Err,
            "orlanlib: OMENUDOS.2, OMENUDOS.3: other commands than the menu source file's, "
            "nothing imported (--replace replaces them, keeping each old file as OMENUBAK with "
            "its extension)\n");
  EXPECT_EQ(Entries(), files);
  EXPECT_EQ(Bytes("OMENUDOS.2"), "OLD 2\r\n");

  const Outcome replaced = Orlan("import --replace in.cfg menu.lib example");
  EXPECT_EQ(replaced.Status, 0) << replaced.Err;
  EXPECT_EQ(replaced.Err,
            "orlanlib: menu.lib: stored as MENU.LIB\n"
            "orlanlib: OMENUDOS.2: old commands kept as OMENUBAK.2\n"
            "orlanlib: OMENUDOS.3: old commands kept as OMENUBAK.3\n");
  EXPECT_EQ(Bytes("OMENUDOS.2"), "QUIT\r\n");
  EXPECT_EQ(Bytes("OMENUDOS.3"), "EDIT\r\n");
  EXPECT_EQ(Bytes("OMENUBAK.2"), "OLD 2\r\n");
  EXPECT_EQ(Bytes("OMENUBAK.3"), "OLD 3\r\n");
  EXPECT_EQ(Bytes("OMENUDOS.BAK"), "the editor's\r\n");
  EXPECT_EQ(Entries().find("$$$"), std::string::npos);
  EXPECT_EQ(Entries().find("OMENUBAK.1"), std::string::npos);

  // Imported again, nothing differs: nothing is replaced and the kept texts stay.
  EXPECT_EQ(Orlan("import in.cfg menu.lib example").Status, 0);
  EXPECT_EQ(Bytes("OMENUBAK.2"), "OLD 2\r\n");
  EXPECT_EQ(Orlan("source menu.lib example").Out, cfg);
}

// An item's question lines are command lines like any other: into its command file and back.
TEST_F(Orlanlib, QuestionLinesSurviveImportAndSource) {
  std::string questions = Bytes("WORKED.CFG");
  const std::string commands = "     CD \\WP\r\n     WP\r\n";
  const std::string asking =
      "     #ask HOST=example.org Host name:\r\n     #confirm Connect?\r\n"
      "     ssh \"$HOST\"\r\n     #leave\r\n";
  ASSERT_NE(questions.find(commands), std::string::npos);
  questions.replace(questions.find(commands), commands.size(), asking);
  Put("ASK.CFG", questions);
  EXPECT_EQ(Orlan("import ASK.CFG menu.lib example").Status, 0);
  EXPECT_EQ(Bytes("OMENUDOS.1"),
            "#ask HOST=example.org Host name:\r\n#confirm Connect?\r\nssh \"$HOST\"\r\n#leave\r\n");
  const Outcome source = Orlan("source menu.lib example");
  EXPECT_EQ(source.Status, 0);
  EXPECT_EQ(source.Out, questions);
}

TEST_F(Orlanlib, AnImportThatCannotBeTakenWritesNothing) {
  const std::string worked = Bytes("WORKED.CFG");
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {worked + "!ITEM;NAME=late\r\n", "orlanlib: in.cfg:47: !ITEM outside a !SUBMENU\n"},
      // Keys 100 and 1000 both have OMENUDOS.100 (a name is cut to 12 characters).
      {replaced(replaced(worked, "KEY=1\r\n", "KEY=100\r\n"),
                "KEY=3\r\n      HELP=Edit a file\r\n!DOS;REM {Enter you DOS commands starting "
                "here} \r\n     ECHO OFF",
                "KEY=1000\r\n      HELP=Edit a file\r\n!DOS;REM\r\n     DIR"),
       "orlanlib: in.cfg: the keys 100 and 1000 share the command file OMENUDOS.100 but not "
       "their commands\n"},
  };
  for (const auto& c : cases) {
    Put("in.cfg", c.text);
    const Outcome run = Orlan("import in.cfg menu.lib example");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.error);
    EXPECT_EQ(Entries().find("menu.lib"), std::string::npos);
    EXPECT_EQ(Entries().find("OMENUDOS"), std::string::npos);
  }
  const Outcome missing = Orlan("source V2.LIB nosuch");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Err, "orlanlib: V2.LIB: no menu named NOSUCH\n");
  EXPECT_EQ(missing.Out, "");
}

TEST_F(Orlanlib, CommandLinesItCannotUseExitWithTwo) {
  struct Case {
    const char* Arguments;
    const char* Why;  // the first line names what is wrong
  };
  const Case cases[] = {{"", "no command given"},
                        {"list", "wrong number of operands for list"},
                        {"frobnicate X", "unknown command 'frobnicate'"},
                        {"copy A B", "wrong number of operands for copy"},
                        {"pack A B", "wrong number of operands for pack"},
                        {"source A", "wrong number of operands for source"},
                        {"import A B", "wrong number of operands for import"},
                        {"list A -o F", "-o goes with source only"},
                        {"source A B --replace", "--replace goes with import only"},
                        {"source A B -o", "-o needs a file name"}};
  for (const Case& c : cases) {
    const Outcome run = Orlan(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), std::string("orlanlib: ") + c.Why)
        << c.Arguments;
    EXPECT_NE(run.Err.find("Usage: orlanlib list LIB"), std::string::npos) << c.Arguments;
  }
  const Outcome help = Orlan("--help");
  EXPECT_EQ(help.Status, 0);
  std::istringstream lines(help.Out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(Orlan("--version").Out, "orlanlib (OrlanMenu) 1.0\n");
}

TEST_F(Orlanlib, OutputThatCannotBeWrittenIsAFailure) {
  ASSERT_EQ(Orlan("import WORKED.CFG menu.lib example").Status, 0);
  for (const char* arguments :
       {"list V2.LIB", "dump V2.LIB MAIN", "--help", "source menu.lib example"}) {
    const Outcome run = Orlan(arguments, "/dev/full");
    EXPECT_EQ(run.Status, 1) << arguments;
    EXPECT_EQ(run.Err, "orlanlib: standard output: write error\n") << arguments;
  }
}

}  // namespace
