/*
 * Runs a TerminalRenderer against a temporary file and measures or reads back what it wrote. If
 * the constructor fails early, there is no renderer and Present does nothing.
 */
#include "ui/terminal/FileTerminal.h"

#include <langinfo.h>
#include <sys/stat.h>

#include <cstring>

#include "ui/screen/Screen.h"
#include "ui/terminal/TerminalRenderer.h"

// Last: its capability names are macros.
#include <term.h>

namespace ui::terminal {

FileTerminal::FileTerminal(const char* type, RenderStyle style) {
  out_ = std::tmpfile();
  if (out_ == nullptr) return;
  int error = 0;
  if (setupterm(type, fileno(out_), &error) != 0) return;
  // setupterm leaves its result in the global cur_term; it is kept here for Present and for the
  // destructor to free.
  description_ = cur_term;
  bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  renderer_ =
      std::make_unique<TerminalRenderer>(style, unicode, out_, ScreenWidth(), ScreenHeight());
}

FileTerminal::~FileTerminal() {
  // The renderer goes first, before the description and file it works with.
  renderer_.reset();
  if (description_ != nullptr) del_curterm(description_);
  if (out_ != nullptr) std::fclose(out_);
}

void FileTerminal::Present() {
  if (!Ready()) return;
  set_curterm(description_);
  renderer_->Present();
}

std::size_t FileTerminal::BytesWritten() const {
  if (out_ == nullptr) return 0;
  // Bytes still in the stdio buffer would be missing from the file's size.
  std::fflush(out_);
  struct stat status {};
  return fstat(fileno(out_), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

std::string FileTerminal::Written() const {
  std::string bytes(BytesWritten(), '\0');
  if (!bytes.empty()) {
    std::rewind(out_);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), out_));
    // Back to the end, so that the next output does not overwrite earlier bytes.
    std::fseek(out_, 0, SEEK_END);
  }
  return bytes;
}

}  // namespace ui::terminal
