#include "tools/screens/Scenes.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "builder/app/RunBuilder.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandCode.h"
#include "builder/shell/MenuDefaults.h"
#include "installer/flow/RunInstaller.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "menu/RunMenu.h"
#include "runtime/MenuFile.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosDrive.h"
#include "ui/screen/VideoMode.h"

namespace screens {
namespace {

namespace fs = std::filesystem;

constexpr menu::MenuColors BarColors = {0x1F, 0x1E, 0x1F, 0x70, 0x1E, 0x1E, 0x17, 0x08};
constexpr menu::MenuColors BoxColors = {0x3F, 0x3E, 0x30, 0x1F, 0x34, 0x3E, 0x38, 0x08};

// A menu as a user might have designed it: a bar of four pull-downs, the first with a box.
void WriteExampleLibrary() {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 3, 25, menu::Orientation::Horizontal, builder::FrameStyle(1), BarColors, "");
  menu::AddMenuItem("Programs", 2, 1, 1, "Word processing, spreadsheets and the database");
  menu::AddSubmenu(2, 5, 25, menu::Orientation::Vertical, builder::FrameStyle(2), BoxColors, "");
  menu::AddMenuItem("Word processor", 1, 1, 11, "Write letters and reports");
  menu::AddMenuItem("Spreadsheet", 2, 1, 12, "Sums and tables");
  menu::AddMenuItem("Database", 3, 1, 13, "Customers and orders");
  menu::EndSubmenu();
  menu::AddMenuItem("Tools", 12, 1, 2, "Disk and file tools");
  menu::AddMenuItem("Games", 19, 1, 3, "When the work is done");
  menu::AddMenuItem("Quit", 26, 1, 4, "Leave the menu for DOS");
  menu::EndSubmenu();
  menu::Submenu& bar = *made->Root;
  bar.Right = 31;
  bar.Bottom = 5;
  menu::Submenu& box = *bar.FirstItem->Child;
  box.Right = 19;
  box.Bottom = 9;
  box.Window.Shadow = true;
  menu::WriteMenu(*made, "C:\\MENU.LIB", "MAIN");
  if (menu::MenuError() != menu::ErrorNone) throw std::runtime_error("cannot write MENU.LIB");
}

// The builder with the example menu read from its library (Ctrl-R), then `more` on it.
void RunBuilderOn(ui::HeadlessConsole& console, const std::function<void()>& more) {
  WriteExampleLibrary();
  menu::ResetMenuEngine();
  if (!builder::StartBuilder()) throw std::runtime_error("the builder did not start");
  console.QueueKey(ui::CtrlKey('R'));
  console.QueueKey(ui::KeyEnter);
  console.QueueText("MAIN");
  console.QueueKey(ui::KeyEnter);
  builder::RunCommandTurn();
  more();
  builder::RunCommandTurn();
}

void OpenOnCommand(builder::CommandCode code) {
  menu::MakeItemCurrent(*builder::Builder().CommandMenu, builder::ItemKeyOf(code));
}

void BuilderScene(ui::HeadlessConsole& console, const fs::path&) {
  RunBuilderOn(console, [] { OpenOnCommand(builder::CommandCode::SubmenuBodyColor); });
}

void ColoursScene(ui::HeadlessConsole& console, const fs::path&) {
  RunBuilderOn(console, [&] {
    OpenOnCommand(builder::CommandCode::SubmenuSelectColor);
    console.QueueKey(ui::KeyEnter);
    console.QueueKeys({ui::KeyRight, ui::KeyRight, ui::KeyDown});
  });
}

// Started in C:\OMENU beside the product's files; advanced DOS, drive C:, then the tree.
void InstallerScene(ui::HeadlessConsole& console, const fs::path& drive) {
  for (const char* dir : {"DOS", "UTIL", "GAMES/CHESS", "WORD", "OMENU"}) {
    fs::create_directories(drive / dir);
  }
  for (const char* file : {"OMENU/OMENU.EXE", "OMENU/ORLANBLD.EXE", "OMENU/MENU.CFG"}) {
    std::ofstream(drive / file) << "\r\n";
  }
  std::ofstream(drive / "AUTOEXEC.BAT") << "@ECHO OFF\r\nPATH C:\\DOS;C:\\UTIL\r\n";
  ::setenv("ORLAN_DOS_PATH", "C:\\DOS;C:\\UTIL", 1);
  if (ui::DosChangeDir("C:\\OMENU") != ui::DosError::None) {
    throw std::runtime_error("cannot start in C:\\OMENU");
  }
  console.QueueText("Y");
  console.QueueKeys({ui::KeyEnter, ui::KeyDown, ui::KeyDown});
  installer::RunInstaller();
}

// The example menu as omenu shows it: the builder generates MENU.CFG from the library
// (Ctrl-G), the runtime reads it and the user opens Programs.
void RuntimeScene(ui::HeadlessConsole& console, const fs::path& drive) {
  RunBuilderOn(console, [&] { console.QueueKeys({ui::CtrlKey('G'), ui::KeyEnter, ui::KeyEsc}); });
  runtime::MenuFile file;
  std::string error;
  if (!runtime::LoadMenuFile((drive / "MENU.CFG").string(), file, error)) {
    throw std::runtime_error(error);
  }
  console.QueueKeys({ui::KeyEnter, ui::KeyDown});
  menu::RunMenu(*file.Source.Menu, [](menu::ItemKey) { return menu::AfterChoice::End; });
}

// The README's first menu, typed as its reader types it into a fresh builder, up to the step
// that the scene shows.
enum class FirstMenuStep { Command, Designed, Tried };

void TypeFirstMenu(ui::HeadlessConsole& console, FirstMenuStep upTo) {
  struct Item {
    const char* Name;
    const char* Help;
    const char* Command;
  };
  constexpr Item Items[] = {{"List files", "Show the files of this folder", "ls -l"},
                            {"Show the date", "Today's date and time", "date"},
                            {"Disk space", "How full the disks are", "df -h ."}};
  for (const Item& item : Items) {
    console.QueueKey(ui::KeyTab);
    console.QueueText(item.Name);
    console.QueueKey(ui::KeyEnter);
    console.QueueText(item.Help);
    console.QueueKey(ui::KeyEnter);
    console.QueueText("d");  // Item > Dos Commands
    console.QueueText(item.Command);
    if (upTo == FirstMenuStep::Command) return;
    console.QueueKey(ui::KeyCtrlF2);
  }
  // Submenu > Title, then the box dragged to the lower middle of the screen.
  console.QueueKey(ui::KeyLeft);
  console.QueueText("t Office ");
  console.QueueKeys({ui::KeyEnter, ui::CtrlKey('D')});
  for (int step = 0; step < 30; ++step) console.QueueKey(ui::KeyRight);
  for (int step = 0; step < 17; ++step) console.QueueKey(ui::KeyDown);
  console.QueueKey(ui::KeyEnter);
  if (upTo == FirstMenuStep::Designed) return;
  console.QueueKeys({ui::KeyF(9), ui::KeyDown, ui::KeyEnter});
}

// The builder from its start, on the keys queued; it ends where the keys run out.
template <FirstMenuStep Step>
void FirstMenuScene(ui::HeadlessConsole& console, const fs::path&) {
  TypeFirstMenu(console, Step);
  menu::ResetMenuEngine();
  if (!builder::StartBuilder()) throw std::runtime_error("the builder did not start");
  while (!builder::RunCommandTurn()) {
  }
}

struct Scene {
  std::string_view Name;
  void (*Run)(ui::HeadlessConsole&, const fs::path&);
};

constexpr Scene Scenes[] = {{"builder", BuilderScene},
                            {"colours", ColoursScene},
                            {"installer", InstallerScene},
                            {"runtime", RuntimeScene},
                            {"first-command", FirstMenuScene<FirstMenuStep::Command>},
                            {"first-design", FirstMenuScene<FirstMenuStep::Designed>},
                            {"first-try", FirstMenuScene<FirstMenuStep::Tried>}};

}  // namespace

bool RunScene(std::string_view name, const fs::path& drive) {
  for (const Scene& scene : Scenes) {
    if (scene.Name != name) continue;
    ui::HeadlessConsole& console = ui::InstallHeadless();
    ui::SetVideoMode(3);
    if (ui::DosMapDrive('C', drive.string()) != ui::DosError::None) {
      throw std::runtime_error("cannot map drive C: to " + drive.string());
    }
    try {
      scene.Run(console, drive);
    } catch (const ui::ScriptEnded&) {
      return true;  // the program waits for a key: the picture
    }
    throw std::runtime_error("the scene ended before it waited for a key");
  }
  return false;
}

}  // namespace screens
