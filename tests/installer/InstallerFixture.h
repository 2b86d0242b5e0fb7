// The installer on a fresh headless screen with a drive C: of its own. Every key arrives by
// a wait, and the console keeps the screen as it stood at each wait and each pause, so that
// a test reads each box as the user saw it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"

namespace installertest {

namespace fs = std::filesystem;

struct Snapshot {
  std::vector<ui::Cell> Cells;
  ui::CursorState Cursor;
  bool Pause = false;  // taken at a pause rather than at a wait for a key

  ui::Cell At(int column, int row) const { return Cells[(row - 1) * 80 + (column - 1)]; }
  // The characters of a row, or part of it, as UTF-8.
  std::string Text(int row, int column = 1, int count = 80) const {
    std::string cp437;
    for (int i = 0; i < count; ++i) cp437 += static_cast<char>(At(column + i, row).Char);
    return ui::Cp437ToUtf8(cp437);
  }
  // As many characters from the cell as `like` has (UTF-8 of CP437 characters).
  std::string Span(int row, int column, std::string_view like) const {
    return Text(row, column, static_cast<int>(ui::Utf8ToCp437(like).size()));
  }
  // True when every cell of the run has the attribute.
  bool AttrIs(int row, int column, int count, std::uint8_t attr) const {
    for (int i = 0; i < count; ++i) {
      if (At(column + i, row).Attr != attr) return false;
    }
    return true;
  }
};

class RecordingConsole : public ui::HeadlessConsole {
 public:
  std::vector<Snapshot> Waits;  // one per event read, in order
  std::vector<Snapshot> PauseShots;
  // Runs before the n-th wait (0-based) takes its event.
  std::function<void(std::size_t)> BeforeWait;

  std::optional<ui::InputEvent> PollEvent() override { return std::nullopt; }
  ui::InputEvent WaitEvent() override {
    if (BeforeWait) BeforeWait(Waits.size());
    Waits.push_back(Take(false));
    return HeadlessConsole::WaitEvent();
  }
  void Pause(unsigned ms) override {
    PauseShots.push_back(Take(true));
    HeadlessConsole::Pause(ms);
  }

 private:
  static Snapshot Take(bool pause) { return Snapshot{ui::ScreenCells(), ui::GetCursor(), pause}; }
};

// `piece` `times` over, for rows of repeated frame and shade characters.
inline std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// UTF-8 of the screen as it stands.
inline std::string Row(int row, int column = 1, int count = 80) {
  return ui::Cp437ToUtf8(ui::RowText(row, column, count));
}

class InstallerTest : public dostest::DosDriveFixture {
 protected:
  void SetUp() override {
    auto console = std::make_unique<RecordingConsole>();
    console_ = console.get();
    ui::InstallConsole(std::move(console));
    DosDriveFixture::SetUp();  // the platform's fresh start, with this console
    installer::Installer() = installer::InstallerState{};
    unsetenv("ORLAN_DOS_PATH");
    unsetenv("ORLAN_DOS_VERSION");
  }
  void TearDown() override {
    unsetenv("ORLAN_DOS_PATH");
    unsetenv("ORLAN_DOS_VERSION");
    DosDriveFixture::TearDown();
  }

  void Keys(std::string_view text) { console_->QueueText(text); }
  void Key(ui::KeyWord key) { console_->QueueKey(key); }
  RecordingConsole& Console() { return *console_; }
  const Snapshot& Wait(std::size_t n) { return console_->Waits.at(n); }

 private:
  RecordingConsole* console_ = nullptr;
};

// The screen as the installer's flow shows it at its first question: the shaded background,
// the title box and the Config data box.
class InstallerScreenTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    installer::DrawBackground();
    installer::DrawTitleBox();
    installer::ShowConfigData();
  }
};

}  // namespace installertest
