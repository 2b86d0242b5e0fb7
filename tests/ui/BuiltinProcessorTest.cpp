// The built-in command processor's COPY over a scratch drive: targets, DOS's messages, and
// the failures that must leave no part of a file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/widgets/command/BuiltinProcessor.h"

namespace {

// The count line closes a COPY reply, after an error message too. A line that is no known command
// gets no count.
constexpr const char* OneCopied = "        1 file(s) copied\r\n";
constexpr const char* NoneCopied = "        0 file(s) copied\r\n";

class BuiltinProcessorTest : public dostest::DosDriveFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the files are put under the Root it provides.
    DosDriveFixture::SetUp();
    PutFile(Root / "OMENU.EXE", std::string(100, 'e'));
    PutFile(Root / "MENU.CFG", "cfg");
    dostest::fs::create_directories(Root / "OMENU");
  }

  // Runs one command line and returns what it printed. The callback captures nothing and reaches
  // the string through the context pointer; it appends, so a reply sent in several pieces comes
  // back whole.
  static std::string Reply(std::string_view line) {
    std::string out;
    ui::RunBuiltinCommand(
        line,
        [](std::string_view bytes, void* context) {
          static_cast<std::string*>(context)->append(bytes);
        },
        &out);
    return out;
  }

  // The names in a host directory, sorted.
  static std::vector<std::string> Names(const dostest::fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : dostest::fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order, so comparing lists needs the sort.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A directory target is recognised with or without a closing backslash and the source's name is
// added to it. Case does not matter, and switches may touch the command or stand between the
// names.
TEST_F(BuiltinProcessorTest, CopyIntoADirectoryOrToAFile) {
  const dostest::fs::path d = MapDrive('D');
  struct Case {
    const char* Line;
    dostest::fs::path Made;
    std::string Bytes;
  };
  const Case cases[] = {
      {"COPY OMENU.EXE C:\\OMENU", Root / "OMENU" / "OMENU.EXE", std::string(100, 'e')},
      {"copy menu.cfg c:\\omenu\\", Root / "OMENU" / "MENU.CFG", "cfg"},
      {"COPY MENU.CFG C:\\OMENU\\NEW.CFG", Root / "OMENU" / "NEW.CFG", "cfg"},
      {"COPY/B MENU.CFG /V SECOND.CFG", Root / "SECOND.CFG", "cfg"},
      {"  COPY   C:\\OMENU.EXE   D:\\  ", d / "OMENU.EXE", std::string(100, 'e')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reply(c.Line), OneCopied) << c.Line;
    EXPECT_EQ(FileBytes(c.Made), c.Bytes) << c.Line;
  }
}

TEST_F(BuiltinProcessorTest, WithoutATargetTheCopyGoesToTheCurrentDirectory) {
  // The source lies in the root, so the current directory must be another one, or the file would
  // be copied onto itself.
  ASSERT_EQ(ui::DosChangeDir("C:\\OMENU"), ui::DosError::None);
  EXPECT_EQ(Reply("COPY C:\\MENU.CFG"), OneCopied);
  EXPECT_EQ(FileBytes(Root / "OMENU" / "MENU.CFG"), "cfg");
}

TEST_F(BuiltinProcessorTest, AnExistingTargetIsReplaced) {
  // The old text is longer than the new, so bytes left over from it would show in the comparison.
  PutFile(Root / "OMENU" / "MENU.CFG", "an older and longer menu");
  EXPECT_EQ(Reply("COPY MENU.CFG C:\\OMENU"), OneCopied);
  EXPECT_EQ(FileBytes(Root / "OMENU" / "MENU.CFG"), "cfg");
  EXPECT_EQ(Names(Root / "OMENU"), (std::vector<std::string>{"MENU.CFG"}));
}

TEST_F(BuiltinProcessorTest, DosMessages) {
  struct Case {
    const char* Line;
    std::string Reply;
  };
  const Case cases[] = {
      {"COPY ORLANBLD.EXE C:\\OMENU",
       std::string("File not found - ORLANBLD.EXE\r\n") + NoneCopied},
      {"COPY OMENU C:\\OMENU", std::string("File not found - OMENU\r\n") + NoneCopied},
      {"COPY MENU.CFG menu.cfg", std::string("File cannot be copied onto itself\r\n") + NoneCopied},
      {"COPY MENU.CFG C:\\", std::string("File cannot be copied onto itself\r\n") + NoneCopied},
      {"COPY MENU.CFG C:\\NODIR\\X.CFG", std::string("Invalid directory\r\n") + NoneCopied},
      {"COPY MENU.CFG Q:\\", std::string("Invalid drive\r\n") + NoneCopied},
      {"COPY", std::string("Required parameter missing\r\n") + NoneCopied},
      {"COPY A B C", std::string("Too many parameters - C\r\n") + NoneCopied},
      {"COPY /Q MENU.CFG X", std::string("Invalid switch - /Q\r\n") + NoneCopied},
      {"DIR", "Bad command or file name\r\n"},
      {"MENU.CFG", "Bad command or file name\r\n"},
      {"COPYX MENU.CFG X", "Bad command or file name\r\n"},
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Reply(c.Line), c.Reply) << c.Line;
  // OMENU was a valid target in several of these lines, so it must still be empty after the
  // refusals.
  EXPECT_EQ(Names(Root / "OMENU"), std::vector<std::string>{});
}

// Each failure on the way leaves the old target as it was and nothing else in its place.
TEST_F(BuiltinProcessorTest, AFailedCopyLeavesNoPartOfAFile) {
  struct Case {
    const char* What;
    ui::DosCall Call;
    ui::DosError Error;
    const char* Message;
  };
  const Case cases[] = {
      {"create", ui::DosCall::Create, ui::DosError::AccessDenied, "Access denied"},
      {"read", ui::DosCall::Read, ui::DosError::ReadFault, "Read fault"},
      {"write", ui::DosCall::Write, ui::DosError::WriteFault, "Write fault"},
      {"close", ui::DosCall::Close, ui::DosError::DiskFull, "Insufficient disk space"},
      {"rename", ui::DosCall::Rename, ui::DosError::AccessDenied, "Access denied"},
  };
  for (bool oldTarget : {false, true}) {
    for (const Case& c : cases) {
      // A fresh directory per case keeps a leftover from one failure out of the next comparison.
      dostest::fs::remove_all(Root / "OMENU");
      dostest::fs::create_directories(Root / "OMENU");
      if (oldTarget) PutFile(Root / "OMENU" / "OMENU.EXE", "old");
      ui::DosFailCall(c.Call, 1, c.Error);
      EXPECT_EQ(Reply("COPY OMENU.EXE C:\\OMENU"), std::string(c.Message) + "\r\n" + NoneCopied)
          << c.What;
      // Faults are cleared before the next case, so that it meets only the one it sets itself.
      ui::DosClearFaults();
      if (oldTarget) {
        EXPECT_EQ(Names(Root / "OMENU"), std::vector<std::string>{"OMENU.EXE"}) << c.What;
        EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENU.EXE"), "old") << c.What;
      } else {
        EXPECT_EQ(Names(Root / "OMENU"), std::vector<std::string>{}) << c.What;
      }
    }
  }
}

TEST_F(BuiltinProcessorTest, AFullDiskLeavesNoHalfWrittenTarget) {
  PutFile(Root / "OMENU" / "ORLANBLD.EXE", "old builder");
  PutFile(Root / "ORLANBLD.EXE", std::string(10000, 'b'));
  // The drive already holds more than 10000 bytes, yet a small copy still succeeds below, so the
  // limit does not count the files that were there before. The 10000-byte source runs past 5000
  // while it is being written.
  ui::DosSetDiskLimit('C', 5000);
  EXPECT_EQ(Reply("COPY ORLANBLD.EXE C:\\OMENU"),
            std::string("Insufficient disk space\r\n") + NoneCopied);
  // One name and the old bytes show that neither a partial file nor a damaged target remains.
  EXPECT_EQ(Names(Root / "OMENU"), std::vector<std::string>{"ORLANBLD.EXE"});
  EXPECT_EQ(FileBytes(Root / "OMENU" / "ORLANBLD.EXE"), "old builder");
  // The space the failed copy took is given back: a copy that fits still goes.
  EXPECT_EQ(Reply("COPY OMENU.EXE C:\\OMENU"), OneCopied);
}

}  // namespace
