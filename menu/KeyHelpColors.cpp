/*
 * Turns a menu's colours into the colour set that the key help window draws with.
 */
#include "menu/KeyHelpColors.h"

namespace menu {

ui::ColorSet KeyHelpColors(const MenuColors& colors) {
  ui::ColorSet set;
  const auto put = [&set](ui::ColorRole role, std::uint8_t attr) {
    // Roles count from 1, the pairs from 0; both halves get the same attribute.
    set.Pairs[static_cast<std::size_t>(role) - 1] = {attr, attr};
  };
  put(ui::ColorRole::ListFrame, colors.FrameColor);
  put(ui::ColorRole::ListHeader, colors.HeaderColor);
  put(ui::ColorRole::ListMark, colors.HiliteColor);
  put(ui::ColorRole::ListText, colors.BodyColor);
  return set;
}

}  // namespace menu
