#include "ShellScript.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "ui/screen/Cp437.h"

namespace runtime {
namespace {

// In the child, between fork and exec: async-signal-safe calls only.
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

int RunShellScript(const std::string& script, const std::string& folder, std::string& problem) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt {
  }, oldQuit{};
  sigset_t childDone, oldMask;
  sigemptyset(&childDone);
  sigaddset(&childDone, SIGCHLD);
  sigprocmask(SIG_BLOCK, &childDone, &oldMask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  const pid_t pid = fork();
  if (pid == 0) {
    RunInChild(script.c_str(), folder.c_str(), oldInt.sa_handler == SIG_IGN,
               oldQuit.sa_handler == SIG_IGN, oldMask);
  }
  int result = -1;
  if (pid < 0) {
    problem = std::strerror(errno);
  } else {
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
