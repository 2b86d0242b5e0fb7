// Text files: CR LF written, CR LF and LF read, Ctrl-Z ending the text.
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosTextFile.h"
#include "ui/memory/Heap.h"

namespace {

using ui::DosError;

// Writes and reads small text files on the fixture's C: drive and compares them with the raw host
// bytes or the expected lines. ReadLines expects a successful read and copies the lines into
// strings that outlive the DosTextLines they came from; the failure tests call the reader
// directly, to see its error and that no lines remain.
struct DosTextFileFixture : dostest::DosDriveFixture {
  std::vector<std::string> ReadLines(const char* path) {
    ui::DosTextLines lines;
    EXPECT_EQ(ui::DosReadTextFile(path, lines), DosError::None);
    std::vector<std::string> result;
    for (std::size_t i = 0; i < lines.Count(); ++i) result.emplace_back(lines.Line(i));
    return result;
  }
};

TEST_F(DosTextFileFixture, WritesCrLfAfterEveryLineAndNoEndMark) {
  const std::string_view lines[] = {"@ECHO OFF", "", "PATH=C:\\DOS;C:\\OMENU"};
  ASSERT_EQ(ui::DosWriteTextFile("GOMENU.BAT", lines), DosError::None);
  EXPECT_EQ(FileBytes(Root / "GOMENU.BAT"), "@ECHO OFF\r\n\r\nPATH=C:\\DOS;C:\\OMENU\r\n");
  ASSERT_EQ(ui::DosWriteTextFile("EMPTY.BAT", {}), DosError::None);
  EXPECT_EQ(FileBytes(Root / "EMPTY.BAT"), "");
}

TEST_F(DosTextFileFixture, ReadsLinesWhateverTheirEnds) {
  using Lines = std::vector<std::string>;
  // A lone CR is part of the text, and a last line needs no ending. Ctrl-Z (0x1A) ends the text
  // even within a line, so "half" is kept as a line, but straight after a line end it adds no
  // empty one.
  const std::pair<std::string, Lines> cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\n\r\n\nfour\n", {"one", "", "", "four"}},
      {"a\rb\r\n", {"a\rb"}},
      {"kept\r\n\x1A", {"kept"}},
      {"kept\r\nhalf\x1Alost\r\nlost\r\n", {"kept", "half"}},
      {"\x1A"
       "all lost\r\n",
       {}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    PutFile(Root / "TEXT.TXT", bytes);
    EXPECT_EQ(ReadLines("TEXT.TXT"), expected);
  }
}

TEST_F(DosTextFileFixture, ReportsMissingFilesAndShortMemory) {
  ui::DosTextLines lines;
  EXPECT_EQ(ui::DosReadTextFile("NONE.TXT", lines), DosError::FileNotFound);
  EXPECT_EQ(lines.Count(), 0u);
  PutFile(Root / "BIG.TXT", std::string(4000, 'x') + "\r\n");
  // Leaves 1024 bytes for a file of 4002, so the text itself cannot be held.
  ui::SetHeapBudget(ui::HeapInUse() + 1024);
  EXPECT_EQ(ui::DosReadTextFile("BIG.TXT", lines), DosError::InsufficientMemory);
  // The budget is restored first, so that the next failure comes from the counted allocation
  // alone.
  ui::SetHeapBudget(ui::DefaultHeapBudget);
  EXPECT_EQ(lines.Count(), 0u);
  ui::FailAllocationAfter(2);  // the text fits, the table of lines does not
  EXPECT_EQ(ui::DosReadTextFile("BIG.TXT", lines), DosError::InsufficientMemory);
  ui::FailAllocationAfter(0);
  EXPECT_EQ(lines.Count(), 0u);
}

TEST_F(DosTextFileFixture, WritesLinesToAnOpenFile) {
  ui::DosHandle handle;
  ASSERT_EQ(ui::DosCreateFile("RESET.BAT", handle), DosError::None);
  EXPECT_EQ(ui::DosWriteTextLine(handle, "PATH=C:\\DOS"), DosError::None);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);
  EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=C:\\DOS\r\n");
}

}  // namespace
