// Drives, current directories and the resolution of DOS paths to host paths.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosPath.h"

namespace {

using dostest::fs::path;
using ui::DosEntryKind;
using ui::DosError;

// Runs the DOS path layer against real host directories: paths are resolved to a DOS form, a host
// path and an entry kind, names are cut or refused, and drives are mapped directly or from the
// environment. The base fixture maps a fresh directory as C: before each test, and this one adds a
// small tree of mixed-case names and makes C:\SUB current, so relative inputs start there. The
// tests compare both sides: text and error codes from the ui calls, and the files found on the
// host afterwards.
struct DosPathFixture : dostest::DosDriveFixture {
  void SetUp() override {
    // Must come first, since it sets Root; with Root still empty the files below would land in the
    // process's own directory.
    DosDriveFixture::SetUp();
    PutFile(Root / "Sub" / "deep" / "file.txt", "x");
    PutFile(Root / "readme.TXT", "r");
    PutFile(Root / "Sub" / "Programs" / "menu.cfg", "m");
    // The host name holds é as two UTF-8 bytes, while the DOS inputs use the single CP437 byte
    // 0x82, or 0x90 for the capital, so a match needs both a conversion and case folding.
    dostest::fs::create_directory(Root / "caf\xC3\xA9");  // "café" on the host
    ASSERT_EQ(ui::DosChangeDir("sub"), DosError::None);
  }
  // Cuts the scratch directory off, so that expectations do not depend on its name: the drive's
  // root gives "". A path that does not begin with the root is marked OUTSIDE and so cannot equal
  // an expected value.
  std::string HostOf(const ui::DosResolvedPath& resolved) {
    std::string root = Root.string();
    std::string host(resolved.Host.View());
    return host.starts_with(root) ? host.substr(root.size()) : "OUTSIDE " + host;
  }
};

// Dos is the full upper-cased path, while Host keeps the spelling of entries that exist. Kind is
// Missing when only the last name is absent, which still counts as a successful resolution.
struct ResolveCase {
  const char* Input;
  const char* Dos;
  const char* Host;  // below the drive's root
  DosEntryKind Kind;
};

TEST_F(DosPathFixture, ResolvesAgainstTheCurrentDriveAndDirectory) {
  const ResolveCase cases[] = {
      {"deep\\file.txt", "C:\\SUB\\DEEP\\FILE.TXT", "/Sub/deep/file.txt", DosEntryKind::File},
      {"\\readme.txt", "C:\\README.TXT", "/readme.TXT", DosEntryKind::File},
      {"C:/Sub/Deep", "C:\\SUB\\DEEP", "/Sub/deep", DosEntryKind::Directory},
      {"\\sub/deep\\FILE.txt", "C:\\SUB\\DEEP\\FILE.TXT", "/Sub/deep/file.txt", DosEntryKind::File},
      {"c:deep\\..\\deep\\.\\FILE.TXT", "C:\\SUB\\DEEP\\FILE.TXT", "/Sub/deep/file.txt",
       DosEntryKind::File},
      {"deep\\\\file.txt", "C:\\SUB\\DEEP\\FILE.TXT", "/Sub/deep/file.txt", DosEntryKind::File},
      {"C:", "C:\\SUB", "/Sub", DosEntryKind::Directory},
      {".", "C:\\SUB", "/Sub", DosEntryKind::Directory},
      {"..", "C:\\", "", DosEntryKind::Directory},
      {"\\", "C:\\", "", DosEntryKind::Directory},
      {"\\..\\..", "C:\\", "", DosEntryKind::Directory},
      {"..\\..\\..\\readme.txt", "C:\\README.TXT", "/readme.TXT", DosEntryKind::File},
      {"\\caf\x82", "C:\\CAF\x90", "/caf\xC3\xA9", DosEntryKind::Directory},
      {"\\CAF\x90\\Menu.Lib", "C:\\CAF\x90\\MENU.LIB", "/caf\xC3\xA9/MENU.LIB",
       DosEntryKind::Missing},
      {"new.dat", "C:\\SUB\\NEW.DAT", "/Sub/NEW.DAT", DosEntryKind::Missing},
      {"programsandmore\\menu.cfgx", "C:\\SUB\\PROGRAMS\\MENU.CFG", "/Sub/Programs/menu.cfg",
       DosEntryKind::File},  // each name cut as DOS cuts it
      {"deep\\", "C:\\SUB\\DEEP", "/Sub/deep", DosEntryKind::Directory},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.Input);
    // Made anew for each case, so that no field can pass with a value left by the case before.
    ui::DosResolvedPath resolved;
    ASSERT_EQ(ui::DosResolvePath(c.Input, resolved), DosError::None);
    EXPECT_EQ(resolved.Dos.View(), c.Dos);
    EXPECT_EQ(HostOf(resolved), c.Host);
    EXPECT_EQ(resolved.Kind, c.Kind);
  }
}

