// The mouse half of the reader takes the input one event at a time, so that each cell of
// movement counts: a waiting key wins, then a button report, then any movement away from the
// noted cell; otherwise it waits for the next event.
#include "builder/shell/MoveKeys.h"

#include <cstdlib>

#include "ui/console/KeyWord.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"

namespace builder {
namespace {

constexpr int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The cursor key of a direction (sign dx, sign dy); 0 for no movement.
ui::KeyWord DirectionKey(int dx, int dy) {
  constexpr ui::KeyWord Keys[3][3] = {
      {ui::KeyHome, ui::KeyUp, ui::KeyPgUp},
      {ui::KeyLeft, 0, ui::KeyRight},
      {ui::KeyEnd, ui::KeyDown, ui::KeyPgDn},
  };
  return Keys[dy + 1][dx + 1];
}

ui::KeyWord ReadMouseMoveKey() {
  int column = ui::MouseColumn();
  int row = ui::MouseRow();
  for (;;) {
    if (ui::KeyPending()) return ui::ReadKey();
    if (auto button = ui::PollButtonReport()) {
      if (*button == ui::MouseLeft) return ui::KeyEnter;
      if (*button == ui::MouseRight) return ui::KeyEsc;
      continue;
    }
    int dx = ui::MouseColumn() - column;
    int dy = ui::MouseRow() - row;
    if (std::abs(dx) > 2 * std::abs(dy)) {
      dy = 0;
    } else if (std::abs(dy) > 2 * std::abs(dx)) {
      dx = 0;
    }
    if (ui::KeyWord key = DirectionKey(Sign(dx), Sign(dy))) return key;
    ui::WaitForInput();
  }
}

}  // namespace

MoveKey ReadMoveKey(HelpPlace place) {
  ui::KeyWord key;
  for (;;) {
    if (ui::MouseInstalled()) {
      ui::SetMouseSensitivity(16, 32);
      key = ReadMouseMoveKey();
      ui::SetMouseSensitivity(8, 16);
    } else {
      key = ui::ReadKey();
    }
    if (key != ui::KeyF(1)) break;
    ShowKeyHelp(place);
  }
  std::uint8_t ch = ui::KeyChar(key);
  return {ch, ch == 0 ? ui::KeyScan(key) : std::uint8_t{0}};
}

Step KeyToStep(std::uint8_t scan) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      ui::KeyWord key = DirectionKey(dx, dy);
      if (key != 0 && ui::KeyScan(key) == scan) return {dx, dy};
    }
  }
  return {};
}

void PutMouseOn(int column, int row) {
  if (ui::MouseInstalled()) ui::SetMousePosition(column, row);
}

void ReleaseMouse() {
  ui::FollowRealPointer();
}

}  // namespace builder
