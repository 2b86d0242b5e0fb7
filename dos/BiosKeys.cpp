#include "dos/BiosKeys.h"

namespace dos {

ui::KeyWord KeyOfBios(std::uint16_t bios) {
  const std::uint8_t ch = ui::KeyChar(bios);
  const std::uint8_t scan = ui::KeyScan(bios);
  if (ch == 0xE0 && scan != 0) return ui::MakeKey(scan, 0);
  // The keypad's Enter (Ctrl with it gives LF) and slash come as E0h with their character.
  if (scan == 0xE0 && ch == 0x0D) return ui::KeyEnter;
  if (scan == 0xE0 && ch == 0x0A) return ui::MakeKey(ui::KeyScan(ui::KeyEnter), 0x0A);
  if (scan == 0xE0) return ui::KeyForChar(ch);
  return bios;
}

}  // namespace dos
