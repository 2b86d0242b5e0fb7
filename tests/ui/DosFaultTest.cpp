// Planned failures and disk limits, as the callers' tests use them.
#include <string>

#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosTextFile.h"

namespace {

using ui::DosCall;
using ui::DosError;
using ui::DosHandle;

using DosFaultFixture = dostest::DosDriveFixture;

// The count runs over successful writes too, so the third one is hit. It writes nothing and leaves
// the file pointer alone, which is why "44" follows "22" directly in the file.
TEST_F(DosFaultFixture, TheNthWriteFailsAndLaterOnesSucceed) {
  ui::DosFailCall(DosCall::Write, 3, DosError::WriteFault);
  DosHandle handle;
  ASSERT_EQ(ui::DosCreateFile("OUT.BIN", handle), DosError::None);
  std::size_t written = 99;
  EXPECT_EQ(ui::DosWrite(handle, "11", 2, written), DosError::None);
  EXPECT_EQ(ui::DosWrite(handle, "22", 2, written), DosError::None);
  EXPECT_EQ(ui::DosWrite(handle, "33", 2, written), DosError::WriteFault);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(ui::DosWrite(handle, "44", 2, written), DosError::None);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);
  EXPECT_EQ(FileBytes(Root / "OUT.BIN"), "112244");
}

// Each fault is planned just before the call it is meant for and is spent by it: the open that
// fails with FileNotFound succeeds when repeated.
TEST_F(DosFaultFixture, EachKindOfCallCanBeMadeToFail) {
  PutFile(Root / "IN.TXT", "data");
  DosHandle handle = 0;
  ui::DosFailCall(DosCall::Create, 1, DosError::AccessDenied);
  EXPECT_EQ(ui::DosCreateFile("NEW.TXT", handle), DosError::AccessDenied);
  // The planned failure strikes before the host file is made.
  EXPECT_FALSE(dostest::fs::exists(Root / "NEW.TXT"));
  ui::DosFailCall(DosCall::Open, 1, DosError::FileNotFound);
  EXPECT_EQ(ui::DosOpenFile("IN.TXT", ui::DosAccess::Read, handle), DosError::FileNotFound);

  ASSERT_EQ(ui::DosOpenFile("IN.TXT", ui::DosAccess::Read, handle), DosError::None);
  char bytes[4];
  // Starts at a value no read here could give, so the 0 below must have been set by the failing
  // call.
  std::size_t got = 9;
  ui::DosFailCall(DosCall::Read, 1, DosError::ReadFault);
  EXPECT_EQ(ui::DosRead(handle, bytes, 4, got), DosError::ReadFault);
  EXPECT_EQ(got, 0u);
  std::uint32_t position = 0;
  ui::DosFailCall(DosCall::Seek, 1, DosError::SeekError);
  EXPECT_EQ(ui::DosSeek(handle, 2, ui::DosSeekFrom::Start, position), DosError::SeekError);
  EXPECT_EQ(ui::DosRead(handle, bytes, 4, got), DosError::None);  // still at the start
  EXPECT_EQ(std::string(bytes, got), "data");
  ui::DosFailCall(DosCall::Close, 1, DosError::WriteFault);
  EXPECT_EQ(ui::DosClose(handle), DosError::WriteFault);
  EXPECT_EQ(ui::DosClose(handle), DosError::InvalidHandle);  // the handle is gone all the same

  ui::DosFailCall(DosCall::Rename, 1, DosError::AccessDenied);
  EXPECT_EQ(ui::DosRename("IN.TXT", "IN.BAK"), DosError::AccessDenied);
  ui::DosFailCall(DosCall::Delete, 1, DosError::AccessDenied);
  EXPECT_EQ(ui::DosDeleteFile("IN.TXT"), DosError::AccessDenied);
  // Neither the failed rename nor the failed delete touched the file.
  EXPECT_EQ(FileBytes(Root / "IN.TXT"), "data");

  ui::DosFailCall(DosCall::Read, 2, DosError::ReadFault);
  // Drops the fault still waiting for a second read, so the text file is read without error.
  ui::DosClearFaults();
  ui::DosTextLines lines;
  EXPECT_EQ(ui::DosReadTextFile("IN.TXT", lines), DosError::None);
}

TEST_F(DosFaultFixture, AFullDiskWritesWhatFitsAndSaysSo) {
  PutFile(Root / "OLD.DAT", std::string(10, 'o'));
  // The limit is the number of bytes still free from now on; the 10 bytes of OLD.DAT are not
  // charged against it.
  ui::DosSetDiskLimit('C', 5);
  DosHandle handle;
  ASSERT_EQ(ui::DosCreateFile("NEW.DAT", handle), DosError::None);
  std::size_t written = 0;
  EXPECT_EQ(ui::DosWrite(handle, "abc", 3, written), DosError::None);
  // "abc" left 2 of the 5 bytes, so only "de" is written, and the count says so along with the
  // error.
  EXPECT_EQ(ui::DosWrite(handle, "defg", 4, written), DosError::DiskFull);
  EXPECT_EQ(written, 2u);
  EXPECT_EQ(ui::DosWrite(handle, "h", 1, written), DosError::DiskFull);
  EXPECT_EQ(written, 0u);
  std::uint32_t position = 0;
  ASSERT_EQ(ui::DosSeek(handle, 0, ui::DosSeekFrom::Start, position), DosError::None);
  EXPECT_EQ(ui::DosWrite(handle, "ABCDE", 5, written), DosError::None);  // overwriting is free
  ASSERT_EQ(ui::DosSeek(handle, 3, ui::DosSeekFrom::Start, position), DosError::None);
  EXPECT_EQ(ui::DosTruncate(handle), DosError::None);  // gives 2 bytes back
  // The 2 bytes given back by the truncation take "xy", and the disk is full again.
  EXPECT_EQ(ui::DosWrite(handle, "xyz", 3, written), DosError::DiskFull);
  EXPECT_EQ(written, 2u);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);
  EXPECT_EQ(FileBytes(Root / "NEW.DAT"), "ABCxy");

  EXPECT_EQ(ui::DosDeleteFile("OLD.DAT"), DosError::None);  // gives its 10 bytes back
  std::uint64_t free = 0;
  ASSERT_EQ(ui::DosDiskFree('C', free), DosError::None);
  // The disk was full before the delete, so these are exactly the bytes of OLD.DAT.
  EXPECT_EQ(free, 10u);
  const std::string_view text[] = {"12345678", "9"};
  EXPECT_EQ(ui::DosWriteTextFile("TEXT.TXT", text), DosError::DiskFull);
  // The first line and its CR LF take 8 + 2 = 10 bytes, all there is. The second line fails, and
  // the part already written stays on the disk.
  EXPECT_EQ(FileBytes(Root / "TEXT.TXT"), "12345678\r\n");
}

// Drive D has no room for even one byte, while C has no limit set and takes the same text.
TEST_F(DosFaultFixture, ALimitAppliesToItsDriveOnly) {
  MapDrive('D');
  ui::DosSetDiskLimit('D', 0);
  const std::string_view text[] = {"line"};
  EXPECT_EQ(ui::DosWriteTextFile("C:\\A.TXT", text), DosError::None);
  EXPECT_EQ(ui::DosWriteTextFile("D:\\A.TXT", text), DosError::DiskFull);
}

}  // namespace
