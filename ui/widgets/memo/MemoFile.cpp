// The file is read into the end of the buffer and brought to the front in its DOS form, so
// loading needs no second buffer; the text can only grow by the CRs and breaks it gains.
#include "ui/widgets/memo/MemoFile.h"

#include <algorithm>

#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/FileReplace.h"

namespace ui {
namespace {

constexpr std::uint8_t CtrlZ = 0x1A;

// Brings the raw bytes at [from, from + count) of `buffer` to its front as CR LF text of at
// most `capacity` bytes. False when the text does not fit; with `cut` it is then cut after
// its last whole line and true.
struct Normalised {
  bool Fits = true;
  std::size_t Length = 0;
  bool LineBroken = false;
};

Normalised Normalise(std::span<std::uint8_t> buffer, std::size_t from, std::size_t count,
                     std::size_t capacity, bool cut) {
  Normalised result;
  std::uint8_t* data = buffer.data();
  std::size_t write = 0;
  std::size_t read = from;
  const std::size_t stop = from + count;
  std::size_t lineLength = 0;
  std::size_t lastLineEnd = 0;
  const auto put = [&](std::initializer_list<std::uint8_t> bytes) {
    // The bytes must not reach raw bytes not yet read.
    if (write + bytes.size() > capacity || write + bytes.size() > read) return false;
    for (std::uint8_t byte : bytes) data[write++] = byte;
    return true;
  };
  bool fits = true;
  while (fits && read < stop && data[read] != CtrlZ) {
    const std::uint8_t byte = data[read++];
    if (byte == '\n' || (byte == '\r' && read < stop && data[read] == '\n')) {
      if (byte == '\r') ++read;
      fits = put({'\r', '\n'});
      lineLength = 0;
      lastLineEnd = write;
      continue;
    }
    if (lineLength == MemoMaxLineLength) {
      if (!(fits = put({'\r', '\n'}))) break;
      lineLength = 0;
      lastLineEnd = write;
      result.LineBroken = true;
    }
    fits = put({byte});
    ++lineLength;
  }
  result.Length = write;
  if (!fits) {
    result.Fits = cut;
    result.Length = cut ? lastLineEnd : 0;
  }
  return result;
}

MemoLoadResult Fail(MemoDocument& document, MemoLoad outcome, DosError error) {
  document.Text().Clear();
  document.Restart();
  return {outcome, error, MemoError::None};
}

DosError WriteRun(DosHandle handle, std::span<const std::uint8_t> run) {
  std::size_t written = 0;
  DosError error = DosWrite(handle, run.data(), run.size(), written);
  if (error == DosError::None && written != run.size()) error = DosError::DiskFull;
  return error;
}

// Creates `path` and writes the text into it, every line ended.
MemoSaveResult WriteText(const MemoText& text, std::string_view path) {
  DosHandle handle = NoDosHandle;
  if (DosError error = DosCreateFile(path, handle); error != DosError::None)
    return {MemoSave::CannotCreate, error};
  const std::size_t length = text.Length();
  const bool lastEnded = length == 0 || text.At(length - 1) == '\n';
  const std::uint8_t lineEnd[] = {'\r', '\n'};
  DosError error = WriteRun(handle, text.FirstRun());
  if (error == DosError::None) error = WriteRun(handle, text.SecondRun());
  if (error == DosError::None && !lastEnded) error = WriteRun(handle, lineEnd);
  if (error == DosError::None) error = DosCommitFile(handle);
  const DosError closed = DosClose(handle);
  if (error != DosError::None) return {MemoSave::CannotWrite, error};
  if (closed != DosError::None) return {MemoSave::CannotClose, closed};
  return {};
}

}  // namespace

MemoLoadResult LoadMemoFile(MemoDocument& document, std::string_view path) {
  MemoText& text = document.Text();
  DosHandle handle = NoDosHandle;
  if (DosError error = DosOpenFile(path, DosAccess::Read, handle); error != DosError::None) {
    const bool badPath = error == DosError::PathNotFound || error == DosError::InvalidDrive;
    return Fail(document, badPath ? MemoLoad::PathNotFound : MemoLoad::NotFound, error);
  }
  std::uint32_t size = 0;
  DosError error = DosFileSize(handle, size);
  const bool cut = document.Options().CutOversized;
  if (error == DosError::None && size > text.Capacity() && !cut) {
    DosClose(handle);
    return Fail(document, MemoLoad::TooLarge, DosError::None);
  }
  std::span<std::uint8_t> buffer = text.Fill();
  const std::size_t wanted = std::min<std::size_t>(size, buffer.size());
  const std::size_t from = buffer.size() - wanted;
  std::size_t got = 0;
  if (error == DosError::None) error = DosRead(handle, buffer.data() + from, wanted, got);
  const DosError closed = DosClose(handle);
  if (error != DosError::None) return Fail(document, MemoLoad::ReadError, error);
  const Normalised normalised = Normalise(buffer, from, got, text.Capacity(), cut);
  if (!normalised.Fits) return Fail(document, MemoLoad::TooLarge, DosError::None);
  text.Filled(normalised.Length);
  document.Restart();
  MemoLoadResult result;
  if (closed != DosError::None) {
    result.Outcome = MemoLoad::CloseError;
    result.Error = closed;
  }
  if (document.OverLineLimit()) {
    result.Note = MemoError::LinesExceeded;
  } else if (normalised.LineBroken) {
    result.Note = MemoError::LineTooLong;
  }
  return result;
}

bool MemoMaySaveOver(const MemoLoadResult& loaded) {
  switch (loaded.Outcome) {
    case MemoLoad::Loaded:
    case MemoLoad::CloseError:
      return true;
    case MemoLoad::NotFound:
      return loaded.Error == DosError::FileNotFound;
    case MemoLoad::PathNotFound:
    case MemoLoad::ReadError:
    case MemoLoad::TooLarge:
      return false;
  }
  return false;
}

MemoSaveResult SaveMemoFile(const MemoText& text, std::string_view path) {
  DosPathText backup;
  DosPathText fresh;
  // A name that is its own backup or new file ("X.BAK", "X.$$$") is written in place.
  if (!DosWithForcedExtension(path, "BAK", backup) || !DosWithForcedExtension(path, "$$$", fresh) ||
      DosSameFile(path, backup.View()) || DosSameFile(path, fresh.View())) {
    return WriteText(text, path);
  }
  MemoSaveResult result = WriteText(text, fresh.View());
  if (result.Outcome != MemoSave::Saved) {
    DosDeleteFile(fresh.View());
    return result;
  }
  const ReplaceResult replaced = ReplaceFileKeepingBackup(path);
  switch (replaced.Failed) {
    case ReplaceStep::Done:
    case ReplaceStep::InvalidName:
      return result;
    case ReplaceStep::DeleteBackup:
    case ReplaceStep::RenameOld:
      // No backup can be made; as the toolkit's rule has it, the file is replaced anyway.
      if (DosError error = DosRenameReplacing(fresh.View(), path); error != DosError::None) {
        DosDeleteFile(fresh.View());
        return {MemoSave::CannotCreate, error};
      }
      return result;
    case ReplaceStep::RenameNew:
      DosDeleteFile(fresh.View());
      return {MemoSave::CannotCreate, replaced.Error};
    case ReplaceStep::SyncFolder:
      // The new text has the name but may not be on the disk yet: saving again is the cure.
      return {MemoSave::CannotClose, replaced.Error};
  }
  return result;
}

}  // namespace ui
