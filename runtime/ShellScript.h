// An item's command lines run as one script of /bin/sh, as system() runs a command: the
// menu ignores SIGINT and SIGQUIT and holds SIGCHLD while the script runs, so that Ctrl-C
// and Ctrl-\ end the script (which gets the default actions back) and not the menu. Where
// the terminal allows, the script is also a job of its own, as a shell runs one. Never
// $SHELL: when the menu is a login shell, SHELL names the menu itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/source/SourceCommands.h"

namespace runtime {

// The lines (code page 437, as the menu file holds them) as the text of one script for the
// host shell, in UTF-8, a line end after each.
std::string ScriptOf(const menu::CommandLines& lines);

// The terminal around the script's process, as the menu lends it.
class ScriptTerminal {
 public:
  // True: the script may run as a job of its own (a process group of its own, given the
  // terminal's foreground), so that a signal passed on reaches the commands it starts too.
  virtual bool CanGiveJob() = 0;
  // The script runs, from before any signal can be taken; `ownGroup` as asked.
  virtual void GiveTo(int pid, bool ownGroup) = 0;
  // It has ended or stopped, before its id is free for another process.
  virtual void TakeFromChild() = 0;

 protected:
  ~ScriptTerminal() = default;
};

// What a script runs with besides its text and folder.
struct ScriptSettings {
  // "NAME=value" entries put in the script's environment, over the menu's own of the same
  // name: the item's answers, and what a kiosk sets.
  std::vector<std::string> Environment;
  // False: a job stopped (Ctrl-Z) is continued at once, and the menu never stops for it.
  bool StopsMenu = true;
};

// Runs `script` with /bin/sh in `folder` and waits for it. Its exit status, 128 + the signal's
// number when a signal ended it (as a shell gives $?), 127 when /bin/sh or the folder could
// not be had; -1 with `problem` when no process could be started. A job stopped (Ctrl-Z)
// stops the menu too, as a shell's job stops under it, and goes on when the menu does.
int RunShellScript(const std::string& script, const std::string& folder, std::string& problem,
                   ScriptTerminal* terminal = nullptr, const ScriptSettings& settings = {});

}  // namespace runtime