TEST_F(DosPathFixture, RefusesBadPathsWithTheirDosErrors) {
  // The inputs are std::string because one holds a NUL byte, where a plain C string would end
  // after "a". The literal with \x01 is split because the b after it would be read as another hex
  // digit. One character before a colon counts as a drive, so "1:" is an invalid drive, while
  // "ab:c" is a bad path.
  const std::pair<std::string, DosError> cases[] = {
      {"", DosError::PathNotFound},
      {"Q:\\FILE", DosError::InvalidDrive},
      {"q:", DosError::InvalidDrive},
      {"nodir\\file.txt", DosError::PathNotFound},
      {"deep\\file.txt\\more", DosError::PathNotFound},
      {"a*b", DosError::PathNotFound},
      {"a?b", DosError::PathNotFound},
      {"a<b", DosError::PathNotFound},
      {"a>b", DosError::PathNotFound},
      {"a|b", DosError::PathNotFound},
      {"a\"b", DosError::PathNotFound},
      {"ab:c", DosError::PathNotFound},
      {"1:\\FILE", DosError::InvalidDrive},
      {"a\x01"
       "b",
       DosError::PathNotFound},
      {std::string("a\0b", 3), DosError::PathNotFound},
      {"...", DosError::PathNotFound},
      {"a.b.c", DosError::PathNotFound},
      {".lib", DosError::PathNotFound},
      {"my menu.lib", DosError::PathNotFound},
      {"deep\\a+b", DosError::PathNotFound},
  };
  for (const auto& [input, error] : cases) {
    SCOPED_TRACE(input);
    ui::DosResolvedPath resolved;
    EXPECT_EQ(ui::DosResolvePath(input, resolved), error);
  }
  // 14 names of 8 fill the 128 bytes of a path; the names given are cut before they count.
  std::string longest;
  path dirs = Root;
  // Each name is given with nine letters and cut to eight, so it adds 9 bytes with its backslash:
  // 2 for "C:" plus 13 * 9 makes 119, and the fourteenth name brings it to 128. The input itself
  // is 140 bytes long, so counting before cutting would refuse it.
  for (int i = 0; i < 13; ++i) {
    longest += "\\AAAAAAAAA";
    dirs /= "AAAAAAAA";
  }
  // The thirteen parents have to exist under their cut names, as only the last name of a path may
  // be missing.
  dostest::fs::create_directories(dirs);
  ui::DosResolvedPath resolved;
  EXPECT_EQ(ui::DosResolvePath(longest + "\\AAAAAAAAA", resolved), DosError::None);
  EXPECT_EQ(resolved.Dos.Size(), ui::DosMaxPath);
  EXPECT_EQ(ui::DosResolvePath(longest + "\\AAAAAAAA\\A", resolved), DosError::PathNotFound);
}

