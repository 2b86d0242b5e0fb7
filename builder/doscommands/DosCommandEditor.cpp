// The editor runs in the current directory's file for the key. Messages about the file (a
// load or save failure) clear the screen and stand on its first row, as the builder always
// showed them; the editor's screen is then drawn around the text again.
#include "builder/doscommands/DosCommandEditor.h"

#include <algorithm>
#include <cstdio>

#include "builder/doscommands/DosCommandLook.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "menu/source/DosCommandFile.h"
#include "ui/dos/DosFile.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/memo/MemoEditor.h"
#include "ui/widgets/memo/MemoFile.h"
#include "ui/widgets/memo/MemoFileKeys.h"

namespace builder {
namespace {

// Upper limit for the text buffer. RunDosCommandEditor asks for less when the heap's largest free
// block is smaller.
constexpr std::size_t MaxEditBuffer = 65521;
constexpr std::size_t MaxLines = 20;
constexpr int StatusRow = 7, StatusColumn = 8;
constexpr int MessageRow = 24;
constexpr std::uint8_t BoxAttr = 14, HeaderAttr = 15;

// Numbered from MemoFirstCallerCommand on, so that EditUntilClosed can tell these from the
// editor's own results such as MemoQuit in one switch. CommandBindings and CommandHelp list the
// three in this same order; change all of them together.
enum : std::uint8_t {
  SaveAndContinue = ui::MemoFirstCallerCommand,
  SaveAndExit,
  Abandon,
};

constexpr const char* HelpBox[] = {
    "OMENUDOS.n {n=KEY #}               ",
    "[F2]       Save file and continue. ",
    "[Ctrl-F2]  Save and Exit.          ",
    "[Alt-F2]   Abandon file.           ",
};
constexpr std::string_view Warning =
    "Saved files are used later by the generator. Dont renumber keys.";

// The state of one editor run. It has to stay at its address while the editor is open, because the
// status hook is given a pointer to it. Look is borrowed and must be set before anything is drawn.
struct Session {
  menu::ItemKey Key = 0;
  menu::DosCommandName Name;
  const DosCommandLook* Look = nullptr;
  // The text is the file's (or the file is new): saving may replace it.
  bool MaySave = true;
  ui::MemoEditor Editor;
};

using Text = ui::FixedText<ui::DosMaxPath + 40>;

// The precisions in the format are needed because a string_view need not end in a zero byte. A
// negative result from snprintf becomes an empty text.
Text Joined(std::string_view a, std::string_view b) {
  char bytes[Text::MaxSize()];
  const int length = std::snprintf(bytes, sizeof bytes, "%.*s%.*s", static_cast<int>(a.size()),
                                   a.data(), static_cast<int>(b.size()), b.data());
  return Text(std::string_view(bytes, static_cast<std::size_t>(std::max(length, 0))));
}

// A message about the file: on a cleared screen, at the start of the first row.
void ShowFileMessage(std::string_view text) {
  ui::ClearScreen();
  // WriteAt takes the row first, MoveCursor the column first: the text starts in row 1 and the
  // cursor goes to column 1 of row 2.
  ui::WriteAt(text, 1, 1, 0x07);
  ui::MoveCursor(1, 2);
}

void ClearEditorRow(const Session& session) {
  ui::FillRect(1, MessageRow, ui::ScreenWidth(), MessageRow, ' ', session.Look->Message);
}

// A prompt or note on the editor's message row, the cursor two columns after it.
void ShowEditorNote(const Session& session, std::string_view text) {
  ClearEditorRow(session);
  ui::WriteAt(text, MessageRow, 1, session.Look->Message);
  // "Saving file..." has 14 characters, so the cursor goes to column 16 and column 15 stays blank.
  ui::MoveCursor(static_cast<int>(text.size()) + 2, MessageRow);
}

// The editor's status hook; context is the Session handed to SetStatusHook. The cursor is saved
// and put back around the write, so that the user's place in the text is kept.
void ShowStatus(const ui::MemoEditor& editor, void* context) {
  const Session& session = *static_cast<const Session*>(context);
  const ui::CursorState cursor = ui::GetCursor();
  ui::WriteAt(DosCommandStatusText(editor.Line(), editor.Column(), editor.InsertOn(),
                                   editor.Modified(), session.Key)
                  .View(),
              StatusRow, StatusColumn, session.Look->Status);
  ui::SetCursor(cursor);
}

// Everything around the text: the message row, the frame, the command menu's edge above it,
// the help box and the warning.
void DrawEditorScreen(const Session& session) {
  // The frame lies one cell outside the text window of RunDosCommandEditor: on an 80 by 25 screen
  // it spans columns 7 to 75 and rows 9 to 23, around text in columns 8 to 74 and rows 10 to 22.
  // Change both together.
  const int width = ui::ScreenWidth(), height = ui::ScreenHeight();
  ClearEditorRow(session);
  {
    ui::ScopedFrameChars frame(ui::DoubleFrameChars);
    ui::DrawFrame(7, 9, width - 5, height - 2, BoxAttr, HeaderAttr, "");
  }
  const std::uint8_t edge = Builder().Look.Menu.FrameColor;
  ui::WriteAt("\xCD", 8, 43, edge);
  ui::WriteAt("\xCD", 8, 58, edge);
  for (int row = 0; row < 4; ++row) ui::WriteAt(HelpBox[row], 2 + row, 45, BoxAttr);
  ui::WriteAt(Warning, 25, 1, BoxAttr);
}

// Called before DrawEditorScreen, since a message clears the screen; the drawing starts at row 2
// and leaves the message in row 1 standing. A file that is not found gives no message: it is
// simply a new one.
void ShowLoadOutcome(const Session& session, const ui::MemoLoadResult& result) {
  const std::string_view name = session.Name.View();
  switch (result.Outcome) {
    case ui::MemoLoad::Loaded:
    case ui::MemoLoad::NotFound:
      return;
    case ui::MemoLoad::PathNotFound:
      ShowFileMessage(Joined(name, " is an invalid pathname").View());
      return;
    case ui::MemoLoad::ReadError:
      ShowFileMessage(Joined("Error reading ", name).View());
      return;
    case ui::MemoLoad::TooLarge:
      ShowFileMessage(Joined(name, " is too large to edit").View());
      return;
    case ui::MemoLoad::CloseError:
      ShowFileMessage(Joined("Error closing ", name).View());
      return;
  }
}

// True when the text is on the disk.
bool Save(Session& session) {
  // Answering false here also keeps SaveAndExit in the editor, so the user has to leave through
  // Abandon or quit.
  if (!session.MaySave) {
    ShowEditorNote(session, Joined(session.Name.View(),
                                   " could not be loaded and is left as it is. Press any key...")
                                .View());
    ui::ReadKey();
    ClearEditorRow(session);
    return false;
  }
  ShowEditorNote(session, "Saving file...");
  const ui::MemoSaveResult result = session.Editor.Save();
  if (result.Outcome != ui::MemoSave::Saved) {
    const char* what = result.Outcome == ui::MemoSave::CannotCreate  ? "Error creating "
                       : result.Outcome == ui::MemoSave::CannotWrite ? "Error writing to "
                                                                     : "Error closing ";
    ShowFileMessage(Joined(what, session.Name.View()).View());
    // ShowFileMessage has cleared the whole screen, so the surroundings and then the text are
    // drawn again; the message stays in row 1.
    DrawEditorScreen(session);
    session.Editor.Draw();
  }
  ClearEditorRow(session);
  return result.Outcome == ui::MemoSave::Saved;
}

// "File modified. Quit anyway?" until Y or N; F1 in between shows the two.
bool MayQuit(Session& session) {
  // An unchanged text may go without a question. Other answers than Y and N, in either case, are
  // ignored; N sends EditUntilClosed back into the same text.
  if (!session.Editor.Modified()) return true;
  ShowEditorNote(session, "File modified. Quit anyway?");
  for (;;) {
    const std::uint8_t answer = ui::UpperCp437(ReadAnswerKey(HelpPlace::QuitEditor));
    if (answer == 'Y' || answer == 'N') {
      ClearEditorRow(session);
      return answer == 'Y';
    }
  }
}

constexpr auto CommandBindings = ui::MemoFileBindings({SaveAndContinue, SaveAndExit, Abandon});

constexpr auto CommandHelp =
    ui::MemoFileHelpLines({"save the commands and go on", "save them and leave",
                           "leave without saving (asked first after a change)"});

void BindCommands(ui::MemoEditor& editor) {
  for (const ui::KeyBinding& binding : CommandBindings) editor.AddKeys(binding);
  editor.SetKeyHelp({" Keys: the DOS commands ", CommandHelp, &KeyHelpColorSet()});
}

// Runs after the look is chosen and before Load, so that the line limit and the other options are
// in place when the file comes in. The status line takes 66 columns from column 8, up to column
// 73.
void SetUpEditor(Session& session) {
  ui::MemoEditor& editor = session.Editor;
  const int width = ui::ScreenWidth();
  ui::MemoOptions& options = editor.Options();
  options.Insert = options.AutoIndent = options.WordWrap = true;
  options.TabWidth = 8;
  options.RightMargin = width - 8;
  options.MaxLines = MaxLines;
  options.CutOversized = false;
  editor.Look() = {session.Look->Text, session.Look->Control, session.Look->Block};
  editor.StatusRow() = {StatusRow, StatusColumn, static_cast<int>(DosCommandStatusLength),
                        session.Look->Status};
  editor.ErrorRow() = {MessageRow, 1, 0, session.Look->Message};
  BindCommands(editor);
}

// Edit returns the command that ended it, and going round the loop resumes with the same text. A
// failed save therefore never closes the editor. MemoNotRun has to return, as another turn would
// only try again with nothing changed.
void EditUntilClosed(Session& session) {
  for (;;) {
    switch (session.Editor.Edit()) {
      case SaveAndContinue:
        Save(session);
        break;
      case SaveAndExit:
        if (Save(session)) return;
        break;
      case Abandon:
      case ui::MemoQuit:
        if (MayQuit(session)) return;
        break;
      case ui::MemoNotRun:
        return;
      default:
        break;
    }
  }
}

}  // namespace

void RunDosCommandEditor(menu::ItemKey key) {
  Session session;
  session.Key = key;
  session.Name = menu::DosCommandFileName(key);
  session.Look = &ChooseDosCommandLook();
  const int width = ui::ScreenWidth(), height = ui::ScreenHeight();
  const int left = 8, top = 10, right = width - 6, bottom = height - 3;
  // The window's save area comes out of the same memory as the buffer.
  const std::size_t under = static_cast<std::size_t>((right - left + 1) * (bottom - top + 1)) * 2;
  const std::size_t free = ui::HeapLargestFree();
  // The comparison comes before the subtraction because the sizes are unsigned and would wrap.
  // With 10000 bytes free and 1742 under the window, the buffer gets 8194; with too little free it
  // is 0.
  const std::size_t buffer = std::min(MaxEditBuffer, free > under + 64 ? free - under - 64 : 0);
  if (!session.Editor.Create(left, top, right, bottom, buffer)) {
    ShowMessage("Not enough memory to edit DOS commands.");
    return;
  }
  // Done only once the editor exists, so a start that fails for lack of memory leaves the old
  // backup alone. The backup's name does not depend on the key.
  if (ui::DosFileExists(menu::DosCommandBackup)) ui::DosDeleteFile(menu::DosCommandBackup);
  SetUpEditor(session);
  const ui::MemoLoadResult loaded = session.Editor.Load(session.Name.View());
  // A path that leads nowhere holds no file to lose.
  session.MaySave = ui::MemoMaySaveOver(loaded) || loaded.Outcome == ui::MemoLoad::PathNotFound;
  ShowLoadOutcome(session, loaded);
  session.Editor.SetStatusHook(ShowStatus, &session);
  session.Editor.SetErrorHook(ui::ShowMemoError);

  // Read before the editor changes any of it, so that the caller's pointer shape, visibility and
  // event switch can be put back at the end.
  const std::uint16_t screenMask = ui::MouseScreenMask(), cursorMask = ui::MouseCursorMask();
  const bool pointerShown = ui::MousePointerShown(), events = ui::MouseEventsEnabled();
  if (ui::MouseInstalled()) {
    // The screen mask 0 keeps nothing of the cell under the pointer. The cursor mask has the
    // attribute in its high byte and the character in its low one: 0x4E gives 0x4E04.
    ui::SetMouseTextCursor(0x0000, static_cast<std::uint16_t>(session.Look->Mouse << 8 | 0x04));
    ui::ShowMousePointer();
    ui::EnableMouseEvents(true);
    session.Editor.SetMouse(true);
  }
  DrawEditorScreen(session);
  EditUntilClosed(session);
  session.Editor.Dispose();
  if (ui::MouseInstalled()) {
    // Hidden while its shape changes, then shown again only if it was visible before the editor.
    ui::HideMousePointer();
    ui::SetMouseTextCursor(screenMask, cursorMask);
    if (pointerShown) ui::ShowMousePointer();
    ui::EnableMouseEvents(events);
  }
}

void EditDosCommands() {
  // There must be a current item, as the pointer is used unchecked. The screen is cleared first
  // because the frame, help box and warning do not belong to the menus that are drawn again.
  RunDosCommandEditor(CurrentItem()->Key);
  ui::ClearScreen();
  HideMenus();
  MarkChanged();
  ShowMenus();
}

// The span refers to a table that lasts as long as the program, so callers may keep it.
std::span<const ui::KeyBinding> DosCommandKeys() {
  return CommandBindings;
}

std::span<const ui::KeyHelpLine> DosCommandKeyHelp() {
  return CommandHelp;
}

}  // namespace builder
