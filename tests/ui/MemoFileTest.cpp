// Loading into and saving from the memo editor's buffer on a scratch drive: every outcome,
// driven by the file layer's planned faults, and the old file intact after a failed save.
#include <string>

#include "tests/ui/DosTestDrive.h"
#include "tests/ui/MemoFixture.h"
#include "ui/dos/DosFault.h"
#include "ui/widgets/memo/MemoFile.h"

namespace {

using memotest::Dos;
using memotest::PutText;
using memotest::Shown;
using ui::DosCall;
using ui::DosError;
using ui::MemoLoad;
using ui::MemoSave;

// Each test gets the scratch drive and an empty 64-byte document. Files are put and checked
// through Root, while the code under test reaches them by DOS names, either relative or from
// "C:\".
class MemoFileTest : public dostest::DosDriveFixture {
 protected:
  void SetUp() override {
    // The base SetUp is hidden by this override and has to be called by name.
    DosDriveFixture::SetUp();
    ASSERT_TRUE(document_.Allocate(64));  // room for 61 bytes
  }

  ui::MemoDocument document_;
};

TEST_F(MemoFileTest, LoadingGivesTheTextInItsDosForm) {
  struct Case {
    const char* What;
    std::string Bytes;
    const char* Shown;
  };
  // The Ctrl-Z case keeps only the five bytes before the mark. Shown prints CR LF and a lone LF
  // alike, so the lone LF case proves the line break but not which bytes are stored.
  const Case cases[] = {
      {"CR LF lines", Dos("one\ntwo\n"), "one\ntwo\n"},
      {"a last line without its end", Dos("one\ntwo"), "one\ntwo"},
      {"a Ctrl-Z ends the text", Dos("one\n") + "\x1Atwo", "one\n"},
      {"a lone LF is a line end", "one\ntwo", "one\ntwo"},
      {"a lone CR stays in the line", "a\rb", "a\rb"},
      {"an empty file", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PutFile(Root / "T.TXT", c.Bytes);
    // Moves the cursor off 0 and marks the text modified, so that the checks below prove that
    // loading resets both.
    document_.Type('x');
    const ui::MemoLoadResult result = ui::LoadMemoFile(document_, "T.TXT");
    EXPECT_EQ(result.Outcome, MemoLoad::Loaded);
    EXPECT_EQ(result.Note, ui::MemoError::None);
    EXPECT_EQ(Shown(document_.Text()), c.Shown);
    EXPECT_EQ(document_.Cursor(), 0u);
    EXPECT_FALSE(document_.Modified());
  }
  PutFile(Root / "T.TXT", "a\rb\r\n");
  ui::LoadMemoFile(document_, "T.TXT");
  // Shown drops a CR before an LF, so only the raw length tells that both bytes of the line end
  // are stored: a, CR, b, CR, LF.
  EXPECT_EQ(document_.Text().Length(), 5u);  // byte for byte
}

TEST_F(MemoFileTest, LoadOutcomes) {
  struct Case {
    const char* What;
    DosCall Fails;
    // 0 plans no fault, and then Fails and Error are not used.
    std::size_t Nth;
    DosError Error;
    const char* Path;
    std::string Bytes;
    MemoLoad Outcome;
    const char* Shown;
  };
  // The largest text the 64-byte buffer takes; the next string is one byte over. The table keeps a
  // pointer into this one, so it has to outlive the table.
  const std::string fits(61, 'a');
  const std::string tooLarge(62, 'a');
  // An existing file that cannot be opened has the same outcome as a missing one. A close error
  // keeps the text, as it was read in full by then; the other failures leave the document empty.
  const Case cases[] = {
      {"loaded", DosCall::Open, 0, DosError::None, "T.TXT", "text", MemoLoad::Loaded, "text"},
      {"just fits", DosCall::Open, 0, DosError::None, "T.TXT", fits, MemoLoad::Loaded,
       fits.c_str()},
      {"not found", DosCall::Open, 0, DosError::None, "NONE.TXT", "", MemoLoad::NotFound, ""},
      {"not openable", DosCall::Open, 1, DosError::AccessDenied, "T.TXT", "text",
       MemoLoad::NotFound, ""},
      {"path not found", DosCall::Open, 0, DosError::None, "NODIR\\T.TXT", "",
       MemoLoad::PathNotFound, ""},
      {"no such drive", DosCall::Open, 0, DosError::None, "Q:\\T.TXT", "", MemoLoad::PathNotFound,
       ""},
      {"read error", DosCall::Read, 1, DosError::ReadFault, "T.TXT", "text", MemoLoad::ReadError,
       ""},
      {"too large", DosCall::Open, 0, DosError::None, "T.TXT", tooLarge, MemoLoad::TooLarge, ""},
      {"close error", DosCall::Close, 1, DosError::InvalidHandle, "T.TXT", "text",
       MemoLoad::CloseError, "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PutFile(Root / "T.TXT", c.Bytes);
    // Old text in the document lets an empty result prove that a failed load clears it.
    PutText(document_, "old");
    // With cutting allowed, the file that is too large would be loaded in part instead of refused.
    document_.Options().CutOversized = false;
    if (c.Nth != 0) ui::DosFailCall(c.Fails, c.Nth, c.Error);
    const ui::MemoLoadResult result = ui::LoadMemoFile(document_, c.Path);
    // Cleared right after the call, so that a fault that was not reached cannot hit the next case.
    ui::DosClearFaults();
    EXPECT_EQ(result.Outcome, c.Outcome);
    EXPECT_EQ(Shown(document_.Text()), c.Shown);
    EXPECT_FALSE(document_.Modified());
  }
}

TEST_F(MemoFileTest, AnOversizedFileIsCutAtALineEndWhenAllowed) {
  std::string bytes;
  for (int line = 0; line < 10; ++line) bytes += Dos("line " + std::to_string(line) + "\n");
  PutFile(Root / "T.TXT", bytes);  // 80 bytes
  document_.Options().CutOversized = true;
  EXPECT_EQ(ui::LoadMemoFile(document_, "T.TXT").Outcome, MemoLoad::Loaded);
  EXPECT_EQ(Shown(document_.Text()), "line 0\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\n");
}

TEST_F(MemoFileTest, LoadingNotesLongLinesAndTooManyLines) {
  // The fixture's 61 bytes cannot hold the 300-character line, so the document is given a larger
  // buffer.
  ASSERT_TRUE(document_.Allocate(1024));
  PutFile(Root / "T.TXT", std::string(300, 'a'));
  ui::MemoLoadResult result = ui::LoadMemoFile(document_, "T.TXT");
  EXPECT_EQ(result.Note, ui::MemoError::LineTooLong);
  // A line holds at most 255 characters; loading breaks the longer one there and 45 remain for the
  // next. The note reports this while the rest of the text is kept.
  EXPECT_EQ(Shown(document_.Text()), std::string(255, 'a') + "\n" + std::string(45, 'a'));
  PutFile(Root / "T.TXT", Dos("1\n2\n3\n"));
  // The line end after "3" does not begin a fourth line, so a limit of 3 is met exactly.
  document_.Options().MaxLines = 3;
  EXPECT_EQ(ui::LoadMemoFile(document_, "T.TXT").Note, ui::MemoError::None);
  document_.Options().MaxLines = 2;
  EXPECT_EQ(ui::LoadMemoFile(document_, "T.TXT").Note, ui::MemoError::LinesExceeded);
  // Going over the line limit is only noted: the whole text is loaded all the same.
  EXPECT_EQ(Shown(document_.Text()), "1\n2\n3\n");
}

TEST_F(MemoFileTest, SavingKeepsTheLastVersionAsTheBackup) {
  PutText(document_, "first\nversion");
  // The text lacks a last line end and saving adds it, as the bytes below show. There is no backup
  // yet, because there was no older file to keep.
  ASSERT_EQ(ui::SaveMemoFile(document_.Text(), "OMENUDOS.5").Outcome, MemoSave::Saved);
  EXPECT_EQ(FileBytes(Root / "OMENUDOS.5"), Dos("first\nversion\n"));
  EXPECT_FALSE(dostest::fs::exists(Root / "OMENUDOS.BAK"));
  PutText(document_, "second\n");
  ASSERT_EQ(ui::SaveMemoFile(document_.Text(), "OMENUDOS.5").Outcome, MemoSave::Saved);
  EXPECT_EQ(FileBytes(Root / "OMENUDOS.5"), Dos("second\n"));
  // The backup takes the file's name with the extension replaced, and holds what the first save
  // wrote.
  EXPECT_EQ(FileBytes(Root / "OMENUDOS.BAK"), Dos("first\nversion\n"));
  // The new text is first written under this temporary name, which must be gone after a save.
  EXPECT_FALSE(dostest::fs::exists(Root / "OMENUDOS.$$$"));
  PutText(document_, "");
  ASSERT_EQ(ui::SaveMemoFile(document_.Text(), "OMENUDOS.5").Outcome, MemoSave::Saved);
  // An empty text gives an empty file: no line end is added where there is no line.
  EXPECT_EQ(FileBytes(Root / "OMENUDOS.5"), "");
}

TEST_F(MemoFileTest, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere) {
  struct Case {
    const char* What;
    DosCall Fails;
    std::size_t Nth;
    DosError Error;
    MemoSave Outcome;
  };
  // The outcome does not always name the failing call: a failed rename is reported as CannotCreate
  // and a failed commit as CannotWrite.
  const Case cases[] = {
      {"cannot create", DosCall::Create, 1, DosError::AccessDenied, MemoSave::CannotCreate},
      {"cannot write", DosCall::Write, 1, DosError::WriteFault, MemoSave::CannotWrite},
      {"cannot write the second run", DosCall::Write, 2, DosError::WriteFault,
       MemoSave::CannotWrite},
      {"cannot close", DosCall::Close, 1, DosError::WriteFault, MemoSave::CannotClose},
      {"the new file cannot take the name", DosCall::Rename, 1, DosError::AccessDenied,
       MemoSave::CannotCreate},
      {"the new file cannot be put on the disk", DosCall::Commit, 1, DosError::WriteFault,
       MemoSave::CannotWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Both files are written anew for each case, so one case's result cannot pass for another's.
    PutFile(Root / "AUTOEXEC.BAT", "old\r\n");
    PutFile(Root / "AUTOEXEC.BAK", "older\r\n");
    PutText(document_, "new\ntext");
    document_.Right();  // the gap inside the text: two runs to write
    // Typing after the first character gives "n!ew"; the text on either side of the gap is then
    // written by a call of its own, which the fault on the second write needs.
    document_.Type('!');
    ui::DosFailCall(c.Fails, c.Nth, c.Error);
    EXPECT_EQ(ui::SaveMemoFile(document_.Text(), "C:\\AUTOEXEC.BAT").Outcome, c.Outcome);
    ui::DosClearFaults();
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "old\r\n");
    // The rename comes after the backup step, so for that case only the file itself is checked.
    if (c.Fails != DosCall::Rename) {
      EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "older\r\n");
    }
    EXPECT_FALSE(dostest::fs::exists(Root / "AUTOEXEC.$$$"));
  }
}

TEST_F(MemoFileTest, AFullDiskIsAWriteError) {
  PutFile(Root / "T.TXT", "old\r\n");
  PutText(document_, "a longer text than there is room for");
  // Ten bytes are too few for the 36 characters and their line end, so the write fails from lack
  // of room and not from a planned fault.
  ui::DosSetDiskLimit('C', 10);
  EXPECT_EQ(ui::SaveMemoFile(document_.Text(), "T.TXT").Outcome, MemoSave::CannotWrite);
  ui::DosClearFaults();
  // The old file survives because the new bytes went to the temporary file, which is removed
  // again.
  EXPECT_EQ(FileBytes(Root / "T.TXT"), "old\r\n");
  EXPECT_FALSE(dostest::fs::exists(Root / "T.$$$"));
}

TEST_F(MemoFileTest, WithNoBackupPossibleTheFileIsReplacedAllTheSame) {
  PutFile(Root / "T.TXT", "old\r\n");
  PutText(document_, "new\n");
  // The backup is made with a link; when that fails the save goes on and still reports Saved.
  ui::DosFailCall(DosCall::Link, 1, DosError::AccessDenied);
  EXPECT_EQ(ui::SaveMemoFile(document_.Text(), "T.TXT").Outcome, MemoSave::Saved);
  EXPECT_EQ(FileBytes(Root / "T.TXT"), "new\r\n");
  EXPECT_FALSE(dostest::fs::exists(Root / "T.$$$"));

  PutFile(Root / "T.TXT", "old\r\n");
  // An older backup has to exist here, or there would be nothing to delete and the fault would not
  // be met.
  PutFile(Root / "T.BAK", "older\r\n");
  PutText(document_, "new\n");
  ui::DosFailCall(DosCall::Delete, 1, DosError::AccessDenied);  // the old backup stays
  EXPECT_EQ(ui::SaveMemoFile(document_.Text(), "T.TXT").Outcome, MemoSave::Saved);
  EXPECT_EQ(FileBytes(Root / "T.TXT"), "new\r\n");
  EXPECT_EQ(FileBytes(Root / "T.BAK"), "older\r\n");
}

// The backup's name would be the file's own, so no older version is kept: the new text simply
// takes its place.
TEST_F(MemoFileTest, AFileNamedLikeItsBackupIsWrittenInPlace) {
  PutFile(Root / "NOTES.BAK", "old\r\n");
  PutText(document_, "new");
  EXPECT_EQ(ui::SaveMemoFile(document_.Text(), "NOTES.BAK").Outcome, MemoSave::Saved);
  EXPECT_EQ(FileBytes(Root / "NOTES.BAK"), "new\r\n");
}

// A load that leaves the file unread keeps its text from being saved in the file's place; a
// file that is not there (and only that) starts a new text that may be.
TEST(MemoMaySaveOver, OnlyAWholeFileOrNoFileAtAll) {
  // NotFound is decided by its error: with FileNotFound there is nothing to lose, with
  // AccessDenied a file may be there unread. A close error comes after the whole text was read, so
  // saving is allowed.
  const struct {
    MemoLoad Outcome;
    DosError Error;
    bool May;
  } cases[] = {
      {MemoLoad::Loaded, DosError::None, true},
      {MemoLoad::CloseError, DosError::InvalidHandle, true},
      {MemoLoad::NotFound, DosError::FileNotFound, true},
      {MemoLoad::NotFound, DosError::AccessDenied, false},
      {MemoLoad::PathNotFound, DosError::PathNotFound, false},
      {MemoLoad::ReadError, DosError::ReadFault, false},
      {MemoLoad::TooLarge, DosError::None, false},
  };
  for (const auto& c : cases) {
    // Built by hand, without a load, so that the answer depends on just the two fields set here.
    ui::MemoLoadResult loaded;
    loaded.Outcome = c.Outcome;
    loaded.Error = c.Error;
    // The cases have no names, so a failure prints the outcome and error numbers instead.
    EXPECT_EQ(ui::MemoMaySaveOver(loaded), c.May)
        << static_cast<int>(c.Outcome) << " " << ui::DosErrorNumber(c.Error);
  }
}

}  // namespace
