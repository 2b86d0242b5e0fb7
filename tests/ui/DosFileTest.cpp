// File handles, rename and delete, and the directory calls, on a fresh drive per test.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"

namespace {

using ui::DosAccess;
using ui::DosError;
using ui::DosHandle;
using ui::DosSeekFrom;

// Adds short forms of the file calls for steps that are expected to succeed. They check with
// EXPECT, so a failing step is reported and the test goes on.
struct DosFileFixture : dostest::DosDriveFixture {
  DosHandle Create(const char* path) {
    // Starts as no handle, so the value returned is defined whatever the call does.
    DosHandle handle = ui::NoDosHandle;
    EXPECT_EQ(ui::DosCreateFile(path, handle), DosError::None) << path;
    return handle;
  }
  void Write(DosHandle handle, std::string_view bytes) {
    std::size_t written = 0;
    EXPECT_EQ(ui::DosWrite(handle, bytes.data(), bytes.size(), written), DosError::None);
    EXPECT_EQ(written, bytes.size());
  }
  std::string Read(DosHandle handle, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    EXPECT_EQ(ui::DosRead(handle, bytes.data(), size, got), DosError::None);
    // Cut to the bytes actually read, so a short read at the end of the file shows as a shorter
    // string.
    bytes.resize(got);
    return bytes;
  }
  std::uint32_t Seek(DosHandle handle, std::int32_t offset, DosSeekFrom from) {
    std::uint32_t position = 0;
    EXPECT_EQ(ui::DosSeek(handle, offset, from, position), DosError::None);
    return position;
  }
  void MakeReadOnly(const dostest::fs::path& path) { chmod(path.c_str(), 0444); }
};

// One file pointer runs through the whole test, so each step depends on where the last one left
// it.
TEST_F(DosFileFixture, WritesSeeksAndReadsBack) {
  DosHandle file = Create("DATA.BIN");
  Write(file, "HELLO WORLD");
  std::uint32_t size = 0;
  EXPECT_EQ(ui::DosFileSize(file, size), DosError::None);
  EXPECT_EQ(size, 11u);
  EXPECT_EQ(Seek(file, 6, DosSeekFrom::Start), 6u);
  // Asking for 100 bytes from offset 6 gives the 5 that remain and leaves the pointer at the end,
  // 11.
  EXPECT_EQ(Read(file, 100), "WORLD");
  EXPECT_EQ(Read(file, 10), "");  // at the end: nothing, and no error
  EXPECT_EQ(Seek(file, -5, DosSeekFrom::End), 6u);
  // One back from 6 is offset 5, the space between the words, which the next write replaces.
  EXPECT_EQ(Seek(file, -1, DosSeekFrom::Current), 5u);
  Write(file, "_");
  std::uint32_t position = 99;
  EXPECT_EQ(ui::DosSeek(file, -1, DosSeekFrom::Start, position), DosError::SeekError);
  // A seek to before the start fails and leaves the caller's position as it was.
  EXPECT_EQ(position, 99u);
  EXPECT_EQ(Seek(file, 2, DosSeekFrom::End), 13u);  // past the end: a write fills the gap
  Write(file, "!");
  EXPECT_EQ(ui::DosClose(file), DosError::None);
  // The gap at offsets 11 and 12 reads as zeros. The length is given because a plain C string
  // would end at the first of them.
  EXPECT_EQ(FileBytes(Root / "DATA.BIN"), std::string("HELLO_WORLD\0\0!", 14));

  DosHandle again;
  ASSERT_EQ(ui::DosOpenFile("data.bin", DosAccess::ReadWrite, again), DosError::None);
  EXPECT_EQ(Read(again, 5), "HELLO");
  // Reads and writes share the pointer, so after 5 bytes read the plus sign lands at offset 5.
  Write(again, "+");
  EXPECT_EQ(ui::DosClose(again), DosError::None);
  EXPECT_EQ(FileBytes(Root / "DATA.BIN").substr(0, 7), "HELLO+W");
}

TEST_F(DosFileFixture, TruncatesAtTheFilePointer) {
  DosHandle file = Create("CUT.BIN");
  Write(file, "0123456789");
  EXPECT_EQ(Seek(file, 4, DosSeekFrom::Start), 4u);
  EXPECT_EQ(ui::DosTruncate(file), DosError::None);
  // Committed before the host reads the file, since the handle is still open.
  EXPECT_EQ(ui::DosCommitFile(file), DosError::None);
  EXPECT_EQ(FileBytes(Root / "CUT.BIN"), "0123");
  // The file is 4 bytes long now, so 3 past its end is offset 7.
  EXPECT_EQ(Seek(file, 3, DosSeekFrom::End), 7u);
  EXPECT_EQ(ui::DosTruncate(file), DosError::None);  // past the end: nothing changes
  EXPECT_EQ(FileBytes(Root / "CUT.BIN"), "0123");
  EXPECT_EQ(ui::DosClose(file), DosError::None);
  EXPECT_EQ(ui::DosTruncate(file), DosError::InvalidHandle);
  EXPECT_EQ(ui::DosCommitFile(file), DosError::InvalidHandle);

  DosHandle reader;
  ASSERT_EQ(ui::DosOpenFile("CUT.BIN", DosAccess::Read, reader), DosError::None);
  // Truncating changes the file, so a handle opened for reading is refused and the contents stay.
  EXPECT_EQ(ui::DosTruncate(reader), DosError::AccessDenied);
  EXPECT_EQ(ui::DosClose(reader), DosError::None);
  EXPECT_EQ(FileBytes(Root / "CUT.BIN"), "0123");
}

// Names are matched ignoring case. An entry that exists keeps its spelling when it is emptied,
// while a new one is made in upper case.
TEST_F(DosFileFixture, CreateEmptiesAnExistingFileAndKeepsItsName) {
  PutFile(Root / "menu.cfg", "old contents");
  DosHandle file = Create("MENU.CFG");
  Write(file, "new");
  EXPECT_EQ(ui::DosClose(file), DosError::None);
  EXPECT_EQ(FileBytes(Root / "menu.cfg"), "new");
  EXPECT_FALSE(dostest::fs::exists(Root / "MENU.CFG"));
  DosHandle fresh = Create("Fresh.Txt");
  EXPECT_EQ(ui::DosClose(fresh), DosError::None);
  EXPECT_TRUE(dostest::fs::exists(Root / "FRESH.TXT"));  // a new name in DOS form
  // Unlike DosCreateFile, this call refuses a name that exists instead of emptying the file.
  EXPECT_EQ(ui::DosCreateNewFile("FRESH.TXT", fresh), DosError::FileExists);
  EXPECT_EQ(ui::DosCreateNewFile("OTHER.TXT", fresh), DosError::None);
  EXPECT_EQ(ui::DosClose(fresh), DosError::None);
}

TEST_F(DosFileFixture, AccessRulesOfHandlesAndReadOnlyFiles) {
  PutFile(Root / "RO.TXT", "keep");
  MakeReadOnly(Root / "RO.TXT");
  DosHandle handle;
  EXPECT_EQ(ui::DosOpenFile("RO.TXT", DosAccess::Write, handle), DosError::AccessDenied);
  EXPECT_EQ(ui::DosOpenFile("RO.TXT", DosAccess::ReadWrite, handle), DosError::AccessDenied);
  // Creating would empty the file, so the read-only check must come before that; the contents are
  // compared below.
  EXPECT_EQ(ui::DosCreateFile("RO.TXT", handle), DosError::AccessDenied);
  EXPECT_EQ(ui::DosDeleteFile("RO.TXT"), DosError::AccessDenied);
  EXPECT_EQ(FileBytes(Root / "RO.TXT"), "keep");

  ASSERT_EQ(ui::DosOpenFile("RO.TXT", DosAccess::Read, handle), DosError::None);
  std::size_t count = 0;
  // The handle's own access mode decides here: one opened for reading cannot write, and the one
  // opened for writing below cannot read.
  EXPECT_EQ(ui::DosWrite(handle, "x", 1, count), DosError::AccessDenied);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);

