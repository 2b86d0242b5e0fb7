// The toolkit's memo editor: a full-screen text editor in a window of the text screen, over
// a MemoDocument. It reads commands through the command reader over its own bindings and
// the caller's; Edit runs until a command that is not an editing key (Esc's quit, or one of
// the caller's) and hands it back. A status hook is called whenever the state may have
// changed; the editor's conditions go to an error hook (the bell while none is set). Only
// what a key changed is drawn again: the cursor's line, or the window when lines moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/input/CommandReader.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/KeyHelp.h"
#include "ui/widgets/memo/MemoDocument.h"
#include "ui/widgets/memo/MemoFile.h"

namespace ui {

// The editor's own commands handed back by Edit; a caller binds its commands to other codes
// (MemoFirstCallerCommand and up are never the editor's).
inline constexpr std::uint8_t MemoQuit = 4;    // Esc
inline constexpr std::uint8_t MemoNotRun = 5;  // Edit without a window
inline constexpr std::uint8_t MemoFirstCallerCommand = 200;

// A row the editor writes on: its status line or its messages.
struct MemoRow {
  int Row = 0;  // 0: none
  int Column = 1;
  int Width = 0;  // 0: to the right edge of the screen
  std::uint8_t Attr = 0x70;
};

struct MemoLook {
  std::uint8_t TextAttr = 0x1E;
  std::uint8_t ControlAttr = 0x1C;  // characters below 0x20 in the text
  std::uint8_t BlockAttr = 0x71;
};

class MemoEditor {
 public:
  using StatusHook = void (*)(const MemoEditor& editor, void* context);
  using ErrorHook = void (*)(const MemoEditor& editor, MemoError error, void* context);

  MemoEditor() = default;
  MemoEditor(const MemoEditor&) = delete;
  MemoEditor& operator=(const MemoEditor&) = delete;

  // The text's window (1-based, inclusive) and a buffer of `bufferSize` bytes from the heap
  // budget; the screen under the window is saved. False, holding nothing, when the window
  // is off the screen or memory is short.
  bool Create(int left, int top, int right, int bottom, std::size_t bufferSize);
  // Gives the buffer and the saved screen back (without restoring it).
  void Dispose();
  bool Created() const { return created_; }

  MemoOptions& Options() { return document_.Options(); }
  MemoLook& Look() { return look_; }
  MemoRow& StatusRow() { return statusRow_; }
  MemoRow& ErrorRow() { return errorRow_; }
  const MemoRow& StatusRow() const { return statusRow_; }
  const MemoRow& ErrorRow() const { return errorRow_; }
  MemoDocument& Document() { return document_; }
  const MemoDocument& Document() const { return document_; }
  // While on (and mouse events are enabled) the left button puts the cursor on the cell.
  void SetMouse(bool on) { mouse_ = on; }

  // Loads the file and remembers its name for Save; a note on the text loaded waits for the
  // next Edit.
  MemoLoadResult Load(std::string_view path);
  // Saves to the name loaded; success clears the modified flag.
  MemoSaveResult Save();
  std::string_view FileName() const { return fileName_.View(); }

  // Binds a key sequence (the command reader's key bytes) to `command`, ahead of the
  // editor's own bindings. False when the table has no room left.
  bool AddKeys(std::span<const std::uint8_t> keys, std::uint8_t command);
  bool AddKeys(const KeyBinding& binding);
  // F1's window: the caller's title and lines (its own bindings') before the editor's keys.
  void SetKeyHelp(const KeyHelpSetup& help) { help_ = help; }
  void SetStatusHook(StatusHook hook, void* context = nullptr);
  void SetErrorHook(ErrorHook hook, void* context = nullptr);

  // Draws the whole window and calls the status hook.
  void Draw();
  std::uint8_t Edit();
  // Puts back the screen under the window.
  void Erase();
  // Shows a condition through the error hook (or the bell) and draws again.
  void Report(MemoError error);

  std::size_t Line() const { return document_.Line(); }
  std::size_t Column() const { return document_.Column(); }
  bool InsertOn() const { return document_.Options().Insert; }
  bool Modified() const { return document_.Modified(); }

 private:
  struct View {
    std::size_t TopLine = 1;
    std::size_t LeftColumn = 0;
    bool operator==(const View&) const = default;
  };

  int Rows() const { return bottom_ - top_ + 1; }
  int Width() const { return right_ - left_ + 1; }
  void BuildTable();
  KeyReader Reader() const;
  // Runs one editing command; false when it is not the editor's.
  bool Run(std::uint8_t command);
  void Click();
  void FollowCursor();
  void DrawLines();
  void DrawLine(int row, std::size_t lineStart);
  void PlaceCursor();
  void CallStatus();

  MemoDocument document_;
  MemoLook look_;
  MemoRow statusRow_;
  MemoRow errorRow_;
  StatusHook statusHook_ = nullptr;
  void* statusContext_ = nullptr;
  ErrorHook errorHook_ = nullptr;
  void* errorContext_ = nullptr;
  bool created_ = false;
  bool mouse_ = false;
  int left_ = 1, top_ = 1, right_ = 1, bottom_ = 1;
  SaveArea under_;
  DosPathText fileName_;
  MemoError pending_ = MemoError::None;
  KeyHelpSetup help_;
  View view_;
  std::uint8_t extra_[160] = {};
  std::size_t extraLength_ = 0;
  std::uint8_t table_[400] = {};
};

// The editor's own bindings and the lines of its F1 window, which stand for every one of them.
std::span<const KeyBinding> MemoEditorKeys();
std::span<const KeyHelpLine> MemoEditorKeyHelp();

// The toolkit's own routines for the two hooks: a status line with the line, column, insert
// switch, modified mark and file name on the status row; and the standard error display,
// the condition's text and ". Press any key..." on the error row until a key is pressed,
// the row then put back.
void ShowMemoStatus(const MemoEditor& editor, void* context);
void ShowMemoError(const MemoEditor& editor, MemoError error, void* context);

}  // namespace ui
