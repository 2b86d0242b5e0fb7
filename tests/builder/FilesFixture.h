// The builder on a fresh headless screen with drive C: mapped to a scratch folder, so that
// the File commands write there and nowhere else; and the worked example's menu in code.
#pragma once

#include <filesystem>
#include <string>

#include "builder/shell/BuilderState.h"
#include "builder/shell/MenuDefaults.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "tests/builder/BuilderFixture.h"
#include "tests/builder/ExampleMenu.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/dos/DosDrive.h"

namespace buildertest {

namespace fs = std::filesystem;

class FilesTest : public BuilderTest, public dostest::ScratchDrives {
 protected:
  FilesTest() { Start(); }
  ~FilesTest() override { Stop(); }

  void PutFile(const std::string& name, const std::string& bytes) {
    ScratchDrives::PutFile(Root / name, bytes);
  }
  std::string FileBytes(const std::string& name) { return ScratchDrives::FileBytes(Root / name); }
  bool Exists(const std::string& name) { return fs::exists(Root / name); }

  // Puts `made` in the builder's place of the current menu, as a menu read would be.
  static void UseAsCurrentMenu(menu::MenuHandle made) {
    builder::BuilderState& state = builder::Builder();
    menu::FreeMenu(state.CurrentMenu);
    state.CurrentMenu = std::move(made);
  }
};

}  // namespace buildertest