  PutFile(Root / "WO.TXT", "data");
  ASSERT_EQ(ui::DosOpenFile("WO.TXT", DosAccess::Write, handle), DosError::None);
  char byte;
  EXPECT_EQ(ui::DosRead(handle, &byte, 1, count), DosError::AccessDenied);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);

  dostest::fs::create_directory(Root / "DIR");
  EXPECT_EQ(ui::DosOpenFile("DIR", DosAccess::Read, handle), DosError::AccessDenied);
  EXPECT_EQ(ui::DosCreateFile("DIR", handle), DosError::AccessDenied);
}

TEST_F(DosFileFixture, ReportsMissingFilesPathsAndDrives) {
  // Preset to a number that was never opened, to show that a failed open resets it to NoDosHandle.
  DosHandle handle = 123;
  EXPECT_EQ(ui::DosOpenFile("NONE.TXT", DosAccess::Read, handle), DosError::FileNotFound);
  EXPECT_EQ(handle, ui::NoDosHandle);
  // A missing directory on the way gives PathNotFound; only a missing last name gives
  // FileNotFound.
  EXPECT_EQ(ui::DosOpenFile("NODIR\\NONE.TXT", DosAccess::Read, handle), DosError::PathNotFound);
  EXPECT_EQ(ui::DosCreateFile("NODIR\\NEW.TXT", handle), DosError::PathNotFound);
  EXPECT_EQ(ui::DosOpenFile("X:\\NONE.TXT", DosAccess::Read, handle), DosError::InvalidDrive);
  EXPECT_EQ(ui::DosCreateFile("X:NEW.TXT", handle), DosError::InvalidDrive);
  EXPECT_FALSE(ui::DosFileExists("NONE.TXT"));
  dostest::fs::create_directory(Root / "DIR");
  // A directory does not count as a file, even though the name exists.
  EXPECT_FALSE(ui::DosFileExists("DIR"));
}

