#include "ui/UiState.h"

#include "ui/console/Console.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/ColorSet.h"
#include "ui/widgets/LineEditor.h"
#include "ui/widgets/WindowOptions.h"

namespace ui {

void ResetUiState() {
  ResetScreen();
  SetVideoMode(3);
  SetInColorCard(false);
  SetColorMapping(true);
  SetFrameChars(DoubleFrameChars);
  SetNewWindowShadowStyle(1);
  SetTrimBlanksOnExit(true);
  SetLineEditorMouse(false);
  SetDefaultColorSet(ToolkitColorSet());
  SetDefaultWindowOptions(ToolkitWindowOptions);
  FlushInput();
  SetIdleKey(0, 0);
  ResetMouse(TheConsole().MouseInstalled());
  SetHeapBudget(DefaultHeapBudget);
  FailAllocationAfter(0);
  DosUnmapDrives();
  DosClearFaults();
}

HeadlessConsole& InstallHeadless(bool mouse) {
  auto console = std::make_unique<HeadlessConsole>(mouse);
  HeadlessConsole& handle = *console;
  InstallConsole(std::move(console));
  ResetUiState();
  return handle;
}

void SwitchConsole(std::unique_ptr<Console> console) {
  InstallConsole(std::move(console));
  FlushInput();
  ResetMouse(TheConsole().MouseInstalled());
}

}  // namespace ui
