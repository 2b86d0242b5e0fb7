// The values the command menu's labels show: defaults, the colour-mapping switch, and the
// current submenu and item.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/shell/CommandLabelHook.h"

namespace buildertest {
namespace {

using CommandLabelHookTest = BuilderTest;

std::string Hook(std::string_view text, menu::ItemKey code) {
  menu::ItemText label(text);
  builder::CommandLabelHook(label, code);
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
    menu::ItemKey Code;
    const char* Expected;
  };
  const Case cases[] = {
      {6, " Frame    0E "},  {7, " Frame    2E "},  {9, " Frame    AB "},  {13, " Frame    78 "},
      {22, " Frame    25 "}, {23, " Frame     H "}, {26, " Frame    On "}, {27, " Frame   Off "},
      {28, " Frame   250 "}, {30, " Frame   Off "}, {40, " Frame    0E "}, {47, " Frame    78 "},
      {60, " Frame   Off "}, {61, " Frame   Off "}, {5, " Frame       "},  {66, " Frame       "},
      {69, " Frame       "},
  };
  for (const Case& c : cases) EXPECT_EQ(Hook(" Frame       ", c.Code), c.Expected) << c.Code;
}

TEST_F(CommandLabelHookTest, CurrentSubmenuAndItemValues) {
  AddItem("One");
  Current().Colors.HelpColor = 0x5C;
  Current().Window.Shadow = true;
  Current().CurrentItem->Key = -12;
  EXPECT_EQ(Hook(" Help       ", 45), " Help    5C ");
  EXPECT_EQ(Hook(" Shadow      ", 61), " Shadow   On ");
  EXPECT_EQ(Hook(" Key          ", 69), " Key      -12 ");
  builder::Builder().CurrentMenu.reset();
  EXPECT_EQ(Hook(" Help       ", 45), " Help       ") << "no current submenu, no value";
  EXPECT_EQ(Hook(" Key          ", 69), " Key          ");
}

TEST_F(CommandLabelHookTest, KeepsTheTextLength) {
  EXPECT_EQ(Hook("", 28), "");
  EXPECT_EQ(Hook("x", 28), "x");
  EXPECT_EQ(Hook("abc", 28), "10c");
  EXPECT_EQ(Hook("ab", 28), "0b");
}

TEST_F(CommandLabelHookTest, TheDelayItemShowsItsValueBeforeTheFrame) {
  // Open Global > Defaults and look at the Delay row.
  console_.QueueKeys({ui::KeyLeft, ui::KeyEnter, ui::KeyDown, ui::KeyDown, ui::KeyDown, ui::KeyDown,
                      ui::KeyDown, ui::KeyDown});
  EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded);
  EXPECT_EQ(Row(19, 14, 17), "║ Delay      10 ║");
}

}  // namespace
}  // namespace buildertest