TEST_F(DosFileFixture, RefusesHandlesThatAreNotOpen) {
  DosHandle closed = Create("A.TXT");
  ASSERT_EQ(ui::DosClose(closed), DosError::None);
  // One handle that was open and is closed again, two that this test never opened, the limit
  // itself and the value for no handle.
  for (DosHandle handle : {closed, 0, 4, ui::DosHandleLimit, ui::NoDosHandle}) {
    SCOPED_TRACE(handle);
    char byte = 0;
    std::size_t count = 0;
    std::uint32_t value = 0;
    EXPECT_EQ(ui::DosRead(handle, &byte, 1, count), DosError::InvalidHandle);
    EXPECT_EQ(ui::DosWrite(handle, &byte, 1, count), DosError::InvalidHandle);
    EXPECT_EQ(ui::DosSeek(handle, 0, DosSeekFrom::Start, value), DosError::InvalidHandle);
    EXPECT_EQ(ui::DosFileSize(handle, value), DosError::InvalidHandle);
    EXPECT_EQ(ui::DosClose(handle), DosError::InvalidHandle);
  }
}

// The file is opened over and over until the handles run out, then one is closed to show that its
// number is given out again.
TEST_F(DosFileFixture, RunsOutOfHandlesBeforeTouchingTheFile) {
  PutFile(Root / "KEEP.TXT", "kept");
  std::vector<DosHandle> open;
  DosHandle handle;
  while (ui::DosOpenFile("KEEP.TXT", DosAccess::Read, handle) == DosError::None) {
    open.push_back(handle);
  }
  EXPECT_EQ(open.size(), 15u);
  EXPECT_EQ(ui::DosOpenFile("KEEP.TXT", DosAccess::Read, handle), DosError::TooManyOpenFiles);
  // The free handle must be found before the file is emptied; otherwise this failed call would
  // have destroyed the contents.
  EXPECT_EQ(ui::DosCreateFile("KEEP.TXT", handle), DosError::TooManyOpenFiles);
  EXPECT_EQ(FileBytes(Root / "KEEP.TXT"), "kept");
  ASSERT_EQ(ui::DosClose(open.back()), DosError::None);
  EXPECT_EQ(ui::DosOpenFile("KEEP.TXT", DosAccess::Read, handle), DosError::None);
  EXPECT_EQ(handle, open.back());
}

