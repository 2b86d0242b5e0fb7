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
  ResetMouse(TheConsole().MouseInstalled());
  SetHeapBudget(DefaultHeapBudget);
  FailAllocationAfter(0);
  DosUnmapDrives();
  DosClearFaults();
}

}  // namespace ui