TEST_F(DosPathFixture, MatchesNamesIgnoringCaseExactSpellingFirst) {
  // The two names differ only in case, so this needs a host file system that tells them apart.
  PutFile(Root / "Menu.lib", "mixed");
  PutFile(Root / "MENU.LIB", "upper");
  PutFile(Root / "only.cfg", "lower");
  ui::DosResolvedPath resolved;
  ASSERT_EQ(ui::DosResolvePath("\\Menu.lib", resolved), DosError::None);
  EXPECT_EQ(HostOf(resolved), "/Menu.lib");
  // No entry is spelled like this, so both files match when case is ignored. MENU.LIB wins because
  // its second byte, E (0x45), sorts before e (0x65).
  ASSERT_EQ(ui::DosResolvePath("\\menu.LIB", resolved), DosError::None);
  EXPECT_EQ(HostOf(resolved), "/MENU.LIB");  // the first of the two in byte order
  ASSERT_EQ(ui::DosResolvePath("\\ONLY.CFG", resolved), DosError::None);
  EXPECT_EQ(HostOf(resolved), "/only.cfg");
  // Name carries the DOS form of the last component, even though the host file is spelled in lower
  // case.
  EXPECT_EQ(resolved.Name.View(), "ONLY.CFG");
}

TEST(DosNames, TakeTheirDosFormOrAreRefused) {
  // A null form means that the name is refused. Otherwise the part before the dot is cut to eight
  // characters and the extension to three, so longmenuname.CFG gives LONGMENU.CFG, and a dot with
  // nothing after it is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"menu.lib", "MENU.LIB"},
      {"out.cf501", "OUT.CF5"},
      {"longmenuname.CFG", "LONGMENU.CFG"},
      {"LongDirectoryName", "LONGDIRE"},
      {"menu.", "MENU"},
      {"MENU.$$$", "MENU.$$$"},
      {"caf\x82.txt", "CAF\x90.TXT"},  // CP437 upper-casing
      {"a-b_c~1!.#%&", "A-B_C~1!.#%&"},
      {"(x)@^`{}.'y", "(X)@^`{}.'Y"},
      {"", nullptr},
      {".lib", nullptr},
      {"a.b.c", nullptr},
      {"my menu", nullptr},
      {"menu.l b", nullptr},
      {"a+b", nullptr},
      {"a,b", nullptr},
      {"a;b", nullptr},
      {"a=b", nullptr},
      {"a[b]", nullptr},
      {"a*", nullptr},
      {"a?", nullptr},
      {"a|b", nullptr},
      {"a<b>", nullptr},
      {"a\"b", nullptr},
      {"a:b", nullptr},
      {"a\x7F", nullptr},
      {"a\tb", nullptr},
      {"longnamewithablank .txt", nullptr},  // refused whole, not cut first
  };
  for (const auto& [name, form] : cases) {
    SCOPED_TRACE(name);
    ui::DosNameText result;
    // Checks both directions at once: success where a form is expected, refusal where none is. The
    // result is read only after success.
    ASSERT_EQ(ui::DosNameForm(name, result), form != nullptr);
    if (form != nullptr) {
      EXPECT_EQ(result.View(), form);
    }
  }
}

TEST(DosNames, AHostEntryIsOnTheDriveOnlyUnderADosName) {
  // Unlike a name typed by a program, a host name is never cut to fit: 123456789 is refused here,
  // though DosNameForm would shorten such a name. Cutting would let two host entries, such as
  // 123456789 and 12345678, share one DOS name.
  const std::pair<const char*, const char*> cases[] = {
      {"MENU.LIB", "MENU.LIB"},
      {"menu.lib", "menu.lib"},  // the case stays as the host has it
      {"Reset.Bat", "Reset.Bat"},
      {"caf\xC3\xA9", "caf\x82"},
      {"12345678.123", "12345678.123"},
      {"123456789", nullptr},
      {"1234.5678", nullptr},
      {"LongDirectoryName", nullptr},
      {"out.cf501", nullptr},
      {"menu.", nullptr},
      {".profile", nullptr},
      {"a.b.c", nullptr},
      {"My Menu", nullptr},
      {"a+b", nullptr},
      {"snow\xE2\x98\x83", nullptr},  // no CP437 character
      {"bad\xFF", nullptr},           // no UTF-8
  };
  for (const auto& [host, dos] : cases) {
    SCOPED_TRACE(host);
    std::string name;
    ASSERT_EQ(ui::DosNameOfHostName(host, name), dos != nullptr);
    if (dos != nullptr) {
      EXPECT_EQ(name, dos);
    }
  }
}