TEST_F(DosFileFixture, RenamesAndDeletes) {
  PutFile(Root / "menu.lib", "library");
  PutFile(Root / "MENU.BAK", "backup");
  dostest::fs::create_directory(Root / "SUB");
  MapDrive('D');

  // A plain rename never replaces: the target exists, so both files stay as they were.
  EXPECT_EQ(ui::DosRename("MENU.LIB", "MENU.BAK"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosRename("MENU.LIB", "D:\\MENU.LIB"), DosError::NotSameDevice);
  EXPECT_EQ(ui::DosRename("NONE.LIB", "OTHER.LIB"), DosError::FileNotFound);
  EXPECT_EQ(ui::DosRename("NODIR\\A.LIB", "OTHER.LIB"), DosError::PathNotFound);
  EXPECT_EQ(ui::DosRename("MENU.LIB", "NODIR\\A.LIB"), DosError::PathNotFound);
  // A target name with a wildcard in it is reported as PathNotFound, not as a file error.
  EXPECT_EQ(ui::DosRename("MENU.LIB", "BAD?.LIB"), DosError::PathNotFound);
  EXPECT_EQ(FileBytes(Root / "menu.lib"), "library");
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "backup");

  EXPECT_EQ(ui::DosDeleteFile("menu.bak"), DosError::None);
  EXPECT_FALSE(dostest::fs::exists(Root / "MENU.BAK"));
  EXPECT_EQ(ui::DosDeleteFile("MENU.BAK"), DosError::FileNotFound);
  EXPECT_EQ(ui::DosDeleteFile("SUB"), DosError::AccessDenied);

  // The target finds the source's own entry, which does not count as an existing file as long as
  // the spelling differs.
  EXPECT_EQ(ui::DosRename("menu.lib", "MENU.LIB"), DosError::None);  // a change of case
  EXPECT_EQ(FileBytes(Root / "MENU.LIB"), "library");
  EXPECT_FALSE(dostest::fs::exists(Root / "menu.lib"));
  EXPECT_EQ(ui::DosRename("menu.lib", "MENU.LIB"), DosError::AccessDenied);  // no change
  // Within one drive a rename can also move a file to another directory.
  EXPECT_EQ(ui::DosRename("MENU.LIB", "SUB\\MENU.$$$"), DosError::None);
  EXPECT_EQ(FileBytes(Root / "SUB" / "MENU.$$$"), "library");

  EXPECT_EQ(ui::DosRename("SUB", "MENUS"), DosError::None);
  // The file moved along with its renamed directory.
  EXPECT_TRUE(ui::DosFileExists("\\MENUS\\MENU.$$$"));
  ASSERT_EQ(ui::DosChangeDir("MENUS"), DosError::None);
  EXPECT_EQ(ui::DosRename("\\MENUS", "\\OTHER"), DosError::AccessDenied);  // it is current
  EXPECT_EQ(ui::DosRename("\\", "\\ROOT"), DosError::AccessDenied);
}

