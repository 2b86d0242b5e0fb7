#include "ChosenItem.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <vector>

#include "ShellScript.h"
#include "menu/source/ItemQuestions.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/QuestionLines.h"
#include "ui/screen/Cp437.h"

namespace runtime {
namespace {

constexpr std::string_view Prompt = "Press any key to return to the menu";

// The script runs as the terminal's foreground job where it can be one: Ctrl-C, Ctrl-\ and
// Ctrl-Z reach it alone, and a signal that ends the menu meanwhile reaches it and what it
// started, not only its shell.
class LoanedScript final : public ScriptTerminal {
 public:
  explicit LoanedScript(ui::TerminalLoan& loan) : loan_(loan) {}
  bool CanGiveJob() override { return loan_.CanGiveJob(); }
  void GiveTo(int pid, bool ownGroup) override { loan_.GiveTo(pid, ownGroup); }
  void TakeFromChild() override { loan_.TakeFromChild(); }

 private:
  ui::TerminalLoan& loan_;
};

// The names of the chosen item and of the items that opened its submenu, top first, joined
// by '/' ("Files/Back up home") and in UTF-8; the last alone with `nameOnly`. For a menu just
// chosen from, whose open stack is the way to the item.
std::string ChosenItemPath(const menu::Menu& menu, bool nameOnly) {
  std::vector<const menu::MenuItem*> items;
  for (const menu::SubmenuNode* node = menu.OpenStack.get(); node != nullptr;
       node = node->Next.get()) {
    if (node->Entry->CurrentItem != nullptr) items.push_back(node->Entry->CurrentItem);
    if (nameOnly) break;
  }
  std::string path;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    std::string_view name = (*item)->Name.View();
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string_view::npos
               ? std::string_view()
               : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (!path.empty()) path += '/';
    path += ui::Cp437ToUtf8(name);
  }
  return path;
}

// An answer for the environment: its characters in UTF-8, its control characters (a line end
// typed with Ctrl-P) as themselves.
std::string AnswerText(std::string_view cp437) {
  std::string text;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= cp437.size(); ++i) {
    const bool control = i < cp437.size() && static_cast<unsigned char>(cp437[i]) < 0x20;
    if (!control && i < cp437.size()) continue;
    text += ui::Cp437ToUtf8(cp437.substr(start, i - start));
    if (control) text += cp437[i];
    start = i + 1;
  }
  return text;
}

}  // namespace

std::string NoShellProgram() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : "";
  folder = folder.substr(0, folder.rfind('/') + 1);
  return (folder.empty() ? std::string("/usr/bin/") : folder) + "omenu-noshell";
}

ChosenItem::ChosenItem(const RuntimeOptions& options, const MenuFile* file, menu::Menu& menu,
                       ui::TerminalGuard& terminal)
    : options_(options), file_(file), menu_(menu), terminal_(terminal), log_(options.Log) {}

menu::AfterChoice ChosenItem::Take(menu::ItemKey key) {
  path_ = ChosenItemPath(menu_, false);
  const menu::CommandLines lines =
      file_ != nullptr ? CommandsOf(*file_, key) : menu::CommandLines();
  switch (options_.Mode) {
    case RuntimeMode::Commands:
      return RunHere(key, lines);
    case RuntimeMode::Dos: {
      const menu::AfterChoice after = KeepForDos(lines);
      if (after == menu::AfterChoice::End) Log(key, std::nullopt, 0);
      return after;
    }
    case RuntimeMode::Choose:
    case RuntimeMode::Check:
      break;
  }
  // --choose asks nothing: the script that called it owns what happens next.
  if (options_.Print == PrintForm::Key) {
    printed_ = std::to_string(key);
  } else if (options_.QuickMenu) {
    printed_ = options_.Items[static_cast<std::size_t>(key) - 1];
  } else {
    printed_ = options_.Print == PrintForm::Path ? path_ : ChosenItemPath(menu_, true);
  }
  Log(key, std::nullopt, 0);
  return menu::AfterChoice::End;
}

menu::AfterChoice ChosenItem::RunHere(menu::ItemKey key, const menu::CommandLines& lines) {
  // The generator's lines for an item without commands (ECHO OFF, CLS) run nothing.
  if (!menu::HasOwnCommands(lines)) {
    Log(key, std::nullopt, 0);
    return menu::AfterChoice::Menu;
  }
  std::vector<menu::Answer> answers;
  const menu::Asked asked =
      menu::AskItemQuestions(lines, menu_, {.IdleDropsAnswer = options_.Kiosk}, answers);
  if (asked == menu::Asked::Idle) return menu::AfterChoice::Top;
  if (asked == menu::Asked::Cancelled) return menu::AfterChoice::Menu;

  ScriptSettings settings;
  for (const menu::Answer& answer : answers) {
    settings.Environment.push_back(answer.Name + "=" + AnswerText(answer.Text));
  }
  if (options_.Kiosk) {
    settings.Environment.push_back("SHELL=" + NoShellProgram());
    settings.Environment.push_back("LESSSECURE=1");
    settings.StopsMenu = false;
  }
  const bool leaves = menu::LeavesMenu(lines);
  ui::TerminalLoan loan(terminal_);
  std::string problem;
  LoanedScript lent(loan);
  const auto start = std::chrono::steady_clock::now();
  const int status = RunShellScript(ScriptOf(lines), file_->Folder, problem, &lent, settings);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  if (status >= 0) Log(key, status, static_cast<long>(seconds.count()));
  if (leaves && status >= 0 && logTrouble_.empty()) return menu::AfterChoice::End;
  std::string line = "\r\n";
  if (!logTrouble_.empty()) line += logTrouble_ + "\r\n";
  logTrouble_.clear();
  if (status < 0) {
    line += "The commands could not be started: " + problem + ". ";
  } else if (status != 0) {
    line += "Exit status " + std::to_string(status) + ". ";
  }
  // A kiosk's idle time ends the pause too, so that the next user finds the menu at its top
  // and not the last one's output.
  const unsigned idleMs = options_.Kiosk ? options_.IdleSeconds * 1000u : 0;
  if (leaves && status >= 0) {
    line += "Press any key";
    loan.WaitForKey(line, idleMs);
    return menu::AfterChoice::End;
  }
  line += Prompt;
  return loan.WaitForKey(line, idleMs) ? menu::AfterChoice::Menu : menu::AfterChoice::Top;
}

menu::AfterChoice ChosenItem::KeepForDos(const menu::CommandLines& lines) {
  std::vector<menu::Answer> answers;
  const menu::Asked asked = menu::AskItemQuestions(
      lines, menu_, {.DosLines = true, .IdleDropsAnswer = options_.Kiosk}, answers);
  if (asked == menu::Asked::Idle) return menu::AfterChoice::Top;
  if (asked == menu::Asked::Cancelled) return menu::AfterChoice::Menu;
  setLines_ = menu::DosSetLinesOf(answers);
  leaves_ = menu::LeavesMenu(lines);
  return menu::AfterChoice::End;
}

void ChosenItem::Log(menu::ItemKey key, std::optional<int> status, long seconds) {
  std::string trouble = log_.Add({key, path_, status, seconds});
  if (!trouble.empty()) logTrouble_ = std::move(trouble);
}

}  // namespace runtime
