// One line a code, in the command table's order. The checks below keep every code in range
// and mapped once.
#include "builder/app/CommandHandlers.h"

#include "builder/defaults/DefaultCommands.h"
#include "builder/defaults/GlobalCommands.h"
#include "builder/doscommands/DosCommandEditor.h"
#include "builder/files/LibraryCommands.h"
#include "builder/files/SourceCommand.h"
#include "builder/items/BrowseCommands.h"
#include "builder/items/ItemCommands.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandCodeIndex.h"
#include "builder/shell/CommandStates.h"
#include "builder/submenus/BoxSettings.h"
#include "builder/submenus/SubmenuCommands.h"

namespace builder {
namespace {

using C = CommandCode;

// Sets Run alone, so RunWith stays null and DispatchCommand calls the command without an argument.
// The type of the function passed picks between this and the overload below. Being constexpr, both
// let the whole table be built at compile time.
constexpr CommandHandler Runs(CommandCode code, void (*run)()) {
  CommandHandler handler;
  handler.Code = code;
  handler.Run = run;
  return handler;
}

// Leaves Run null, which is what makes DispatchCommand call RunWith with Arg. One function can
// thus serve several codes: DefaultSelectColor runs ChooseDefaultColor(3), and DefaultFrameStyle3
// runs ChooseDefaultFrame(3).
constexpr CommandHandler Runs(CommandCode code, void (*run)(int), int arg) {
  CommandHandler handler;
  handler.Code = code;
  handler.RunWith = run;
  handler.Arg = arg;
  return handler;
}

// For a code that shows a value but runs nothing: Runs() on the result is false, so
// DispatchCommand skips it before the guard, while CommandLabelHook still calls Value, with Arg at
// 0. A row that does both chains the member Shows onto Runs, which copies the handler and so keeps
// its function and Arg.
constexpr CommandHandler Shows(CommandCode code, LabelValue (*value)(int)) {
  CommandHandler handler;
  handler.Code = code;
  handler.Value = value;
  return handler;
}

// Quit: the builder ends when nothing is unwritten or the user abandons it.
void QuitBuilder() {
  // DispatchCommand returns this flag and RunBuilder's loop ends on it. When the user does not
  // abandon the work, false is stored and the loop takes its next turn.
  Builder().Quit = ConfirmAbandon();
}

// A handler can hold only functions that take nothing or an int, and SetSubmenuOrientation takes
// an Orientation, so each direction needs a function of its own.
void SetSubmenuHorizontal() {
  SetSubmenuOrientation(menu::Orientation::Horizontal);
}

void SetSubmenuVertical() {
  SetSubmenuOrientation(menu::Orientation::Vertical);
}

// The number in a row goes to the command and to its label value alike: for DefaultHelpColor both
// ChooseDefaultColor and DefaultColorValue get 5, so the label shows the slot the command changes.
// Colour slots run from 0 to 7, frame styles from 1 to 7. A value on a row without a number gets
// 0.
constexpr CommandHandler Handlers[] = {
    Runs(C::Choose, ChooseCurrentItem),
    Runs(C::New, NewMenu),
    Runs(C::DefaultFrameColor, ChooseDefaultColor, 0).Shows(DefaultColorValue),
    Runs(C::DefaultHeaderColor, ChooseDefaultColor, 1).Shows(DefaultColorValue),
    Runs(C::DefaultBodyColor, ChooseDefaultColor, 2).Shows(DefaultColorValue),
    Runs(C::DefaultSelectColor, ChooseDefaultColor, 3).Shows(DefaultColorValue),
    Runs(C::DefaultHiliteColor, ChooseDefaultColor, 4).Shows(DefaultColorValue),
    Runs(C::DefaultHelpColor, ChooseDefaultColor, 5).Shows(DefaultColorValue),
    Runs(C::DefaultDisabledColor, ChooseDefaultColor, 6).Shows(DefaultColorValue),
    Runs(C::DefaultShadowColor, ChooseDefaultColor, 7).Shows(DefaultColorValue),
    Runs(C::DefaultFrameStyle1, ChooseDefaultFrame, 1),
    Runs(C::DefaultFrameStyle2, ChooseDefaultFrame, 2),
    Runs(C::DefaultFrameStyle3, ChooseDefaultFrame, 3),
    Runs(C::DefaultFrameStyle4, ChooseDefaultFrame, 4),
    Runs(C::DefaultFrameStyle5, ChooseDefaultFrame, 5),
    Runs(C::DefaultFrameStyle6, ChooseDefaultFrame, 6),
    Runs(C::DefaultFrameStyle7, ChooseDefaultFrame, 7),
    Runs(C::DefaultHelpRow, ChangeDefaultHelpRow).Shows(DefaultHelpRowValue),
    Shows(C::DefaultOrientation, DefaultOrientationValue),
    Runs(C::DefaultHorizontal, SetDefaultHorizontal),
    Runs(C::DefaultVertical, SetDefaultVertical),
    Runs(C::DefaultExplode, ToggleDefaultExplode).Shows(DefaultExplodeValue),
    Runs(C::DefaultShadow, ToggleDefaultShadow).Shows(DefaultShadowValue),
    Runs(C::DefaultDelay, ChangeDefaultDelay).Shows(DefaultDelayValue),
    Runs(C::Map, ToggleColorMapping).Shows(ColorMappingValue),
    Runs(C::Restore, RestoreDefaults),
    Runs(C::Redraw, RedrawScreen),
    Runs(C::Info, ShowMemoryInfo),
    Runs(C::Keys, RenumberAllKeys),
    Runs(C::AddSubmenu, AddSubmenuToItem),
    Runs(C::DragSubmenu, DragSubmenu),
    Runs(C::SubmenuFrameColor, ChangeSubmenuColor, 0).Shows(SubmenuColorValue),
    Runs(C::SubmenuHeaderColor, ChangeSubmenuColor, 1).Shows(SubmenuColorValue),
    Runs(C::SubmenuBodyColor, ChangeSubmenuColor, 2).Shows(SubmenuColorValue),
    Runs(C::SubmenuSelectColor, ChangeSubmenuColor, 3).Shows(SubmenuColorValue),
    Runs(C::SubmenuHiliteColor, ChangeSubmenuColor, 4).Shows(SubmenuColorValue),
    Runs(C::SubmenuHelpColor, ChangeSubmenuColor, 5).Shows(SubmenuColorValue),
    Runs(C::SubmenuDisabledColor, ChangeSubmenuColor, 6).Shows(SubmenuColorValue),
    Runs(C::SubmenuShadowColor, ChangeSubmenuColor, 7).Shows(SubmenuColorValue),
    Runs(C::SubmenuFrameStyle1, ChangeSubmenuFrameStyle, 1),
    Runs(C::SubmenuFrameStyle2, ChangeSubmenuFrameStyle, 2),
    Runs(C::SubmenuFrameStyle3, ChangeSubmenuFrameStyle, 3),
    Runs(C::SubmenuFrameStyle4, ChangeSubmenuFrameStyle, 4),
    Runs(C::SubmenuFrameStyle5, ChangeSubmenuFrameStyle, 5),
    Runs(C::SubmenuFrameStyle6, ChangeSubmenuFrameStyle, 6),
    Runs(C::SubmenuFrameStyle7, ChangeSubmenuFrameStyle, 7),
    Runs(C::SubmenuHelpRow, ChangeSubmenuHelpRow),
    Runs(C::SubmenuHorizontal, SetSubmenuHorizontal),
    Runs(C::SubmenuVertical, SetSubmenuVertical),
    Runs(C::SubmenuExplode, ToggleSubmenuExplode).Shows(SubmenuExplodeValue),
    Runs(C::SubmenuShadow, ToggleSubmenuShadow).Shows(SubmenuShadowValue),
    Runs(C::Title, EditSubmenuTitle),
    Runs(C::MoveSubmenu, MoveSubmenu),
    Runs(C::Resize, ResizeSubmenu),
    Runs(C::Kill, KillChildSubmenus),
    Runs(C::AddItem, AddItem),
    Runs(C::EditItem, EditItemName),
    Runs(C::DosCommands, EditDosCommands),
    Runs(C::MoveItem, MoveItem),
    Runs(C::Order, OrderItem),
    Runs(C::Key, SetItemKey).Shows(ItemKeyValue),
    Runs(C::ItemHelp, EditItemHelp),
    Runs(C::SelectChar, ChangeSelectPos),
    Runs(C::RemoveItem, RemoveItem),
    Runs(C::ReadLib, ReadLib),
    Runs(C::WriteLib, WriteLib),
    Runs(C::GenerateSource, GenerateSource),
    Runs(C::PackLib, PackLib),
    Runs(C::Quit, QuitBuilder),
};

// With two rows for one code a lookup could return only one of them, so a duplicate stops the
// build.
static_assert(NamesEachCodeOnce(Handlers), "a command code has one handler at most");

// Computed from Handlers at compile time, so it has to stand after the table; adding or moving
// rows needs no second edit here.
constexpr CommandCodeIndex HandlerIndex = IndexByCode(Handlers);

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// does not own it. Callers must test for null, since a code such as None has no row.
const CommandHandler* FindHandler(CommandCode code) {
  return FindByCode(Handlers, HandlerIndex, code);
}

}  // namespace builder
