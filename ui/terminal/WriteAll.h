// Writing bytes to the terminal in full: a short write goes on with the rest and a signal
// that interrupts it is retried; an error drops what is left. Only async-signal-safe calls,
// so the signal handlers use it as well.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace ui::terminal {

inline void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace ui::terminal
