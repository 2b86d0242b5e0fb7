// Row 1 names the probe; the editor's status is on row 7, its messages on row 24, and row 25
// tells what the last save did ("SAVED", or "SAVE FAILED n").
#include "e2e/probe/ProbeMemo.h"

#include <unistd.h>

#include <string>

#include "ui/dos/DosDrive.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace {

// Maps the drives, sets up the memo editor in its window and then loops on Edit, which hands back
// a command byte each time it returns. The save command saves, reports the outcome and goes back
// to editing; a different command ends the loop and disposes of the editor.
constexpr std::uint8_t SaveCommand = 200;

}  // namespace

int RunMemoProbe(std::string_view path) {
  std::string problem;
  if (!ui::DosMapDrivesFromEnvironment(problem)) return 2;
  ui::ClearScreen(0x07);
  ui::WriteAt("orlanprobe PID " + std::to_string(getpid()) + " MEMO", 1, 1, 0x07);
  ui::MemoEditor editor;
  if (!editor.Create(8, 10, 74, 22, 65521)) return 2;
  ui::MemoOptions& options = editor.Options();
  options.MaxLines = 20;
  options.RightMargin = 72;
  options.CutOversized = false;
  editor.StatusRow() = {7, 8, 66, 0x1F};
  editor.ErrorRow() = {24, 1, 0, 0x1F};
  editor.SetStatusHook(ui::ShowMemoStatus);
  editor.SetErrorHook(ui::ShowMemoError);
  // The key sequence is a zero byte and then F2's scan code, the DOS form of a key that has no
  // character.
  const std::uint8_t f2[] = {0, ui::KeyScan(ui::KeyF(2))};
  editor.AddKeys(f2, SaveCommand);
  if (ui::MouseInstalled()) {
    editor.SetMouse(true);
    ui::EnableMouseEvents(true);
  }
  editor.Load(path);
  for (;;) {
    const std::uint8_t command = editor.Edit();
    if (command != SaveCommand) break;
    const ui::MemoSaveResult saved = editor.Save();
    // The row is blanked first because the messages differ in length: SAVED written over "SAVE
    // FAILED 3" would read "SAVEDFAILED 3".
    ui::FillRect(1, 25, ui::ScreenWidth(), 25, ' ', 0x07);
    ui::WriteAt(saved.Outcome == ui::MemoSave::Saved
                    ? std::string("SAVED")
                    : "SAVE FAILED " + std::to_string(static_cast<int>(saved.Outcome)),
                25, 1, 0x07);
  }
  editor.Dispose();
  return 0;
}