// Takes the steps of a replacement that keeps a backup: link the old file under a second name,
// then rename the new file over the first.
TEST_F(DosFileFixture, RenamesOverAFileAndLinksASecondName) {
  PutFile(Root / "menu.lib", "old");
  PutFile(Root / "MENU.$$$", "new");
  dostest::fs::create_directory(Root / "SUB");
  MapDrive('D');

  EXPECT_EQ(ui::DosLinkFile("MENU.LIB", "D:\\MENU.BAK"), DosError::NotSameDevice);
  EXPECT_EQ(ui::DosLinkFile("NONE.LIB", "MENU.BAK"), DosError::FileNotFound);
  EXPECT_EQ(ui::DosLinkFile("SUB", "MENU.BAK"), DosError::AccessDenied);
  // Linking does not replace an existing name, unlike DosRenameReplacing below.
  EXPECT_EQ(ui::DosLinkFile("MENU.LIB", "MENU.$$$"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosLinkFile("MENU.LIB", "MENU.BAK"), DosError::None);
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "old");
  EXPECT_EQ(FileBytes(Root / "menu.lib"), "old");

  // Neither side of a replacing rename may be a directory.
  EXPECT_EQ(ui::DosRenameReplacing("MENU.$$$", "SUB"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosRenameReplacing("SUB", "OTHER"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosRenameReplacing("NONE.$$$", "MENU.LIB"), DosError::FileNotFound);
  EXPECT_EQ(ui::DosRenameReplacing("MENU.$$$", "MENU.LIB"), DosError::None);
  EXPECT_EQ(FileBytes(Root / "menu.lib"), "new");  // the entry found keeps its spelling
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "old");  // the second name keeps the old file
  EXPECT_FALSE(dostest::fs::exists(Root / "MENU.$$$"));
  EXPECT_EQ(ui::DosRenameReplacing("MENU.BAK", "FRESH.LIB"), DosError::None);  // no target
  EXPECT_EQ(FileBytes(Root / "FRESH.LIB"), "old");

  EXPECT_EQ(ui::DosSyncDirectoryOf("MENU.LIB"), DosError::None);
  // Only the directory has to exist; the file named in it need not.
  EXPECT_EQ(ui::DosSyncDirectoryOf("SUB\\NOT.YET"), DosError::None);
  EXPECT_EQ(ui::DosSyncDirectoryOf("C:\\"), DosError::None);
  EXPECT_EQ(ui::DosSyncDirectoryOf("NODIR\\A.LIB"), DosError::PathNotFound);
}

// An operation resolves its names once; each call keeps the resolved paths true to what it
// did, so the next call can take them as they are.
TEST_F(DosFileFixture, ResolvedPathsFollowWhatTheCallsDoToThem) {
  PutFile(Root / "menu.lib", "old");
  ui::DosPathResolver resolver;
  ui::DosResolvedPath name, fresh, backup;
  ASSERT_EQ(resolver.Resolve("MENU.LIB", name), DosError::None);
  ASSERT_EQ(resolver.Resolve("menu.$$$", fresh), DosError::None);
  ASSERT_EQ(resolver.Resolve("Menu.Bak", backup), DosError::None);
  // Captures by reference, so each call reads the kinds as the last operation left them.
  const auto kinds = [&] {
    return std::vector<ui::DosEntryKind>{name.Kind, fresh.Kind, backup.Kind};
  };
  using K = ui::DosEntryKind;
  EXPECT_EQ(kinds(), (std::vector<K>{K::File, K::Missing, K::Missing}));

  DosHandle file = ui::NoDosHandle;
  // Creating through the resolved path turns its kind from Missing to File, which the rename below
  // needs of its source.
  ASSERT_EQ(ui::DosCreateFile(fresh, file), DosError::None);
  Write(file, "new");
  EXPECT_EQ(ui::DosClose(file), DosError::None);
  ASSERT_EQ(ui::DosLinkFile(name, backup), DosError::None);
  EXPECT_EQ(kinds(), (std::vector<K>{K::File, K::File, K::File}));
  ASSERT_EQ(ui::DosRenameReplacing(fresh, name), DosError::None);
  // The source name is gone, while the target is still a file, now with the new contents.
  EXPECT_EQ(kinds(), (std::vector<K>{K::File, K::Missing, K::File}));
  EXPECT_EQ(FileBytes(Root / "menu.lib"), "new");  // the old entry's spelling
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "old");
  EXPECT_EQ(ui::DosSyncDirectoryOf(name), DosError::None);

  // Frees the target name, since DosRename does not replace a file.
  ASSERT_EQ(ui::DosDeleteFile(backup), DosError::None);
  ASSERT_EQ(ui::DosRename(name, backup), DosError::None);
  EXPECT_EQ(kinds(), (std::vector<K>{K::Missing, K::Missing, K::File}));
  EXPECT_EQ(ui::DosRename(name, backup), DosError::FileNotFound);
  // The lower-case entry went away with the rename, so nothing is left to take a spelling from and
  // the file is made as MENU.LIB.
  ASSERT_EQ(ui::DosCreateFile(name, file), DosError::None);  // made again in DOS form
  EXPECT_EQ(ui::DosClose(file), DosError::None);
  EXPECT_TRUE(ui::DosFileExists(name));
  std::vector<std::string> names;
  for (const auto& entry : dostest::fs::directory_iterator(Root))
    names.push_back(entry.path().filename().string());
  // The host gives directory entries in no fixed order, so they are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"MENU.BAK", "MENU.LIB"}));
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "new");
}

