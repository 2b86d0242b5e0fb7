/*
 * Splits a command line into words, runs COPY on them and reports through the caller's output
 * function. The words are views into the command line, which must stay alive until the command
 * ends. Copy checks switches and names, resolves both paths and settles the target's full name
 * before CopyFile touches the disk. Errors travel up as DosError values and become text only in
 * Copy, where a failure ends with the line for 0 files.
 */
#include "ui/widgets/command/BuiltinProcessor.h"

#include <array>
#include <cstdio>

#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/DosPath.h"
#include "ui/memory/FixedText.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

constexpr std::size_t CopyBufferBytes = 4096;
constexpr int MaxWords = 16;

using Words = std::array<std::string_view, MaxWords>;

// Passes a line on in two or three calls of the output function, so a receiver must not take one
// call for one line.
class Reply {
 public:
  Reply(DosExecOutput output, void* context) : output_(output), context_(context) {}
  void Line(std::string_view text, std::string_view more = {}) {
    output_(text, context_);
    if (!more.empty()) output_(more, context_);
    output_("\r\n", context_);
  }
  void Copied(int files) {
    Line(files == 1 ? "        1 file(s) copied" : "        0 file(s) copied");
  }
  void Failed(std::string_view text, std::string_view more = {}) {
    Line(text, more);
    Copied(0);
  }

 private:
  DosExecOutput output_;
  void* context_;
};

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// Splits at blanks, and before each switch ("COPY/B A B" is three words and a switch).
int SplitWords(std::string_view line, Words& words) {
  int count = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) break;
    // The search starts one past the word's first character, so a leading '/' does not end its own
    // word: "/A/B" gives "/A" and "/B".
    std::size_t end = at + 1;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != '/') ++end;
    // A 17th word is not stored; the returned 17 tells the caller that the line has too many.
    if (count == MaxWords) return count + 1;
    words[static_cast<std::size_t>(count++)] = line.substr(at, end - at);
    at = end;
  }
  return count;
}

const char* ErrorMessage(DosError error) {
  switch (error) {
    case DosError::DiskFull:
      return "Insufficient disk space";
    // Copy has already found the source when it asks for this text, so a missing path is put down
    // to the target.
    case DosError::FileNotFound:
    case DosError::PathNotFound:
      return "Invalid directory";
    default:
      return DosErrorText(error);
  }
}

// Where the new file waits: a free name of the form COPYnnnn.$$$ in the target's directory.
DosError CreateTemporary(std::string_view target, DosPathText& temporary, DosHandle& handle) {
  // Without a backslash rfind gives npos, and adding 1 wraps it to 0: the directory is then empty
  // and the name relative.
  const std::size_t slash = target.rfind('\\');
  const std::string_view directory = target.substr(0, slash + 1);
  for (int n = 0; n < 10000; ++n) {
    std::array<char, 13> name{};
    std::snprintf(name.data(), name.size(), "COPY%04d.$$$", n);
    temporary.Assign(directory);
    temporary.Append(name.data());
    const DosError error = DosCreateNewFile(temporary.View(), handle);
    // Only a name already in use leads to the next number; success and other errors both end the
    // search.
    if (error != DosError::FileExists) return error;
  }
  return DosError::AccessDenied;
}

DosError CopyBytes(DosHandle from, DosHandle to) {
  HeapBuffer buffer;
  if (!buffer.Allocate(CopyBufferBytes)) return DosError::InsufficientMemory;
  for (;;) {
    std::size_t got = 0;
    if (DosError error = DosRead(from, buffer.Data(), buffer.Size(), got);
        error != DosError::None) {
      return error;
    }
    if (got == 0) return DosError::None;
    std::size_t written = 0;
    if (DosError error = DosWrite(to, buffer.Data(), got, written); error != DosError::None) {
      return error;
    }
    // DOS reports a full disk as a short write without an error, so the count has to be compared.
    if (written < got) return DosError::DiskFull;
  }
}

// Copies the file `source` to the file `target` through a temporary file.
DosError CopyFile(std::string_view source, std::string_view target) {
  DosHandle from = NoDosHandle;
  if (DosError error = DosOpenFile(source, DosAccess::Read, from); error != DosError::None) {
    return error;
  }
  DosPathText temporary;
  DosHandle to = NoDosHandle;
  DosError error = CreateTemporary(target, temporary, to);
  // Each step runs only if those before it succeeded, but the close is always done and the first
  // error is the one kept. The target is not touched until the rename, which comes after the
  // close; any failure from here on deletes the temporary file.
  if (error == DosError::None) {
    error = CopyBytes(from, to);
    if (error == DosError::None) error = DosCommitFile(to);
    const DosError closed = DosClose(to);
    if (error == DosError::None) error = closed;
    if (error == DosError::None) error = DosRenameReplacing(temporary.View(), target);
    if (error != DosError::None) DosDeleteFile(temporary.View());
  }
  DosClose(from);
  return error;
}

void Copy(const Words& words, int count, Reply& reply) {
  std::string_view names[2];
  int named = 0;
  for (int i = 1; i < count; ++i) {
    const std::string_view word = words[static_cast<std::size_t>(i)];
    // SplitWords makes no empty words, so front() is valid. Switches may stand before, between or
    // after the names.
    if (word.front() == '/') {
      bool known = false;
      for (std::string_view name : {"/A", "/B", "/V", "/Y", "/-Y"}) {
        known = known || SameIgnoringCase(word, name);
      }
      if (!known) {
        reply.Failed("Invalid switch - ", word);
        return;
      }
    } else if (named == 2) {
      reply.Failed("Too many parameters - ", word);
      return;
    } else {
      names[named++] = word;
    }
  }
  if (named == 0) {
    reply.Failed("Required parameter missing");
    return;
  }
  DosResolvedPath source;
  if (DosResolvePath(names[0], source) != DosError::None || source.Kind != DosEntryKind::File) {
    reply.Failed("File not found - ", names[0]);
    return;
  }
  DosResolvedPath target;
  if (DosError error = DosResolvePath(named == 2 ? names[1] : ".", target);
      error != DosError::None) {
    reply.Failed(ErrorMessage(error));
    return;
  }
  DosPathText targetFile = target.Dos;
  if (target.Kind == DosEntryKind::Directory) {
    if (targetFile.View().back() != '\\') targetFile.Append("\\");
    targetFile.Append(source.Name.View());
    if (targetFile.Size() >= DosMaxPath) {
      reply.Failed(ErrorMessage(DosError::PathNotFound));
      return;
    }
  }
  // Compared only after the name is added, so that COPY A.TXT with no target, run in the file's
  // own directory, is caught here.
  if (DosSameFile(source.Dos.View(), targetFile.View())) {
    reply.Failed("File cannot be copied onto itself");
    return;
  }
  if (DosError error = CopyFile(source.Dos.View(), targetFile.View()); error != DosError::None) {
    reply.Failed(ErrorMessage(error));
    return;
  }
  reply.Copied(1);
}

}  // namespace

void RunBuiltinCommand(std::string_view commandLine, DosExecOutput output, void* context) {
  Reply reply(output, context);
  Words words;
  const int count = SplitWords(commandLine, words);
  if (count == 0) return;
  // Must come before Copy, which would otherwise index past the 16 stored words.
  if (count > MaxWords) {
    reply.Line("Too many parameters");
    return;
  }
  if (SameIgnoringCase(words[0], "COPY")) {
    Copy(words, count, reply);
  } else {
    reply.Line("Bad command or file name");
  }
}

}  // namespace ui
