#include "ShellScript.h"

#include <fcntl.h>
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
// `go` (-1: none) is where the job waits until the terminal is its own, so that it never
// reads from the background.
[[noreturn]] void RunInChild(const char* script, const char* folder, char* const* environment,
                             bool intIgnored, bool quitIgnored, const sigset_t& mask, int go) {
  if (go >= 0) {
    setpgid(0, 0);
    char byte = 0;
    if (read(go, &byte, 1) != 1) _exit(127);
  }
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
  execle("/bin/sh", "sh", "-c", script, static_cast<char*>(nullptr), environment);
  _exit(127);
}

}  // namespace

std::string ScriptOf(const menu::CommandLines& lines) {
  std::string script;
  for (std::string_view line : lines) {
    script += ui::Cp437ToUtf8(line);
    script += '\n';
  }
  return script;
}

namespace {

std::string_view NameOf(std::string_view entry) {
  return entry.substr(0, entry.find('='));
}

// Whether an entry of `added` after `from` gives the same name.
bool GivenLater(const std::vector<std::string>& added, std::size_t from, std::string_view name) {
  for (std::size_t i = from; i < added.size(); ++i) {
    if (NameOf(added[i]) == name) return true;
  }
  return false;
}

// The menu's environment with `added` over it, a later entry of a name over an earlier one
// (a kiosk's SHELL over an answer of that name), as execle takes it; `added` must outlive it.
std::vector<char*> EnvironmentWith(const std::vector<std::string>& added) {
  std::vector<char*> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!GivenLater(added, 0, NameOf(*entry))) entries.push_back(*entry);
  }
  for (std::size_t i = 0; i < added.size(); ++i) {
    if (!GivenLater(added, i + 1, NameOf(added[i]))) {
      entries.push_back(const_cast<char*>(added[i].c_str()));
    }
  }
  entries.push_back(nullptr);
  return entries;
}

// Forks the script; with its own job, gives it the terminal before letting it run. The
// child's id, or -1 with `problem` set.
pid_t StartScript(const std::string& script, const std::string& folder, std::string& problem,
                  ScriptTerminal* terminal, bool ownJob, const struct sigaction& oldInt,
                  const struct sigaction& oldQuit, const sigset_t& oldMask, int (&go)[2],
                  char* const* environment) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ownJob) close(go[1]);
    RunInChild(script.c_str(), folder.c_str(), environment, oldInt.sa_handler == SIG_IGN,
               oldQuit.sa_handler == SIG_IGN, oldMask, go[0]);
  }
  if (pid < 0) {
    problem = std::strerror(errno);
  } else {
    if (ownJob) setpgid(pid, pid);
    if (terminal != nullptr) terminal->GiveTo(pid, ownJob);
    if (ownJob) {
      ssize_t sent = write(go[1], "!", 1);
      (void)sent;
    }
  }
  for (int fd : go) {
    if (fd >= 0) close(fd);
  }
  return pid;
}

// Waited for without reaping first, so that the terminal lets go of the id while it is
// still the script's. A stopped job stops the menu too; going on, the job goes on.
int AwaitScript(pid_t pid, ScriptTerminal* terminal, bool ownJob, bool stopsMenu) {
  for (;;) {
    siginfo_t seen{};
    const int flags = WEXITED | WNOWAIT | (ownJob ? WSTOPPED : 0);
    if (waitid(P_PID, static_cast<id_t>(pid), &seen, flags) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (seen.si_code != CLD_STOPPED) break;
    int status = 0;
    waitpid(pid, &status, WUNTRACED | WNOHANG);
    if (stopsMenu) {
      terminal->TakeFromChild();
      raise(SIGTSTP);
      // Never stopped (a login shell's stop is discarded) or continued: the job goes on.
      terminal->GiveTo(pid, true);
    }
    kill(-pid, SIGCONT);
  }
  if (terminal != nullptr) terminal->TakeFromChild();
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

int RunShellScript(const std::string& script, const std::string& folder, std::string& problem,
                   ScriptTerminal* terminal, const ScriptSettings& settings) {
  const std::vector<char*> environment = EnvironmentWith(settings.Environment);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt {
  }, oldQuit{};
  // Every signal held until the terminal knows the child: one that ended the menu in between
  // would leave the script running without it.
  sigset_t all, childDone, oldMask;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &oldMask);
  childDone = oldMask;
  sigaddset(&childDone, SIGCHLD);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  int go[2] = {-1, -1};
  const bool ownJob = terminal != nullptr && terminal->CanGiveJob() && pipe2(go, O_CLOEXEC) == 0;

  const pid_t pid = StartScript(script, folder, problem, terminal, ownJob, oldInt, oldQuit, oldMask,
                                go, environment.data());
  sigprocmask(SIG_SETMASK, &childDone, nullptr);
  const int result = pid > 0 ? AwaitScript(pid, terminal, ownJob, settings.StopsMenu) : -1;
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  return result;
}

}  // namespace runtime
