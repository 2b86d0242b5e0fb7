#include "ui/terminal/StartTerminal.h"

#include <cstdio>

#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/program/CommandLine.h"
#include "ui/screen/VideoMode.h"
#include "ui/terminal/TerminalConsole.h"

namespace ui {

TerminalGuard& TerminalGuard::operator=(TerminalGuard&& other) noexcept {
  if (this != &other) {
    Release();
    active_ = other.active_;
    other.active_ = false;
  }
  return *this;
}

void TerminalGuard::Release() {
  if (!active_) return;
  active_ = false;
  SwitchConsole(std::make_unique<HeadlessConsole>());
}

TerminalGuard StartTerminal() {
  std::string error;
  auto console = terminal::TerminalConsole::Open(error);
  if (console == nullptr) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(ProgramName().size()), ProgramName().data(),
                 error.c_str());
    return TerminalGuard();
  }
  std::uint8_t mode = console->VideoMode();
  SwitchConsole(std::move(console));
  SetVideoMode(mode);
  SetInColorCard(false);
  return TerminalGuard(true);
}

}  // namespace ui
