/*
 * Makes the defaults match a root submenu, copying its settings into the builder state and leaving
 * the submenu itself untouched.
 */
#include "builder/defaults/RootDefaults.h"

#include "builder/shell/BuilderState.h"

namespace builder {

void TakeDefaultsFromRoot(const menu::Submenu& root) {
  BuilderState& state = Builder();
  MenuDefaults& defaults = state.Defaults;
  defaults.HelpRow = root.HelpRow;
  defaults.Orientation = root.Orientation;
  defaults.Frame = root.Frame;
  defaults.Colors = root.Colors;
  defaults.Explode = root.Window.Explode;
  defaults.Shadow = root.Window.Shadow;
  defaults.Delay = root.Window.Delay;
  // Kept equal to the default delay just taken from the same window.
  state.SavedDelay = root.Window.Delay;
}

}  // namespace builder