TEST_F(DosPathFixture, NewEntriesGetTheirDosFormAndOldOnesKeepTheirHostNames) {
  ui::DosHandle handle;
  // The first three names are new and are created in upper-case DOS form. The last matches the
  // existing readme.TXT, so creating it empties that file and adds no second one.
  for (const char* name : {"\\menu.bak", "\\out.cf501", "\\longmenuname.CFG", "\\README.txt"}) {
    ASSERT_EQ(ui::DosCreateFile(name, handle), DosError::None) << name;
    EXPECT_EQ(ui::DosClose(handle), DosError::None);
  }
  ASSERT_EQ(ui::DosMakeDir("\\newdirectory"), DosError::None);
  // The directory is found again because NEWDIRECTORY is cut to NEWDIREC, just as it was when
  // made. The new file name is cut too, to RENAMED.LIB.
  ASSERT_EQ(ui::DosRename("\\menu.bak", "\\NEWDIRECTORY\\renamed.library"), DosError::None);
  std::vector<std::string> names;
  for (const auto& entry : dostest::fs::recursive_directory_iterator(Root)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Root).string());
  }
  // Directory iteration has no fixed order. Sorting by bytes puts capitals first, hence
  // Sub/Programs before Sub/deep and readme.TXT last.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"LONGMENU.CFG", "NEWDIREC/RENAMED.LIB", "OUT.CF5",
                                      "Sub/Programs/menu.cfg", "Sub/deep/file.txt", "readme.TXT"}));
  EXPECT_EQ(FileBytes(Root / "readme.TXT"), "");  // emptied under its own name
}

TEST_F(DosPathFixture, AHostEntryWithoutADosNameIsNotOnTheDrive) {
  PutFile(Root / "LongDirectoryName" / "file.txt", "long");
  PutFile(Root / "longmenuname.cfg", "long");
  ui::DosResolvedPath resolved;
  // The input is cut to LONGDIRE, which matches no entry, and the longer host name is not offered
  // in its place. These lookups have to precede the DosMakeDir below, which creates a real
  // LONGDIRE.
  EXPECT_EQ(ui::DosResolvePath("\\LongDirectoryName\\file.txt", resolved), DosError::PathNotFound);
  EXPECT_EQ(ui::DosChangeDir("\\LongDirectoryName"), DosError::PathNotFound);
  EXPECT_FALSE(ui::DosFileExists("\\longmenuname.cfg"));
  ui::DosHandle handle;
  EXPECT_EQ(ui::DosOpenFile("\\longmenuname.cfg", ui::DosAccess::Read, handle),
            DosError::FileNotFound);
  ASSERT_EQ(ui::DosMakeDir("\\LongDirectoryName"), DosError::None);  // one of DOS's own
  EXPECT_TRUE(dostest::fs::is_directory(Root / "LONGDIRE"));
  // Making LONGDIRE must leave the host's longer names and their contents as they were.
  EXPECT_EQ(FileBytes(Root / "LongDirectoryName" / "file.txt"), "long");
  EXPECT_EQ(FileBytes(Root / "longmenuname.cfg"), "long");
}

