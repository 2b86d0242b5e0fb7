// Loading a DOS text file into the memo editor's buffer and saving it back with a backup.
// On loading, a Ctrl-Z ends the text, a lone LF becomes CR LF and a line longer than the
// editor takes is broken. Saving writes the text under the extension "$$$" beside the file
// and only then makes the old file the backup ("BAK") and the new one take the name, so a
// failed save leaves the file as it was. Every line is written with its CR LF.
#pragma once

#include <string_view>

#include "ui/dos/DosError.h"
#include "ui/widgets/memo/MemoDocument.h"

namespace ui {

enum class MemoLoad {
  Loaded,
  NotFound,  // or not openable for another reason than its path: an empty text
  PathNotFound,
  ReadError,
  TooLarge,    // refused, with cutting switched off: an empty text
  CloseError,  // the text is loaded all the same
};

struct MemoLoadResult {
  MemoLoad Outcome = MemoLoad::Loaded;
  DosError Error = DosError::None;
  // What the error display is to say about the text loaded (a long line broken, too many
  // lines for the limit), if anything.
  MemoError Note = MemoError::None;
};

enum class MemoSave { Saved, CannotCreate, CannotWrite, CannotClose };

struct MemoSaveResult {
  MemoSave Outcome = MemoSave::Saved;
  DosError Error = DosError::None;
};

// Replaces the document's text with the file's and puts the cursor at its start.
MemoLoadResult LoadMemoFile(MemoDocument& document, std::string_view path);
// True when a save of the text loaded loses nothing of the file: the whole file was read (a
// close error after it included), or none is there and the text is new. A file that is there
// but would not open, failed halfway or was too large is unread.
bool MemoMaySaveOver(const MemoLoadResult& loaded);
// Writes the text; the modified flag is the caller's.
MemoSaveResult SaveMemoFile(const MemoText& text, std::string_view path);

}  // namespace ui
