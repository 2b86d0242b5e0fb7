// The run uses the engine's own bindings and no return keys, as the runtime has them, and
// starts from each submenu's first item; the builder's bindings, return keys, current items
// and open path are put back afterwards, so trying leaves no trace.
#include "builder/items/TryMenu.h"

#include <vector>

#include "builder/shell/BuilderState.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "menu/MenuCommandKeys.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "menu/MenuTree.h"
#include "menu/SubmenuWalk.h"
#include "menu/source/DosCommandFile.h"
#include "menu/source/ItemQuestions.h"
#include "menu/source/QuestionLines.h"
#include "ui/dos/DosTextFile.h"

namespace builder {
namespace {

constexpr std::string_view Blanks = " \t";

// The early return for a line of blanks keeps npos from reaching substr, which would throw. The
// result is a view into the line, not a copy.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(Blanks) - first + 1);
}

// The current item of every submenu, in walk order.
std::vector<menu::MenuItem*> CurrentItems(menu::Menu& menu) {
  std::vector<menu::MenuItem*> items;
  menu::ForEachSubmenu(menu.Root.get(),
                       [&](menu::Submenu& submenu) { items.push_back(submenu.CurrentItem); });
  return items;
}

// Matches entries to submenus by walk order alone, so the tree must have the same submenus as when
// the list was taken, and the items must still exist.
void RestoreCurrentItems(menu::Menu& menu, const std::vector<menu::MenuItem*>& items) {
  std::size_t next = 0;
  menu::ForEachSubmenu(menu.Root.get(),
                       [&](menu::Submenu& submenu) { submenu.CurrentItem = items[next++]; });
}

// The lines of the key's command file; none when it cannot be read.
std::vector<std::string> CommandLinesOf(menu::ItemKey key) {
  ui::DosTextLines lines;
  std::vector<std::string> read;
  if (ui::DosReadTextFile(menu::DosCommandFileName(key).View(), lines) == ui::DosError::None) {
    for (std::size_t i = 0; i < lines.Count(); ++i) read.emplace_back(lines.Line(i));
  }
  return read;
}

}  // namespace

std::string ChoiceText(menu::ItemKey key, int width, std::string_view answers) {
  std::string text = "Key " + std::to_string(key);
  if (!answers.empty()) text += " (" + std::string(answers) + ")";
  text += ":";
  bool any = false;
  for (const std::string& command : CommandLinesOf(key)) {
    const std::string_view line = Trimmed(command);
    // The question lines are the menu's, not commands.
    if (line.empty() || menu::ReadQuestionLine(line).Kind != menu::QuestionKind::None) continue;
    text += any ? "; " : " ";
    text += line;
    any = true;
  }
  if (!any) text += " no commands";
  const auto room = static_cast<std::size_t>(width);
  if (text.size() > room) text = text.substr(0, room - 3) + "...";
  return text;
}

bool AskTryQuestions(menu::ItemKey key, std::string& answers) {
  const std::vector<std::string> lines = CommandLinesOf(key);
  answers.clear();
  return menu::ForEachQuestion(lines, [&](const menu::QuestionLine& question) {
    if (question.Kind == menu::QuestionKind::Faulty) {
      ShowMessage("Question line: " + std::string(question.Why) + ".");
      return false;
    }
    // Cut as the runtime cuts a prompt too long for the row.
    if (question.Kind == menu::QuestionKind::Confirm) {
      return AskYesNo(menu::FittedPrompt(question.Prompt, menu::ConfirmRoom), true);
    }
    const ui::LineEditResult answer = PromptText(
        std::string(menu::FittedPrompt(question.Prompt, menu::AnswerRoom)) + " ", question.Offered);
    if (answer.Escaped) return false;
    if (!answers.empty()) answers += ", ";
    answers += std::string(question.Name) + "=" + std::string(answer.Text.View());
    return true;
  });
}

void TryCurrentMenu() {
  BuilderState& state = Builder();
  menu::Menu& current = *state.CurrentMenu;
  HideMenus();
  const std::vector<menu::MenuItem*> items = CurrentItems(current);
  const menu::KeySet returnKeys = current.ReturnKeys;
  const menu::MenuKeyBindings bindings = menu::CurrentMenuKeyBindings();
  menu::SetMenuKeyBindings(menu::DefaultMenuKeyBindings());
  menu::EndChoiceOnHelpKeys();
  menu::SetMenuReturnKeys(current, {});
  menu::ResetCurrentItems(current);
  menu::SetExplodeDelay(current, state.SavedDelay);

  const menu::ItemKey chosen =
      menu::ChooseShowingKeyHelp(current, [] { ShowKeyHelp(HelpPlace::Try); });
  if (menu::MenuErrorPending()) {
    menu::MenuError();
    ShowMessage("Not enough memory.");
  } else if (menu::LastMenuCommand() != menu::CommandQuit) {
    // Asked as the runtime asks them; Esc or No at one ends the try as the item is cancelled.
    std::string answers;
    if (AskTryQuestions(chosen, answers)) {
      ShowUntilKey(ChoiceText(chosen, ui::ScreenWidth(), answers));
    }
  }

  menu::SetExplodeDelay(current, 0);
  menu::EraseMenuTree(current, false);
  RestoreCurrentItems(current, items);
  menu::SetMenuReturnKeys(current, returnKeys);
  menu::SetMenuKeyBindings(bindings);
  ShowMenus();
}

}  // namespace builder
