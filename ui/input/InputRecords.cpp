#include "ui/input/InputRecords.h"

#include "ui/console/Console.h"

namespace ui {
namespace {

InputRecords records;

}  // namespace

InputRecords& TheInputRecords() {
  return records;
}

void ResetInputRecords() {
  // The console's events already there would come in after the reset: they go too.
  while (TheConsole().PollEvent()) {
  }
  records = InputRecords{};
  // Whether there is a mouse is the console's to say.
  records.Mouse.installed = TheConsole().MouseInstalled();
}

}  // namespace ui
