// The builder on a fresh headless screen with drive C: mapped to a scratch folder, so that
// the File commands write there and nowhere else; and short ways to build a menu in code.
#pragma once

#include <filesystem>
#include <string>

#include "builder/shell/BuilderState.h"
#include "builder/shell/MenuDefaults.h"
#include "menu/MenuModel.h"
#include "tests/builder/BuilderFixture.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosDrive.h"

namespace buildertest {

namespace fs = std::filesystem;

inline constexpr menu::MenuColors ExampleColors = {14, 46, 3, 30, 11, 14, 25, 120};

class FilesTest : public BuilderTest, public dostest::ScratchDrives {
 protected:
  FilesTest() { Start(); }
  ~FilesTest() override { Stop(); }

  void PutFile(const std::string& name, const std::string& bytes) {
    ScratchDrives::PutFile(Root / name, bytes);
  }
  std::string FileBytes(const std::string& name) { return ScratchDrives::FileBytes(Root / name); }
  bool Exists(const std::string& name) { return fs::exists(Root / name); }

  // The menu of the worked example: a horizontal bar File / Quit, and under File a vertical
  // box with Edit, wider than it needs and with a shadow.
  static menu::MenuHandle ExampleMenu() {
    menu::MenuHandle made = menu::CreateMenu({}, nullptr);
    menu::AddSubmenu(1, 2, 25, menu::Orientation::Horizontal, builder::FrameStyle(1), ExampleColors,
                     {});
    menu::AddMenuItem("File", 2, 1, 1, "File commands");
    menu::AddSubmenu(2, 4, 25, menu::Orientation::Vertical, builder::FrameStyle(2), ExampleColors,
                     {});
    menu::AddMenuItem("Edit", 1, 1, 3, "Edit a file");
    menu::EndSubmenu();
    menu::AddMenuItem("Quit", 8, 1, 2, "Leave the menu");
    menu::EndSubmenu();
    menu::Submenu& top = *made->Root;
    top.Right = 14;
    top.Bottom = 4;
    menu::Submenu& child = *top.FirstItem->Child;
    child.Right = 20;
    child.Bottom = 6;
    child.Window.Shadow = true;
    return made;
  }

  // Puts `made` in the builder's place of the current menu, as a menu read would be.
  static void UseAsCurrentMenu(menu::MenuHandle made) {
    builder::BuilderState& state = builder::Builder();
    menu::FreeMenu(state.CurrentMenu);
    state.CurrentMenu = std::move(made);
  }
};

}  // namespace buildertest
