// Both mappings are tables: shortcut keys to codes, and code ranges to the command groups'
// entry points. A command group adds its commands here as it lands.
#include "builder/shell/Dispatch.h"

#include <array>

#include "builder/items/BrowseCommands.h"
#include "builder/items/ItemCommands.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "builder/submenus/SubmenuCommands.h"

namespace builder {
namespace {

struct Shortcut {
  std::uint8_t Key;
  std::uint8_t Code;
};

constexpr std::array<Shortcut, 13> Shortcuts = {{
    {CtrlCode('A'), 70},  // Item > Move
    {CtrlCode('C'), 2},   // Choose
    {CtrlCode('D'), 36},  // Submenu > Drag
    {CtrlCode('E'), 67},  // Item > Edit
    {CtrlCode('G'), 78},  // Generate source
    {CtrlCode('I'), 66},  // Item > Add
    {CtrlCode('N'), 3},   // New
    {CtrlCode('O'), 71},  // Order
    {CtrlCode('P'), 79},  // Pack lib
    {CtrlCode('Q'), 80},  // Quit
    {CtrlCode('R'), 76},  // Read lib
    {CtrlCode('S'), 35},  // Submenu > Add
    {CtrlCode('W'), 77},  // Write lib
}};

struct Command {
  std::uint8_t First;
  std::uint8_t Last;
  void (*Run)(std::uint8_t code);
};

constexpr std::array<Command, 11> Commands = {{
    {2, 2, [](std::uint8_t) { ChooseCurrentItem(); }},
    {3, 3, [](std::uint8_t) { NewMenu(); }},
    {35, 64, RunSubmenuCommand},
    {66, 66, [](std::uint8_t) { AddItem(); }},
    {67, 67, [](std::uint8_t) { EditItemName(); }},
    {69, 69, [](std::uint8_t) { SetItemKey(); }},
    {70, 70, [](std::uint8_t) { MoveItem(); }},
    {71, 71, [](std::uint8_t) { OrderItem(); }},
    {72, 72, [](std::uint8_t) { EditItemHelp(); }},
    {73, 73, [](std::uint8_t) { SelectPickChar(); }},
    {74, 74, [](std::uint8_t) { RemoveItem(); }},
}};

constexpr std::uint8_t QuitCode = 80;

}  // namespace

std::uint8_t CommandForKey(std::uint8_t lastKey, menu::ItemKey chosen) {
  if (lastKey == EnterCode) return static_cast<std::uint8_t>(chosen & 0xFF);
  for (const Shortcut& shortcut : Shortcuts) {
    if (shortcut.Key == lastKey) return shortcut.Code;
  }
  return 0;
}

bool DispatchCommand(std::uint8_t code) {
  if (code == QuitCode) return ConfirmAbandon();
  for (const Command& command : Commands) {
    if (code >= command.First && code <= command.Last) {
      command.Run(code);
      break;
    }
  }
  return false;
}

}  // namespace builder
