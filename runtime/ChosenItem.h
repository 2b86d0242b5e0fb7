// What omenu does with an item chosen, by mode: its questions asked, then its commands run
// here (the terminal lent, the answers in their environment), or its SET lines and commands
// kept for omenudos.bat, or nothing (--choose); and a line in the record of choices.
#pragma once

#include <string>
#include <vector>

#include "ChoiceLog.h"
#include "MenuFile.h"
#include "RuntimeOptions.h"
#include "menu/RunMenu.h"
#include "ui/terminal/StartTerminal.h"

namespace runtime {

class ChosenItem {
 public:
  // `file` null: a quick menu, whose items have no commands.
  ChosenItem(const RuntimeOptions& options, const MenuFile* file, menu::Menu& menu,
             ui::TerminalGuard& terminal);

  menu::AfterChoice Take(menu::ItemKey key);

  // Once the loop has ended with a choice: what --choose prints of it, the SET lines of its
  // answers (--dos), and whether its #leave ends a --dos launcher loop.
  const std::string& Printed() const { return printed_; }
  const std::vector<std::string>& SetLines() const { return setLines_; }
  bool Leaves() const { return leaves_; }
  // The failure of the log, for a mode that could not say it on the screen; empty when none.
  const std::string& UntoldLogTrouble() const { return logTrouble_; }

 private:
  menu::AfterChoice RunHere(menu::ItemKey key, const menu::CommandLines& lines);
  menu::AfterChoice KeepForDos(const menu::CommandLines& lines);
  void Log(menu::ItemKey key, std::optional<int> status, long seconds);

  const RuntimeOptions& options_;
  const MenuFile* file_;
  menu::Menu& menu_;
  ui::TerminalGuard& terminal_;
  ChoiceLog log_;
  std::string path_;
  std::string printed_;
  std::vector<std::string> setLines_;
  bool leaves_ = false;
  std::string logTrouble_;
};

// The path of the program that refuses to start a shell, installed beside omenu: a kiosk's
// commands have it as SHELL.
std::string NoShellProgram();

}  // namespace runtime
