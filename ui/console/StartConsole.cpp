/*
 * Starts the program on a headless console with no mouse and no scripted events.
 */
#include "ui/console/Console.h"
#include "ui/console/HeadlessConsole.h"

namespace ui {

std::unique_ptr<Console> MakeStartConsole() {
  return std::make_unique<HeadlessConsole>();
}

}  // namespace ui
