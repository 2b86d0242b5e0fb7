// Building walks the command table in its order with the engine's construction calls: a row
// that opens a pull-down is followed by that pull-down, and a row of a lower level closes the
// pull-downs above it.
#include "builder/app/CommandMenu.h"

#include <string_view>

#include "builder/app/CommandLabelHook.h"
#include "builder/app/LoopKeys.h"
#include "builder/shell/CommandTable.h"
#include "builder/shell/MenuDefaults.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuTree.h"
#include "ui/screen/BoxWindow.h"

namespace builder {
namespace {

constexpr std::uint8_t BarLeft = 7;
constexpr std::uint8_t BarTop = 6;
constexpr std::uint8_t BarSelectPos = 2;
constexpr std::uint8_t PullDownSelectPos = 1;
constexpr std::string_view BarHeader = " OrlanBuild version 1.0  (c) the OrlanMenu authors ";

}  // namespace

menu::MenuHandle BuildCommandMenu(const BuilderLook& look, std::uint8_t helpRow) {
  menu::KeySet returnKeys = CommandShortcutKeys();
  for (const LoopKey& key : LoopKeys()) returnKeys.Add(key.Code);
  menu::MenuHandle commands = menu::CreateMenu(returnKeys, CommandLabelHook);
  menu::AddSubmenu(BarLeft, BarTop, helpRow, menu::Orientation::Horizontal, FrameStyle(1),
                   look.Menu, BarHeader);
  int open = 0;  // pull-downs open below the bar
  for (const CommandRow& row : CommandTable()) {
    for (; open > row.Level; --open) menu::EndSubmenu();
    menu::AddMenuItem(row.Label, row.Position, row.Level == 0 ? BarSelectPos : PullDownSelectPos,
                      ItemKeyOf(row.Code), row.Help);
    if (row.OpensPullDown()) {
      menu::AddSubmenu(row.Opens.Left, row.Opens.Top, helpRow, menu::Orientation::Vertical,
                       FrameStyle(row.Opens.FrameStyle), look.Menu, "");
      ++open;
    }
  }
  for (; open > 0; --open) menu::EndSubmenu();
  menu::EndSubmenu();
  if (!commands) return commands;
  menu::ResetCurrentItems(*commands);
  // The command menu's shadow is the block kind; new windows go back to the recoloured kind.
  ui::SetNewWindowShadowStyle(0);
  menu::SetMenuEffects(*commands, false, true, false);
  ui::SetNewWindowShadowStyle(InitialDefaults.ShadowStyle);
  menu::SetExplodeDelay(*commands, 5);
  return commands;
}

}  // namespace builder
