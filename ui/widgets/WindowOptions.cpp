/*
 * Holds the one default option set that the whole program shares and replaces whole.
 */
#include "ui/widgets/WindowOptions.h"

namespace ui {
namespace {

WindowOptions defaultOptions = ToolkitWindowOptions;

}  // namespace

WindowOptions DefaultWindowOptions() {
  return defaultOptions;
}
void SetDefaultWindowOptions(WindowOptions options) {
  defaultOptions = options;
}

}  // namespace ui
