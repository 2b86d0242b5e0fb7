#include "ShellScript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "ui/screen/Cp437.h"

namespace runtime {
namespace {

// In the child, between fork and exec: async-signal-safe calls only; `mask` is the one to
// run the script with.
[[noreturn]] void RunInChild(const char* script, const char* folder, bool intIgnored,
                             bool quitIgnored, const sigset_t& mask) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  // What was ignored before the menu started (nohup) stays ignored, as through system().
  if (!intIgnored) sigaction(SIGINT, &fallback, nullptr);
  if (!quitIgnored) sigaction(SIGQUIT, &fallback, nullptr);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  if (chdir(folder) != 0) {
    constexpr char message[] = "omenu: cannot change to the menu file's folder\n";
    ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    _exit(127);
  }
  execl("/bin/sh", "sh", "-c", script, static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

std::string ScriptOf(const std::vector<std::string>& lines) {
  std::string script;
  for (const std::string& line : lines) {
    script += ui::Cp437ToUtf8(line);
    script += '\n';
  }
  return script;
}

int RunShellScript(const std::string& script, const std::string& folder, std::string& problem,
                   const ScriptWatch& watch) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt {
  }, oldQuit{};
  // Every signal held until the watch knows the child: one that ended the menu in between
  // would leave the script running without it.
  sigset_t all, childDone, oldMask;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &oldMask);
  childDone = oldMask;
  sigaddset(&childDone, SIGCHLD);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  const pid_t pid = fork();
  if (pid == 0) {
    RunInChild(script.c_str(), folder.c_str(), oldInt.sa_handler == SIG_IGN,
               oldQuit.sa_handler == SIG_IGN, oldMask);
  }
  int result = -1;
  if (pid < 0) {
    sigprocmask(SIG_SETMASK, &childDone, nullptr);
    problem = std::strerror(errno);
  } else {
    if (watch) watch(pid);
    sigprocmask(SIG_SETMASK, &childDone, nullptr);
    // Waited for without reaping first, so that the watch lets go of the id while it is
    // still the script's.
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    if (watch) watch(0);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  return result;
}

}  // namespace runtime
