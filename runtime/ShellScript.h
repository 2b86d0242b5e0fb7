// An item's command lines run as one script of /bin/sh, as system() runs a command: the
// menu ignores SIGINT and SIGQUIT and holds SIGCHLD while the script runs, so that Ctrl-C
// and Ctrl-\ end the script (which gets the default actions back) and not the menu. Never
// $SHELL: when the menu is a login shell, SHELL names the menu itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The lines (code page 437, as the menu file holds them) as the text of one script for the
// host shell, in UTF-8, a line end after each.
std::string ScriptOf(const std::vector<std::string>& lines);

// Told the script's process id once it runs, with no signal taken meanwhile, and 0 once it
// has ended, before the id is free for another process.
using ScriptWatch = std::function<void(int pid)>;

// Runs `script` with /bin/sh in `folder` and waits for it. Its exit status, 128 + the signal's
// number when a signal ended it (as a shell gives $?), 127 when /bin/sh or the folder could
// not be had; -1 with `problem` when no process could be started.
int RunShellScript(const std::string& script, const std::string& folder, std::string& problem,
                   const ScriptWatch& watch = {});

}  // namespace runtime
