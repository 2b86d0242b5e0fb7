/*
 * Holds the one console in use and passes the free pause, tone and clock calls on to it. The start
 * console is built at the first call that needs it. InstallConsole destroys the console before, so
 * a reference kept from TheConsole dangles afterwards.
 */
#include "ui/console/Console.h"

#include "ui/console/Timing.h"

namespace ui {
namespace {

std::unique_ptr<Console>& Installed() {
  static std::unique_ptr<Console> console = MakeStartConsole();
  return console;
}

}  // namespace

std::optional<InputEvent> Console::WaitEventFor(unsigned ms) {
  if (auto event = PollEvent()) return event;
  Pause(ms);
  return PollEvent();
}

Console& TheConsole() {
  return *Installed();
}

void InstallConsole(std::unique_ptr<Console> console) {
  Installed() = std::move(console);
}

void Pause(unsigned ms) {
  TheConsole().Pause(ms);
}
void Tone(unsigned hz) {
  TheConsole().Tone(hz);
}
void Silence() {
  TheConsole().Silence();
}
std::uint64_t NowMs() {
  return TheConsole().NowMs();
}
void Bell() {
  Tone(700);
  Pause(100);
  Silence();
}

}  // namespace ui
