// orlanlib's commands run in the test's process, so that the file layer's planned faults reach
// every file call they make.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceWriter.h"
#include "orlanlib/Commands.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/dos/DosTextFile.h"
#include "ui/screen/Frame.h"

namespace {

namespace fs = std::filesystem;

constexpr ui::DosCall EveryCall[] = {ui::DosCall::Create, ui::DosCall::Open,   ui::DosCall::Read,
                                     ui::DosCall::Write,  ui::DosCall::Seek,   ui::DosCall::Close,
                                     ui::DosCall::Delete, ui::DosCall::Rename, ui::DosCall::Link,
                                     ui::DosCall::Commit, ui::DosCall::List};

class OrlanlibFaults : public dostest::DosDriveFixture {
 protected:
  std::string Path(const std::string& name) const { return (Root / name).string(); }
  void Put(const std::string& name, const std::string& bytes) const { PutFile(Root / name, bytes); }
  std::string Bytes(const std::string& name) const { return FileBytes(Root / name); }

  // Every file of the folder by name, with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(Root)) {
      files[entry.path().filename().string()] = FileBytes(entry.path());
    }
    return files;
  }

  // The command's status, what it says on standard error left out of the test's output.
  template <typename Command>
  static int Quietly(Command command) {
    ::testing::internal::CaptureStderr();
    const int status = command();
    ::testing::internal::GetCapturedStderr();
    return status;
  }
};

// The worked example with commands for all three keys: key 1's file holds them already, key
// 2's holds others, key 3 has none; the library holds two menus and a replaced one, or is yet
// to be made.
class ImportFaults : public OrlanlibFaults, public ::testing::WithParamInterface<bool> {};

TEST_P(ImportFaults, AnImportFailingAtAnyFileCallChangesNothing) {
  const bool intoNewLibrary = GetParam();
  std::string cfg = FileBytes(fs::path(ORLANLIB_SOURCE_FIXTURES) / "WORKED.CFG");
  const std::string none = "     ECHO OFF\r\n     CLS\r\n";
  cfg.replace(cfg.find(none), none.size(), "     EDIT\r\n");   // key 3
  cfg.replace(cfg.rfind(none), none.size(), "     QUIT\r\n");  // key 2
  const std::string library = FileBytes(fs::path(ORLANLIB_FIXTURES) / "V2.LIB");
  const auto prepare = [&] {
    for (const auto& entry : fs::directory_iterator(Root)) fs::remove_all(entry.path());
    Put("IN.CFG", cfg);
    if (!intoNewLibrary) Put("MENU.LIB", library);
    Put("OMENUDOS.1", "CD \\WP\r\nWP\r\n");
    Put("OMENUDOS.2", "OLD 2\r\n");
    Put("OMENUDOS.BAK", "the editor's\r\n");
  };
  prepare();
  const std::map<std::string, std::string> before = Files();
  const auto import = [&] {
    return orlanlib::ImportCommand(Path("IN.CFG"), Path("MENU.LIB"), "example", true);
  };
  for (const ui::DosCall call : EveryCall) {
    for (std::size_t n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "call kind " << static_cast<int>(call) << ", n " << n);
      prepare();
      ui::DosFailCall(call, n, ui::DosError::AccessDenied);
      const int status = Quietly(import);
      ui::DosClearFaults();
      if (status != orlanlib::ExitSuccess) {
        ASSERT_EQ(Files(), before);
        continue;
      }
      // Past the calls of its kind the fault is never met: the import is whole.
      std::map<std::string, std::string> after = Files();
      EXPECT_EQ(after["OMENUDOS.1"], "CD \\WP\r\nWP\r\n");
      EXPECT_EQ(after["OMENUDOS.2"], "QUIT\r\n");
      EXPECT_EQ(after["OMENUDOS.3"], "EDIT\r\n");
      EXPECT_EQ(after["OMENUBAK.2"], "OLD 2\r\n");
      EXPECT_EQ(after["OMENUDOS.BAK"], "the editor's\r\n");
      EXPECT_GT(after["MENU.LIB"].size(), intoNewLibrary ? 183u : library.size());
      EXPECT_EQ(after.size(), before.size() + (intoNewLibrary ? 3 : 2));
      break;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(IntoALibrary, ImportFaults, ::testing::Bool());

// A menu of 210 items in boxes of 20, each item with commands: import makes 210 command files
// and source reads them, each listing the folder once (a second listing would fail).
TEST_F(OrlanlibFaults, ImportAndSourceListTheFolderOnce) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 1, 25, menu::Orientation::Horizontal, ui::DoubleFrameChars,
                   {14, 46, 3, 30, 11, 14, 25, 120}, {});
  menu::ItemKey key = 1;
  for (int bar = 0; bar < 10; ++bar) {
    menu::AddMenuItem("Bar", static_cast<std::uint8_t>(1 + 5 * bar), 1, key++, {});
    menu::AddSubmenu(2, 3, 25, menu::Orientation::Vertical, ui::DoubleFrameChars,
                     {14, 46, 3, 30, 11, 14, 25, 120}, {});
    for (int i = 0; i < 20; ++i) {
      menu::AddMenuItem("Item", static_cast<std::uint8_t>(i + 1), 1, key++, {});
    }
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  ASSERT_EQ(menu::MenuError(), 0);
  for (menu::ItemKey k = 1; k < key; ++k) {
    const std::string line = "ECHO " + std::to_string(k);
    const std::string_view lines[] = {line};
    ASSERT_EQ(ui::DosWriteTextFile("OMENUDOS." + std::to_string(k), lines), ui::DosError::None);
  }
  menu::CommandFiles commands;
  ASSERT_EQ(
      menu::WriteMenuSource(*m->Root, menu::CollectSourceStyles(*m->Root), commands, "C:\\IN.CFG"),
      menu::SourceResult::Written);
  menu::FreeMenu(m);
  for (const auto& entry : fs::directory_iterator(Root)) {
    if (entry.path().filename() != "IN.CFG") fs::remove(entry.path());
  }

  ui::DosFailCall(ui::DosCall::List, 2, ui::DosError::GeneralFailure);
  EXPECT_EQ(orlanlib::ImportCommand(Path("IN.CFG"), Path("MENU.LIB"), "main", false),
            orlanlib::ExitSuccess);
  EXPECT_EQ(Files().size(), 212u);
  ui::DosFailCall(ui::DosCall::List, 2, ui::DosError::GeneralFailure);
  EXPECT_EQ(
      Quietly([&] { return orlanlib::SourceCommand(Path("MENU.LIB"), "main", Path("OUT.CFG")); }),
      orlanlib::ExitSuccess);
  ui::DosClearFaults();
  EXPECT_EQ(Bytes("OUT.CFG"), Bytes("IN.CFG"));
}

// A command file that is there but cannot be read (here too large to load) fails source, into a
// file or to standard output, where it would have become "no commands".
TEST_F(OrlanlibFaults, AnUnreadableCommandFileFailsSource) {
  ASSERT_EQ(Quietly([&] {
              return orlanlib::ImportCommand(
                  (fs::path(ORLANLIB_SOURCE_FIXTURES) / "WORKED.CFG").string(), Path("MENU.LIB"),
                  "example", false);
            }),
            orlanlib::ExitSuccess);
  fs::resize_file(Root / "OMENUDOS.1", std::uintmax_t{20} << 20);
  const std::map<std::string, std::string> before = Files();
  EXPECT_EQ(Quietly([&] {
              return orlanlib::SourceCommand(Path("MENU.LIB"), "example", Path("OUT.CFG"));
            }),
            orlanlib::ExitFailure);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Quietly([&] { return orlanlib::SourceCommand(Path("MENU.LIB"), "example", {}); }),
            orlanlib::ExitFailure);
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Files(), before);
}

