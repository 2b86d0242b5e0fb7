// The values the command menu's labels show: defaults, the colour-mapping switch, and the
// current submenu and item.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/app/CommandLabelHook.h"

namespace buildertest {
namespace {

using CommandLabelHookTest = BuilderTest;

// Runs the hook on a label that it changes in place, then copies the text out, because the view
// would not outlive the local label.
std::string Hook(std::string_view text, C code) {
  menu::ItemText label(text);
  builder::CommandLabelHook(label, ItemKeyOf(code));
  return std::string(label.View());
}

TEST_F(CommandLabelHookTest, WritesEachValueOneColumnBeforeTheEnd) {
  builder::MenuDefaults& defaults = builder::Builder().Defaults;
  defaults.Colors.SelectColor = 0xAB;
  defaults.HelpRow = 25;
  defaults.Orientation = menu::Orientation::Horizontal;
  defaults.Explode = true;
  defaults.Delay = 250;
  struct Case {
    C Code;
    const char* Expected;
  };
  // The text has 13 characters; a value ends on the 12th and the last blank stays. The submenu
  // rows still show 0E and Off because the current submenu was made before the defaults changed
  // above. Key stays blank as that submenu has no item yet.
  const Case cases[] = {
      {C::DefaultFrameColor, " Frame    0E "},
      {C::DefaultHeaderColor, " Frame    2E "},
      {C::DefaultSelectColor, " Frame    AB "},
      {C::DefaultShadowColor, " Frame    78 "},
      {C::DefaultHelpRow, " Frame    25 "},
      {C::DefaultOrientation, " Frame     H "},
      {C::DefaultExplode, " Frame    On "},
      {C::DefaultShadow, " Frame   Off "},
      {C::DefaultDelay, " Frame   250 "},
      {C::Map, " Frame   Off "},
      {C::SubmenuFrameColor, " Frame    0E "},
      {C::SubmenuShadowColor, " Frame    78 "},
      {C::SubmenuExplode, " Frame   Off "},
      {C::SubmenuShadow, " Frame   Off "},
      {C::DefaultColors, " Frame       "},
      {C::AddItem, " Frame       "},
      {C::Key, " Frame       "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hook(" Frame       ", c.Code), c.Expected) << ItemKeyOf(c.Code);
  }
}

TEST_F(CommandLabelHookTest, CurrentSubmenuAndItemValues) {
  AddItem("One");
  Current().Colors.HelpColor = 0x5C;
  Current().Window.Shadow = true;
  Current().CurrentItem->Key = -12;
  EXPECT_EQ(Hook(" Help       ", C::SubmenuHelpColor), " Help    5C ");
  EXPECT_EQ(Hook(" Shadow      ", C::SubmenuShadow), " Shadow   On ");
  EXPECT_EQ(Hook(" Key          ", C::Key), " Key      -12 ");
  builder::Builder().CurrentMenu.reset();
  EXPECT_EQ(Hook(" Help       ", C::SubmenuHelpColor), " Help       ")
      << "no current submenu, no value";
  EXPECT_EQ(Hook(" Key          ", C::Key), " Key          ");
}

// The delay is 10 and is written from the right, ending before the last character. "abc" has room
// for both digits, "ab" only for the 0, and "x" for none, so digits are lost on the left and the
// text never grows.
TEST_F(CommandLabelHookTest, KeepsTheTextLength) {
  EXPECT_EQ(Hook("", C::DefaultDelay), "");
  EXPECT_EQ(Hook("x", C::DefaultDelay), "x");
  EXPECT_EQ(Hook("abc", C::DefaultDelay), "10c");
  EXPECT_EQ(Hook("ab", C::DefaultDelay), "0b");
}

TEST_F(CommandLabelHookTest, TheDelayItemShowsItsValueBeforeTheFrame) {
  // Open Global > Defaults and look at the Delay row.
  TurnUntilWaiting({ui::KeyLeft, ui::KeyEnter, ui::KeyDown, ui::KeyDown, ui::KeyDown, ui::KeyDown,
                    ui::KeyDown, ui::KeyDown});
  // Delay is the seventh row of the box whose top line is row 12, so it stands on row 19. The 17
  // columns take in both frame lines.
  EXPECT_EQ(Row(19, 14, 17), "║ Delay      10 ║");
}

}  // namespace
}  // namespace buildertest