TEST_F(DosPathFixture, NeverLeavesTheDrive) {
  // These files lie beside the drive's root, not below it, so reaching them by any route means
  // having left the drive.
  PutFile(Top / "secret.txt", "outside");
  PutFile(Top / "etc" / "passwd", "root");
  dostest::fs::create_directory_symlink(Top, Root / "out");
  dostest::fs::create_symlink(Top / "secret.txt", Root / "link.txt");
  dostest::fs::create_symlink(Top / "nothing", Root / "dangle");
  // A relative target counts from the link's own directory: Sub, back to Root, then up to Top. It
  // leaves the drive although it begins inside it.
  dostest::fs::create_directory_symlink("Sub/../..", Root / "sneaky");

  ui::DosResolvedPath resolved;
  // The surplus .. steps stop at C:\, so the search is for etc on the drive itself, where there is
  // none.
  ASSERT_EQ(ui::DosResolvePath("..\\..\\..\\etc\\passwd", resolved), DosError::PathNotFound);
  // Stops at the root in the same way and names a new C:\SECRET.TXT, which is why this succeeds
  // with Missing and does not find the file outside.
  ASSERT_EQ(ui::DosResolvePath("..\\..\\secret.txt", resolved), DosError::None);
  EXPECT_EQ(resolved.Dos.View(), "C:\\SECRET.TXT");
  EXPECT_EQ(HostOf(resolved), "/SECRET.TXT");
  EXPECT_EQ(resolved.Kind, DosEntryKind::Missing);

  const char* refused[] = {"\\out",      "\\out\\secret.txt", "\\OUT\\etc\\passwd",
                           "\\link.txt", "\\dangle",          "\\sneaky\\secret.txt"};
  for (const char* input : refused) {
    SCOPED_TRACE(input);
    EXPECT_EQ(ui::DosResolvePath(input, resolved), DosError::AccessDenied);
  }
  ui::DosHandle handle;
  // Creating through either link would empty secret.txt or bring "nothing" into being outside the
  // drive; the host checks at the end show that neither happened.
  EXPECT_EQ(ui::DosCreateFile("\\link.txt", handle), DosError::AccessDenied);
  EXPECT_EQ(ui::DosCreateFile("\\dangle", handle), DosError::AccessDenied);
  EXPECT_EQ(ui::DosOpenFile("\\out\\secret.txt", ui::DosAccess::Read, handle),
            DosError::AccessDenied);
  EXPECT_EQ(ui::DosChangeDir("\\out"), DosError::AccessDenied);
  EXPECT_EQ(FileBytes(Top / "secret.txt"), "outside");
  EXPECT_FALSE(dostest::fs::exists(Top / "nothing"));
}

TEST_F(DosPathFixture, FollowsLinksThatStayInsideTheDrive) {
  // One link has an absolute target and the other a relative one; both end below Root and are
  // therefore followed.
  dostest::fs::create_directory_symlink(Root / "Sub", Root / "inner");
  dostest::fs::create_symlink("Sub/deep/file.txt", Root / "short.txt");
  ui::DosHandle handle;
  ASSERT_EQ(ui::DosOpenFile("\\inner\\deep\\file.txt", ui::DosAccess::Read, handle),
            DosError::None);
  EXPECT_EQ(ui::DosClose(handle), DosError::None);
  EXPECT_TRUE(ui::DosFileExists("\\SHORT.TXT"));
  EXPECT_EQ(ui::DosChangeDir("\\inner\\deep"), DosError::None);
  ui::DosPathText current;
  ASSERT_EQ(ui::DosGetCurrentDir(0, current), DosError::None);
  // The current directory keeps the name of the link it was reached by, INNER, and not that of its
  // target, Sub.
  EXPECT_EQ(current.View(), "C:\\INNER\\DEEP");
}