// A resolver lists a folder once for all its names: what changes in the folder after that is
// for the next operation's resolver to see.
TEST_F(DosFileFixture, AResolverReadsAFolderOnce) {
  ui::DosPathResolver resolver;
  ui::DosResolvedPath path;
  ASSERT_EQ(resolver.Resolve("A.TXT", path), DosError::None);
  EXPECT_EQ(path.Kind, ui::DosEntryKind::Missing);
  // Made directly on the host after the resolver has listed the folder for A.TXT, so the listing
  // it holds does not include the file.
  PutFile(Root / "b.txt", "made meanwhile");
  ASSERT_EQ(resolver.Resolve("B.TXT", path), DosError::None);
  EXPECT_EQ(path.Kind, ui::DosEntryKind::Missing);
  // DosResolvePath works without that resolver and sees the folder as it is now.
  ASSERT_EQ(ui::DosResolvePath("B.TXT", path), DosError::None);
  EXPECT_EQ(path.Kind, ui::DosEntryKind::File);
}

TEST_F(DosFileFixture, ReplacingAndSecondNamesKeepTheDiskLimitRight) {
  PutFile(Root / "MENU.LIB", "12345678");
  PutFile(Root / "MENU.$$$", "1234");
  ui::DosSetDiskLimit('C', 100);
  std::uint64_t free = 0;
  ASSERT_EQ(ui::DosLinkFile("MENU.LIB", "MENU.BAK"), DosError::None);
  ASSERT_EQ(ui::DosDeleteFile("MENU.BAK"), DosError::None);  // the bytes stay under MENU.LIB
  ASSERT_EQ(ui::DosRenameReplacing("MENU.$$$", "MENU.LIB"), DosError::None);
  EXPECT_EQ(ui::DosDiskFree('C', free), DosError::None);
  // The second name costs nothing and its removal gives nothing back. Replacing MENU.LIB frees its
  // 8 bytes, and the 4 of MENU.$$$ only change their name: 100 + 8 = 108.
  EXPECT_EQ(free, 108u);
}

