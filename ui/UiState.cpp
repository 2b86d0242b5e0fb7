#include "ui/UiState.h"

#include "ui/console/Console.h"
#include "ui/dos/DosDrive.h"
#include "ui/input/InputRecords.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/ScreenRecords.h"
#include "ui/widgets/WidgetRecords.h"

namespace ui {

void ResetUiState() {
  ResetScreenRecords();
  ResetInputRecords();
  ResetWidgetRecords();
  ResetDosRecords();
  // The heap's own records stay: blocks still held by records that outlive a reset (a
  // fixture's, a held menu's) would otherwise be given out again.
  SetHeapBudget(DefaultHeapBudget);
  FailAllocationAfter(0);
}

HeadlessConsole& InstallHeadless(bool mouse) {
  auto console = std::make_unique<HeadlessConsole>(mouse);
  // Taken before the move; the object stays in place, so the reference holds until another console
  // is installed.
  HeadlessConsole& handle = *console;
  InstallConsole(std::move(console));
  ResetUiState();
  return handle;
}

// Unlike InstallHeadless, leaves video mode, colours and drive mappings as they are.
void SwitchConsole(std::unique_ptr<Console> console) {
  InstallConsole(std::move(console));
  FlushInput();
  ResetMouse(TheConsole().MouseInstalled());
}

}  // namespace ui
