/*
 * Owns the one current console and forwards pauses, sound and time to it.
 */
#include "ui/Console.h"

#include "ui/HeadlessConsole.h"
#include "ui/Keyboard.h"
#include "ui/Mouse.h"
#include "ui/Timing.h"

namespace ui {
namespace {

std::unique_ptr<Console>& Installed() {
  // Built on first use, so TheConsole has a headless console even before any is installed.
  static std::unique_ptr<Console> console = std::make_unique<HeadlessConsole>();
  return console;
}

}  // namespace

Console& TheConsole() {
  return *Installed();
}

void InstallConsole(std::unique_ptr<Console> console) {
  // Destroys the previous console, so references to it end here; the mouse is then reset from the
  // new one.
  Installed() = std::move(console);
  FlushInput();
  ResetMouse(Installed()->MouseInstalled());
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

}  // namespace ui
