// The widgets room's module-wide records, all in one struct, so that the room's one reset is
// an assignment of a fresh one and a record added here cannot miss it: every member starts as
// a program starts. The widgets reach them through their accessors, defined here.
#include "ui/widgets/WidgetRecords.h"

#include "ui/widgets/ColorSet.h"
#include "ui/widgets/LineEditor.h"
#include "ui/widgets/WindowOptions.h"

namespace ui {
namespace {

struct WidgetRecords {
  bool TrimBlanks = true;
  bool EditorMouse = false;
  ColorSet DefaultColors = ToolkitColorSet();
  WindowOptions DefaultOptions = ToolkitWindowOptions;
};

WidgetRecords records;

}  // namespace

bool TrimBlanksOnExit() {
  return records.TrimBlanks;
}
void SetTrimBlanksOnExit(bool on) {
  records.TrimBlanks = on;
}
bool LineEditorMouse() {
  return records.EditorMouse;
}
void SetLineEditorMouse(bool on) {
  records.EditorMouse = on;
}

const ColorSet& DefaultColorSet() {
  return records.DefaultColors;
}
void SetDefaultColorSet(const ColorSet& colors) {
  records.DefaultColors = colors;
}

WindowOptions DefaultWindowOptions() {
  return records.DefaultOptions;
}
void SetDefaultWindowOptions(WindowOptions options) {
  records.DefaultOptions = options;
}

void ResetWidgetRecords() {
  records = WidgetRecords{};
}

}  // namespace ui