TEST_F(DosPathFixture, KeepsACurrentDirectoryPerDrive) {
  dostest::fs::path d = MapDrive('D');
  dostest::fs::create_directories(d / "x" / "y");
  EXPECT_EQ(ui::DosDriveLetters().View(), "CD");
  EXPECT_TRUE(ui::DosDriveExists('d'));
  EXPECT_FALSE(ui::DosDriveExists('E'));

  EXPECT_EQ(ui::DosChangeDir("D:\\X\\Y"), DosError::None);
  EXPECT_EQ(ui::DosCurrentDrive(), 'C');  // CD on another drive does not select it
  ui::DosPathText current;
  ASSERT_EQ(ui::DosGetCurrentDir(0, current), DosError::None);
  EXPECT_EQ(current.View(), "C:\\SUB");
  // A drive letter asks for that drive's own directory, in either case; 0 stands for the current
  // drive.
  ASSERT_EQ(ui::DosGetCurrentDir('d', current), DosError::None);
  EXPECT_EQ(current.View(), "D:\\X\\Y");

  EXPECT_EQ(ui::DosSelectDrive('d'), DosError::None);
  EXPECT_EQ(ui::DosCurrentDrive(), 'D');
  // Without a backslash after the colon the path starts at C:\SUB, although D: is now the current
  // drive.
  EXPECT_TRUE(ui::DosFileExists("C:DEEP\\FILE.TXT"));  // C:'s own current directory
  EXPECT_EQ(ui::DosChangeDir(".."), DosError::None);
  ASSERT_EQ(ui::DosGetCurrentDir(0, current), DosError::None);
  EXPECT_EQ(current.View(), "D:\\X");

  // From here on each call fails, and a failed call must change nothing: D: stays selected and C:
  // keeps C:\SUB. A file as the target gives the same error as a missing directory.
  EXPECT_EQ(ui::DosSelectDrive('Q'), DosError::InvalidDrive);
  EXPECT_EQ(ui::DosCurrentDrive(), 'D');
  EXPECT_EQ(ui::DosGetCurrentDir('Q', current), DosError::InvalidDrive);
  EXPECT_EQ(ui::DosChangeDir("Q:\\"), DosError::InvalidDrive);
  EXPECT_EQ(ui::DosChangeDir("C:\\NOWHERE"), DosError::PathNotFound);
  EXPECT_EQ(ui::DosChangeDir("C:\\README.TXT"), DosError::PathNotFound);
  ASSERT_EQ(ui::DosGetCurrentDir('C', current), DosError::None);
  EXPECT_EQ(current.View(), "C:\\SUB");
}

TEST_F(DosPathFixture, ReportsFreeSpaceOfAMappedDrive) {
  std::uint64_t free = 0;
  EXPECT_EQ(ui::DosDiskFree('C', free), DosError::None);
  EXPECT_GT(free, 0u);
  EXPECT_EQ(ui::DosDiskFree('Q', free), DosError::InvalidDrive);
  // Before a limit is set only a figure above zero can be expected; the limit makes the answer
  // exact.
  ui::DosSetDiskLimit('C', 1000);
  ASSERT_EQ(ui::DosDiskFree('C', free), DosError::None);
  EXPECT_EQ(free, 1000u);
}

// Mapping from the environment, started in a directory of the fixture's tree.
struct DosEnvironmentMapping : dostest::DosDriveFixture {
  // The working directory belongs to the whole process, so it is kept here and restored after each
  // test.
  std::string startDir;
  void SetUp() override {
    DosDriveFixture::SetUp();
    startDir = dostest::fs::current_path().string();
    // Clears the variables of all 26 letters, so that drives set up in the tester's own
    // environment cannot change the results.
    for (char letter = 'A'; letter <= 'Z'; ++letter) unsetenv(Variable(letter).c_str());
    dostest::fs::create_directories(Root / "Sub" / "deep");
  }
  void TearDown() override {
    for (char letter = 'A'; letter <= 'Z'; ++letter) unsetenv(Variable(letter).c_str());
    // Has to come before the base TearDown, which deletes the tree the process may still be
    // standing in.
    dostest::fs::current_path(startDir);
    DosDriveFixture::TearDown();
  }
  static std::string Variable(char letter) { return std::string("ORLAN_DRIVE_") + letter; }
  void Map() {
    std::string problem;
    EXPECT_TRUE(ui::DosMapDrivesFromEnvironment(problem)) << problem;
  }
  // Asks for drive 0, so the text shows both which drive is current and where it stands.
  std::string Current() {
    ui::DosPathText current;
    EXPECT_EQ(ui::DosGetCurrentDir(0, current), DosError::None);
    return std::string(current.View());
  }
};

TEST_F(DosEnvironmentMapping, WithoutVariablesDriveCIsTheStartDirectory) {
  dostest::fs::current_path(Root / "Sub");
  Map();
  EXPECT_EQ(ui::DosDriveLetters().View(), "C");
  EXPECT_EQ(Current(), "C:\\");
  ui::DosResolvedPath resolved;
  ASSERT_EQ(ui::DosResolvePath("DEEP", resolved), DosError::None);
  EXPECT_EQ(resolved.Kind, DosEntryKind::Directory);
}

