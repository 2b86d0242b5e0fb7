/*
 * Runs an editing session on C:\AUTOEXEC.BAT: the memo editor is sized from the free heap, given
 * the installer's keys, loaded and drawn, and then driven by a loop. In each turn Edit hands back
 * a command code, Handle carries it out with any prompt or save, and the code Handle returns
 * decides whether the loop ends. EditSession keeps the editor together with the flag that bars
 * saving. Prompts and the editor's error messages share row 3, so the help line is written again
 * after each command.
 */
#include "installer/setup/UserEdit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "installer/shell/InstallerColors.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "installer/shell/Questions.h"
#include "ui/console/Timing.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/memo/MemoEditor.h"
#include "ui/widgets/memo/MemoFile.h"
#include "ui/widgets/memo/MemoFileKeys.h"

namespace installer {
namespace {

constexpr std::string_view FileName = "C:\\AUTOEXEC.BAT";
constexpr std::string_view Help =
    "Press <ESC> To Abort,  <F2> To Save & Continue,  <ALT-F2> To Save & Exit";
constexpr int PromptRow = 3;
constexpr int StatusRow = 4;
constexpr std::size_t MemoryKept = 10000;
constexpr std::size_t BufferMax = 65521;

// These codes must differ from each other and from MemoQuit and MemoNotRun, since Handle tells
// them all apart in one switch.
constexpr std::uint8_t SaveAndGoOn = 200;
constexpr std::uint8_t SaveAndLeave = 201;
constexpr std::uint8_t Leave = 202;
constexpr std::uint8_t KeepEditing = 0;

constexpr auto Bindings = ui::MemoFileBindings({SaveAndGoOn, SaveAndLeave, Leave});

constexpr auto BindingHelp =
    ui::MemoFileHelpLines({"save C:\\AUTOEXEC.BAT and go on", "save it and leave",
                           "leave, asked first whether to save a change"});

std::uint8_t PromptAttr() {
  return ui::RoleAttr(InstallerColors, ui::ColorRole::EditorPrompt);
}

void ClearPromptLine() {
  BlankRows(PromptRow, PromptRow, 2, ui::ScreenWidth() - 2, PromptAttr());
}

// The cursor is parked right behind the text: the 14 characters of "Saving file..." fill columns 2
// to 15, so it goes to 16. Nothing is blanked here, so the caller clears the row first, or the
// tail of a longer text would stay.
void ShowPrompt(std::string_view text) {
  ui::WriteAt(text, PromptRow, 2, PromptAttr());
  ui::MoveCursor(static_cast<int>(text.size()) + 2, PromptRow);
}

// 0xB3 is the CP437 vertical line that InstallerFrame uses for its sides; writing it in columns 1
// and 80 puts the title box's border back on the status row.
void ShowHelp() {
  ClearPromptLine();
  ShowPrompt(Help);
  ui::WriteAt("\xB3", StatusRow, 1, YellowOnBlue);
  ui::WriteAt("\xB3", StatusRow, 80, YellowOnBlue);
}

// The whole screen cleared, the text on its top line.
void ReportEditError(std::string_view text) {
  ResetTextWindow();
  ui::ClearScreen(Installer().TextAttr);
  WriteInstallerLine(text);
}

enum class SaveAnswer { No, Yes, Cancel };

SaveAnswer AskSaveChanges() {
  ClearPromptLine();
  ShowPrompt("File modified. Save it?");
  for (;;) {
    std::uint8_t key = ui::UpperCp437(ReadAnswerKey(HelpPlace::SaveChanges));
    if (key == 'Y' || key == 'N' || key == 0x1B) {
      ClearPromptLine();
      return key == 'Y' ? SaveAnswer::Yes : key == 'N' ? SaveAnswer::No : SaveAnswer::Cancel;
    }
  }
}

struct EditSession {
  ui::MemoEditor Editor;
  bool Unreadable = false;  // the file could not be read: its text is not the file's
};

// A condition on the prompt line until a key is pressed.
void SayAndWait(std::string_view text) {
  ClearPromptLine();
  std::string line(text);
  line += ". Press any key...";
  ShowPrompt(line);
  ui::ReadKey();
}

void SaveEditedFile(EditSession& session) {
  if (session.Unreadable) {
    SayAndWait("C:\\AUTOEXEC.BAT could not be read, so it is not saved over");
    return;
  }
  ClearPromptLine();
  ShowPrompt("Saving file...");
  ui::MemoSaveResult saved = session.Editor.Save();
  if (saved.Outcome != ui::MemoSave::Saved) {
    // The text stays in the editor for another try; the next turn draws it again.
    std::string text = "Error saving C:\\AUTOEXEC.BAT (";
    text += ui::DosErrorText(saved.Error);
    text += ")";
    SayAndWait(text);
  }
  ClearPromptLine();
}

// One command handed back by the editor, and what it leaves: leave (4), saved and leave
// (201), or go on editing.
std::uint8_t Handle(EditSession& session, std::uint8_t command) {
  switch (command) {
    // Treated as leaving, so that the loop in UserEditAutoexec ends instead of calling Edit again.
    case ui::MemoNotRun:
      return ui::MemoQuit;
    case SaveAndGoOn:
    case SaveAndLeave:
      SaveEditedFile(session);
      // SaveAndGoOn goes back as 200, which the loop does not take for an end; only 201 and
      // MemoQuit stop it.
      return command;
    case ui::MemoQuit:
    case Leave:
      if (!session.Editor.Modified()) return ui::MemoQuit;
      switch (AskSaveChanges()) {
        case SaveAnswer::No:
          return ui::MemoQuit;
        case SaveAnswer::Yes:
          SaveEditedFile(session);
          return ui::MemoQuit;
        case SaveAnswer::Cancel:
          return KeepEditing;
      }
      return KeepEditing;
    default:
      return KeepEditing;
  }
}

}  // namespace

void UserEditAutoexec() {
  std::size_t largest = ui::HeapLargestFree();
  // This test must come before the subtraction because the sizes are unsigned: 9000 - 10000 would
  // wrap to a huge number. With 50000 bytes free the buffer gets 40000; with 100000 the remaining
  // 90000 are cut to BufferMax, 65521.
  if (largest <= MemoryKept) {
    ShowInstallerMessage("Not enough memory to edit AUTOEXEC.BAT. Press any key...");
    ui::ReadKey();
    return;
  }
  std::size_t bufferSize = std::min(largest - MemoryKept, BufferMax);
  EditSession session;
  ui::MemoEditor& editor = session.Editor;
  bool bound = true;
  // &= does not short-circuit, so the remaining bindings are still added after one fails; a
  // failure costs a beep, not the session.
  for (const ui::KeyBinding& binding : Bindings) bound &= editor.AddKeys(binding);
  if (!bound) ui::Bell();
  editor.SetKeyHelp({" Keys: editing C:\\AUTOEXEC.BAT ", BindingHelp, &InstallerColors});
  ui::SetDefaultColorSet(InstallerColors);
  int width = ui::ScreenWidth(), height = ui::ScreenHeight();
  if (!editor.Create(1, 5, width, height - 3, bufferSize)) {
    ReportEditError("Insufficient memory");
    return;
  }
  editor.Options().CutOversized = false;
  editor.SetMouse(ui::MouseInstalled());
  editor.Look() = {ui::RoleAttr(InstallerColors, ui::ColorRole::EditorText),
                   ui::RoleAttr(InstallerColors, ui::ColorRole::EditorControl),
                   ui::RoleAttr(InstallerColors, ui::ColorRole::EditorBlock)};
  ui::MemoLoadResult loaded = editor.Load(FileName);
  if (loaded.Outcome == ui::MemoLoad::TooLarge) ui::Bell();
  if (!ui::MemoMaySaveOver(loaded)) {
    std::string text = "Error reading ";
    text += FileName;
    ReportEditError(text);
    // Set once and not cleared again, so each later save in this session is refused: the editor's
    // text would otherwise replace a file whose content was never read.
    session.Unreadable = true;
  }
  editor.StatusRow() = {StatusRow, 2, width - 2,
                        ui::RoleAttr(InstallerColors, ui::ColorRole::EditorStatus)};
  editor.ErrorRow() = {PromptRow, 2, width - 2, PromptAttr()};
  editor.SetStatusHook(ui::ShowMemoStatus);
  editor.SetErrorHook(ui::ShowMemoError);
  editor.Draw();
  ShowHelp();
  for (;;) {
    std::uint8_t code = Handle(session, editor.Edit());
    ShowHelp();
    if (code == ui::MemoQuit || code == SaveAndLeave) break;
  }
  editor.Erase();
  editor.Dispose();
}

std::span<const ui::KeyBinding> UserEditKeys() {
  return Bindings;
}

std::span<const ui::KeyHelpLine> UserEditKeyHelp() {
  return BindingHelp;
}

}  // namespace installer
