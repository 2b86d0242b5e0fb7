/*
 * Puts the terminal console in place of the headless one and lends it to child programs.
 * StartTerminal hands the console over to SwitchConsole and returns a guard holding a plain
 * pointer to it; a loan copies that pointer, and with a null one its calls touch no terminal.
 */
#include "ui/terminal/StartTerminal.h"

#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/program/CommandLine.h"
#include "ui/screen/VideoMode.h"
#include "ui/terminal/TerminalConsole.h"
#include "ui/terminal/TerminalSignals.h"

namespace ui {

TerminalGuard& TerminalGuard::operator=(TerminalGuard&& other) noexcept {
  if (this != &other) {
    Release();
    console_ = other.console_;
    // Emptied so that the other guard's destructor does not switch the console away from this one.
    other.console_ = nullptr;
  }
  return *this;
}

void TerminalGuard::Release() {
  if (console_ == nullptr) return;
  // Cleared first, so a second Release, such as the destructor's after an explicit call, does
  // nothing.
  console_ = nullptr;
  SwitchConsole(std::make_unique<HeadlessConsole>());
}

TerminalGuard StartTerminal(TerminalStreams streams, int lostStatus, int noticeEscStatus) {
  std::string error;
  auto console = terminal::TerminalConsole::Open(streams == TerminalStreams::Controlling,
                                                 lostStatus, noticeEscStatus, error);
  if (console == nullptr) {
    SayProgramError(error);
    return TerminalGuard();
  }
  std::uint8_t mode = console->VideoMode();
  // Taken before the move below, which leaves `console` null.
  terminal::TerminalConsole* installed = console.get();
  SwitchConsole(std::move(console));
  SetVideoMode(mode);
  SetInColorCard(false);
  return TerminalGuard(installed);
}

// Release does not clear this copy, so the guard must stay unreleased until the loan ends.
TerminalLoan::TerminalLoan(TerminalGuard& terminal) : console_(terminal.console_) {
  if (console_ != nullptr) console_->Lend();
}

TerminalLoan::~TerminalLoan() {
  if (console_ != nullptr) console_->TakeBack();
}

bool TerminalLoan::CanGiveJob() const {
  return console_ != nullptr && terminal::HoldsForeground();
}

void TerminalLoan::GiveTo(int pid, bool ownGroup) {
  if (console_ != nullptr) terminal::GiveToChild(pid, ownGroup);
}

void TerminalLoan::TakeFromChild() {
  if (console_ != nullptr) terminal::TakeFromChild();
}

bool TerminalLoan::WaitForKey(std::string_view prompt, unsigned idleMs) {
  // Without a terminal this is true at once, since false means the idle time ran out.
  return console_ == nullptr || console_->WaitForKeyWhileLent(prompt, idleMs);
}

}  // namespace ui