TEST_F(DosEnvironmentMapping, TheDriveHoldingTheStartDirectoryBecomesCurrent) {
  setenv("ORLAN_DRIVE_C", Top.c_str(), 1);
  setenv("ORLAN_DRIVE_E", Root.c_str(), 1);
  // A variable naming no directory is passed over as long as others can be mapped, so F: is simply
  // absent from the letters.
  setenv("ORLAN_DRIVE_F", (Top / "missing").c_str(), 1);
  dostest::fs::current_path(Root / "Sub" / "deep");
  Map();
  EXPECT_EQ(ui::DosDriveLetters().View(), "CE");
  EXPECT_EQ(Current(), "E:\\SUB\\DEEP");  // the deeper of the two roots that hold it
  ui::DosPathText other;
  ASSERT_EQ(ui::DosGetCurrentDir('C', other), DosError::None);
  EXPECT_EQ(other.View(), "C:\\");
}

TEST_F(DosEnvironmentMapping, DriveVariablesThatNameNoDirectoryAreRefused) {
  // Not the start directory in their place: a mistyped variable would have the installer
  // edit the AUTOEXEC.BAT of wherever it was started.
  setenv("ORLAN_DRIVE_C", (Top / "missing").c_str(), 1);
  dostest::fs::current_path(Root);
  std::string problem;
  EXPECT_FALSE(ui::DosMapDrivesFromEnvironment(problem));
  EXPECT_EQ(problem, "ORLAN_DRIVE_C=" + (Top / "missing").string() + " is no directory");
  // The C: that SetUp had mapped is gone as well, so a refused mapping leaves no drive behind.
  EXPECT_TRUE(ui::DosDriveLetters().Empty());
}

TEST_F(DosEnvironmentMapping, AStartDirectoryDosCannotNameIsRefusedWithItsReason) {
  // In the first case the bad name is a parent, and the message must name it and not "deep". The
  // last start would be C: plus eight names of 9 bytes, 74 in all; that is well within the 128 of
  // a path, so a current directory has a tighter bound.
  const std::pair<path, const char*> cases[] = {
      {Root / "snow\xE2\x98\x83" / "deep", "is below \"snow\xE2\x98\x83\", which is no DOS name"},
      {Root / "Sub" / "LongDirectoryName", "is below \"LongDirectoryName\", which is no DOS name"},
      {Root / "AAAAAAAA" / "BBBBBBBB" / "CCCCCCCC" / "DDDDDDDD" / "EEEEEEEE" / "FFFFFFFF" /
           "GGGGGGGG" / "HHHHHHHH",
       "lies too deep for DOS"},
  };
  setenv("ORLAN_DRIVE_C", Root.c_str(), 1);
  for (const auto& [start, reason] : cases) {
    SCOPED_TRACE(start);
    dostest::fs::create_directories(start);
    dostest::fs::current_path(start);
    std::string problem;
    EXPECT_FALSE(ui::DosMapDrivesFromEnvironment(problem));
    EXPECT_TRUE(problem.starts_with("the start directory " + start.string() + " ")) << problem;
    EXPECT_NE(problem.find(reason), std::string::npos) << problem;
    EXPECT_NE(problem.find("ORLAN_DRIVE_C"), std::string::npos) << problem;
  }
}

TEST_F(DosEnvironmentMapping, AStartOutsideEveryDriveStartsAtTheRootOfC) {
  setenv("ORLAN_DRIVE_D", Root.c_str(), 1);
  setenv("ORLAN_DRIVE_C", (Root / "Sub").c_str(), 1);
  // Top lies above both roots and in neither, so no drive can claim the start directory.
  dostest::fs::current_path(Top);
  Map();
  EXPECT_EQ(ui::DosCurrentDrive(), 'C');
  EXPECT_EQ(Current(), "C:\\");
}

}  // namespace