// A new file that cannot take its name goes again: no temporary file stays after a failure.
TEST_F(OrlanlibFaults, FailuresLeaveNoTemporaryFile) {
  Put("MENU.LIB", FileBytes(fs::path(ORLANLIB_FIXTURES) / "V2.LIB"));
  const std::map<std::string, std::string> before = Files();
  struct Case {
    const char* what;
    ui::DosCall call;
    std::size_t n;
    int (*command)(const std::string& folder);
  };
  const Case cases[] = {
      {"source, its file not put in place", ui::DosCall::Rename, 1,
       [](const std::string& f) {
         return orlanlib::SourceCommand(f + "/MENU.LIB", "main", f + "/OUT.CFG");
       }},
      {"source, the old file not kept", ui::DosCall::Link, 1,
       [](const std::string& f) {
         return orlanlib::SourceCommand(f + "/MENU.LIB", "main", f + "/MENU.LIB");
       }},
      {"pack, its copy not put in place", ui::DosCall::Rename, 1,
       [](const std::string& f) { return orlanlib::PackCommand(f + "/MENU.LIB"); }},
      {"pack, the old library not kept", ui::DosCall::Link, 1,
       [](const std::string& f) { return orlanlib::PackCommand(f + "/MENU.LIB"); }},
      {"copy into a new library", ui::DosCall::Rename, 1,
       [](const std::string& f) {
         return orlanlib::CopyCommand(f + "/MENU.LIB", "main", f + "/NEW.LIB", {});
       }},
      {"import into a new library", ui::DosCall::Rename, 1,
       [](const std::string& f) {
         return orlanlib::ImportCommand(std::string(ORLANLIB_SOURCE_FIXTURES) + "/WORKED.CFG",
                                        f + "/NEW.LIB", "main", false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = Root.string();
    EXPECT_EQ(Quietly([&] {
                ui::DosFailCall(c.call, c.n, ui::DosError::AccessDenied);
                return c.command(folder);
              }),
              orlanlib::ExitFailure);
    ui::DosClearFaults();
    EXPECT_EQ(Files(), before);
  }
}

}  // namespace
