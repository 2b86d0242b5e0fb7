// The terminal renderer on a terminal description of choice, writing to a file instead of a
// terminal, so that what it sends can be counted and read back without a terminal.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "ui/terminal/ScreenLook.h"

struct term;

namespace ui::terminal {

class TerminalRenderer;

class FileTerminal {
 public:
  // An 80 x 25 terminal of `type` (a terminfo name). Glyphs are Unicode when the locale's
  // character set is UTF-8.
  explicit FileTerminal(const char* type = "xterm-256color",
                        RenderStyle style = RenderStyle::Colour);
  ~FileTerminal();
  FileTerminal(const FileTerminal&) = delete;
  FileTerminal& operator=(const FileTerminal&) = delete;

  // False when the terminal description is not there.
  bool Ready() const { return renderer_ != nullptr; }
  void Present();
  // Bytes sent since the start.
  std::size_t BytesWritten() const;
  std::string Written() const;

 private:
  std::FILE* out_ = nullptr;
  term* description_ = nullptr;
  std::unique_ptr<TerminalRenderer> renderer_;
};

}  // namespace ui::terminal
