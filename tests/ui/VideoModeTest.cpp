/*
 * Runs MapAttribute over a table of modes and switches: 0x1E becomes 0x0F in mode 7 and 0x1F in
 * mode 2, yet stays 0x1E in mode 3, with an in-colour card or with mapping off.
 */
#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/screen/VideoMode.h"

namespace {

TEST(MapAttribute, ModesAndAdapters) {
  struct Case {
    std::uint8_t mode;
    bool inColor;
    bool mapping;
    std::uint8_t from, to;
  } cases[] = {
      {7, false, true, 0x1E, 0x0F}, {7, false, true, 0x7E, 0x70},  {7, false, true, 0x00, 0x00},
      {7, false, true, 0x07, 0x07}, {7, false, true, 0x9E, 0x8F},  {7, false, true, 0x70, 0x70},
      {2, false, true, 0x1E, 0x1F}, {2, false, true, 0x4E, 0x7F},  {3, false, true, 0x1E, 0x1E},
      {7, true, true, 0x1E, 0x1E},  {7, false, false, 0x1E, 0x1E}, {0, false, true, 0x23, 0x77},
  };
  for (const Case& c : cases) {
    // Resets mode, card and mapping for each case, so the three setters must come after it.
    ui::InstallHeadless();
    ui::SetVideoMode(c.mode);
    ui::SetInColorCard(c.inColor);
    ui::SetColorMapping(c.mapping);
    EXPECT_EQ(ui::MapAttribute(c.from), c.to)
        << "mode " << int(c.mode) << " attr " << std::hex << int(c.from);
  }
}

}  // namespace