TEST_F(DosFileFixture, MakesAndRemovesDirectories) {
  EXPECT_EQ(ui::DosMakeDir("OMENU"), DosError::None);
  EXPECT_TRUE(dostest::fs::is_directory(Root / "OMENU"));
  EXPECT_EQ(ui::DosMakeDir("omenu"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosMakeDir("NODIR\\OMENU"), DosError::PathNotFound);
  EXPECT_EQ(ui::DosMakeDir("\\"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosMakeDir("OMENU\\MENUS"), DosError::None);

  EXPECT_EQ(ui::DosRemoveDir("OMENU"), DosError::AccessDenied);  // not empty
  ASSERT_EQ(ui::DosChangeDir("OMENU\\MENUS"), DosError::None);
  // The directory is empty, so being current is the sole reason for the refusal, and it has an
  // error of its own.
  EXPECT_EQ(ui::DosRemoveDir("\\OMENU\\MENUS"), DosError::RemoveCurrentDirectory);
  ASSERT_EQ(ui::DosChangeDir("\\"), DosError::None);
  EXPECT_EQ(ui::DosRemoveDir("OMENU\\MENUS"), DosError::None);
  EXPECT_EQ(ui::DosRemoveDir("OMENU\\MENUS"), DosError::PathNotFound);
  PutFile(Root / "FILE.TXT", "");
  // A file is not a directory to remove, so the path counts as not found.
  EXPECT_EQ(ui::DosRemoveDir("FILE.TXT"), DosError::PathNotFound);
  EXPECT_EQ(ui::DosRemoveDir("\\"), DosError::AccessDenied);
  EXPECT_EQ(ui::DosRemoveDir("OMENU"), DosError::None);
}

// Names that DOS could not hold are left out of the listing, not shortened or altered. The rest
// keep the case they have on the host and are ordered ignoring it.
TEST_F(DosFileFixture, ListsWhatADosProgramCanReachInNameOrder) {
  PutFile(Root / "zeta.txt", "12345");
  PutFile(Root / "Alpha.BAT", "1");
  PutFile(Root / "caf\xC3\xA9.txt", "12");  // café: CP437 has é
  PutFile(Root / "snow\xE2\x98\x83", "");   // a snowman: CP437 has none
  PutFile(Root /
              "bad\xFF"
              "name",
          "");                           // not UTF-8
  PutFile(Root / "star*", "");           // a name DOS forbids
  PutFile(Root / "LongerName.txt", "");  // longer than 8.3
  PutFile(Root / "two.dots.txt", "");    // two extensions
  dostest::fs::create_directory(Root / "LongDirectoryName");
  PutFile(Top / "outside.txt", "");
  dostest::fs::create_directory(Root / "menus");
  // This link leads to a file above Root, outside the drive, and is left out. The next one stays
  // inside and is listed like a file.
  dostest::fs::create_symlink(Top / "outside.txt", Root / "escape.txt");
  dostest::fs::create_symlink("zeta.txt", Root / "inside.txt");

  struct Seen {
    std::string Name;
    bool Directory;
    std::uint32_t Size;
  };
  std::vector<Seen> seen;
  ASSERT_EQ(ui::DosListDir(
                "\\",
                [&](const ui::DosDirEntry& entry) {
                  seen.push_back({std::string(entry.Name.View()), entry.Directory, entry.Size});
                  return true;
                }),
            DosError::None);
  std::vector<std::string> names;
  for (const Seen& entry : seen) names.push_back(entry.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha.BAT", "caf\x82.txt", "inside.txt", "menus",
                                             "zeta.txt"}));
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].Size, 2u);
  // The size given for the link is that of its target, the 5 bytes of zeta.txt.
  EXPECT_EQ(seen[2].Size, 5u);
  EXPECT_TRUE(seen[3].Directory);
  EXPECT_FALSE(seen[4].Directory);

  int visits = 0;
  // The callback returns true for the first entry and false for the second, which stops the
  // listing after two visits; stopping early is not an error.
  EXPECT_EQ(ui::DosListDir("\\", [&](const ui::DosDirEntry&) { return ++visits < 2; }),
            DosError::None);
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(ui::DosListDir("ZETA.TXT", [](const ui::DosDirEntry&) { return true; }),
            DosError::PathNotFound);
  EXPECT_EQ(ui::DosListDir("NODIR", [](const ui::DosDirEntry&) { return true; }),
            DosError::PathNotFound);
}

TEST_F(DosFileFixture, ListingIsTakenFromTheHeapBudget) {
  for (int i = 0; i < 40; ++i) PutFile(Root / std::string("F").append(std::to_string(i)), "");
  // Set relative to what is in use, leaving 1024 bytes, too few for a listing of 40 entries.
  ui::SetHeapBudget(ui::HeapInUse() + 1024);
  EXPECT_EQ(ui::DosListDir("\\", [](const ui::DosDirEntry&) { return true; }),
            DosError::InsufficientMemory);
}

}  // namespace
