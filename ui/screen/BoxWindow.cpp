// Toolkit windows: a box with its own frame, effects and title, opened over the screen and
// closed again with every covered cell given back.
#include "ui/screen/BoxWindow.h"

#include "ui/screen/Screen.h"
#include "ui/screen/ScreenRecords.h"

namespace ui {

std::uint8_t NewWindowShadowStyle() {
  return TheScreenRecords().NewWindowShadowStyle;
}
void SetNewWindowShadowStyle(std::uint8_t style) {
  TheScreenRecords().NewWindowShadowStyle = style;
}

// Runs before the first drawing, since both saves copy whatever the screen shows at that moment.
bool SaveBoxAreas(BoxWindow& window) {
  if (!SaveRect(window.Left, window.Top, window.Right, window.Bottom, true, window.CoveredSave)) {
    return false;
  }
  if (window.Shadow && !SaveShadow(window)) {
    // Left filled, CoveredSave would make a later CloseBoxWindow take the box for an open one.
    window.CoveredSave.Release();
    return false;
  }
  return true;
}

bool OpenBoxWindow(BoxWindow& window, const FrameChars& frame, std::string_view title) {
  window.Framed = !IsNoFrame(frame);
  if (!SaveBoxAreas(window)) return false;
  // ExplodeBox and DrawFrame draw in the current frame characters; the previous set is back once
  // the function returns.
  ScopedFrameChars chars(frame);
  if (Exploding(window)) ExplodeBox(window);
  FillRect(window.Left, window.Top, window.Right, window.Bottom, ' ', window.BodyAttr);
  if (window.Framed) {
    DrawFrame(window.Left, window.Top, window.Right, window.Bottom, window.FrameAttr,
              window.HeaderAttr, title);
  }
  if (window.Shadow) DrawShadow(window);
  return true;
}

void CloseBoxWindow(BoxWindow& window, const FrameChars& frame) {
  RestoreShadow(window);
  // The final RestoreRect releases CoveredSave, so closing a second time, or closing a window
  // whose opening failed, stops here and leaves the screen alone.
  if (window.CoveredSave.Empty()) return;
  if (Exploding(window)) {
    ScopedFrameChars chars(frame);
    ImplodeBox(window);
  }
  RestoreRect(window.Left, window.Top, window.Right, window.Bottom, true, window.CoveredSave);
}

}  // namespace ui
