#include "dos/DosConsole.h"

#include "dos/BiosKeys.h"
#include "dos/DosVideo.h"
#include "dos/RealMode.h"

namespace dos {
namespace {

constexpr std::uint16_t BiosData = 0x40;
// The BIOS clock ticks 18.2 times a second.
constexpr unsigned MsPerTick = 55;

SettledHook settled = nullptr;

bool MouseDriverLoaded() {
  // Under DOS 2 the vector of a driver never loaded may be null: calling it would hang.
  if (PeekLong(0, 0x33 * 4) == 0) return false;
  Registers r;
  r.Ax = 0;
  CallMouse(r);
  return r.Ax == 0xFFFF;
}

class DosConsole final : public ui::Console {
 public:
  // The pointer is not reported where the driver starts it, only once it moves or a button
  // goes down: until then, a stray cell to someone at the keyboard.
  explicit DosConsole(bool mouse) : mouse_(mouse) {
    if (mouse_) PollMouse();
  }

  std::optional<ui::InputEvent> PollEvent() override {
    std::uint16_t bios = 0;
    if (PeekKeyboard(0x11, bios)) {
      Registers r;
      r.Ax = 0x1000;
      CallKeyboard(r);
      ui::InputEvent event;
      event.Key = KeyOfBios(r.Ax);
      return event;
    }
    if (mouse_) return PollMouse();
    return std::nullopt;
  }

  ui::InputEvent WaitEvent() override {
    PresentScreen();
    if (settled != nullptr) settled();
    for (;;) {
      if (std::optional<ui::InputEvent> event = PollEvent()) return *event;
      IdleUntilInterrupt();
    }
  }

  void Pause(unsigned ms) override {
    PresentScreen();
    const std::uint32_t us = static_cast<std::uint32_t>(ms) * 1000u;
    Registers r;
    r.Ax = 0x8600;
    r.Cx = static_cast<std::uint16_t>(us >> 16);
    r.Dx = static_cast<std::uint16_t>(us);
    CallSystem(r);
    if (!r.Carry) return;
    // No wait service: whole clock ticks, at least one.
    const std::uint64_t end = NowMs() + ms;
    while (NowMs() < end) IdleUntilInterrupt();
  }

  std::uint64_t NowMs() override {
    return static_cast<std::uint64_t>(PeekLong(BiosData, 0x6C)) * MsPerTick;
  }

  void Tone(unsigned hz) override {
    if (hz < 19) return;
    const std::uint16_t divisor = static_cast<std::uint16_t>(1193182u / hz);
    WritePort(0x43, 0xB6);
    WritePort(0x42, static_cast<std::uint8_t>(divisor));
    WritePort(0x42, static_cast<std::uint8_t>(divisor >> 8));
    WritePort(0x61, ReadPort(0x61) | 3);
  }

  void Silence() override { WritePort(0x61, ReadPort(0x61) & 0xFC); }

  bool MouseInstalled() override { return mouse_; }

 private:
  // A change of place (in cells) or buttons since the last report, as one event.
  std::optional<ui::InputEvent> PollMouse() {
    Registers r;
    r.Ax = 3;
    CallMouse(r);
    // The driver counts 8 of its points a text cell in 80-column modes.
    const int column = r.Cx / 8 + 1;
    const int row = r.Dx / 8 + 1;
    const std::uint8_t buttons = static_cast<std::uint8_t>(r.Bx & 7);
    if (column == column_ && row == row_ && buttons == buttons_) return std::nullopt;
    column_ = column;
    row_ = row;
    buttons_ = buttons;
    ui::InputEvent event;
    event.Type = ui::InputEvent::Kind::Mouse;
    event.Column = column;
    event.Row = row;
    // The driver's bits are the console's: left 1, right 2, centre 4.
    event.Buttons = buttons;
    return event;
  }

  bool mouse_;
  int column_ = -1, row_ = -1;
  std::uint8_t buttons_ = 0;
};

}  // namespace

void SetSettledHook(SettledHook hook) {
  settled = hook;
}

}  // namespace dos

std::unique_ptr<ui::Console> ui::MakeStartConsole() {
  return std::make_unique<dos::DosConsole>(dos::MouseDriverLoaded());
}
