// Running a program, as the DOS EXEC service does for a command runner. The program is a
// host executable behind a DOS path; it is started directly (never through a host shell),
// in the host directory behind the current drive's current directory, with no terminal and
// an empty input, and everything it writes to its output and error streams is handed to the
// caller as it comes, never to the real screen.
#pragma once

#include <string_view>
#include <type_traits>

#include "ui/dos/DosError.h"

namespace ui {

using DosExecOutput = void (*)(std::string_view bytes, void* context);

// Runs `program` (a DOS path) with the blank-separated words of `tail` as its arguments and
// waits for it to end; `exitCode` is its exit code (255 when a signal ended it). Errors, with
// nothing run: those of resolving the path, FileNotFound when it names no file,
// AccessDenied when the file may not be executed, InvalidFormat when the host cannot run it.
DosError DosExec(std::string_view program, std::string_view tail, DosExecOutput output,
                 void* context, int& exitCode);

template <typename Output>
DosError DosExec(std::string_view program, std::string_view tail, Output&& output, int& exitCode) {
  return DosExec(
      program, tail,
      [](std::string_view bytes, void* context) {
        (*static_cast<std::remove_reference_t<Output>*>(context))(bytes);
      },
      &output, exitCode);
}

}  // namespace ui
