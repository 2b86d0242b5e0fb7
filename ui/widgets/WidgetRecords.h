// The widgets room's module-wide records (the line editor's switches, the default colour set
// and window options for new windows: LineEditor.h, ColorSet.h, WindowOptions.h) and their
// one reset.
#pragma once

namespace ui {

// Blanks trimmed and the mouse off in the line editor, the toolkit's own colour set and
// window options as the defaults for new windows (start-up, tests).
void ResetWidgetRecords();

}  // namespace ui
