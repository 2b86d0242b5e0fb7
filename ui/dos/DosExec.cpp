// posix_spawn starts the program in a session of its own (so it cannot open the terminal),
// with its input from /dev/null, both output streams on one pipe, every other descriptor
// closed and every signal back at its default. The pipe is read until the program ends.
#include "ui/dos/DosExec.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosError.h"
#include "ui/screen/Cp437.h"

// Declared outside the namespace so that it names the C library's own variable; the program
// inherits whatever DosSetEnv has put there.
extern char** environ;

namespace ui {
namespace {

// Splits at spaces and tabs only, with no quoting, so an argument cannot hold a blank: a tail of
// "/c  dir" gives the program, /c and dir. The program's DOS path, as given, becomes argv[0].
std::vector<std::string> Arguments(std::string_view program, std::string_view tail) {
  std::vector<std::string> words{Cp437ToUtf8(program)};
  std::size_t at = 0;
  while (at < tail.size()) {
    while (at < tail.size() && (tail[at] == ' ' || tail[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < tail.size() && tail[end] != ' ' && tail[end] != '\t') ++end;
    // Blanks at the end of the tail leave an empty word, which is dropped.
    if (end > at) words.push_back(Cp437ToUtf8(tail.substr(at, end - at)));
    at = end;
  }
  return words;
}

// Owns both spawn objects from init to destroy; a copy would destroy them twice.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attr_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // The child carries out the file actions in the order they are added: the pipe must be on 1 and
  // 2 before everything from 3 up is closed, the pipe's own descriptors included.
  void Prepare(int outputFd, const char* directory) {
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, 1);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, 2);
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    posix_spawn_file_actions_addchdir_np(&actions_, directory);
    // Blocked and ignored signals outlive an exec, so without this the program would inherit, for
    // one, the SIGXFSZ ignored by DosKeepFileSizeLimitFromEndingWrites.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attr_, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attr_, &signals);
    posix_spawnattr_setflags(&attr_,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attr() const { return &attr_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

// Hands over what the program writes until it closes its end of the pipe, or ends and has
// nothing more waiting (a program it left running may keep the pipe open).
void ReadUntilEnd(int fd, pid_t child, DosExecOutput output, void* context, int& status) {
  std::array<char, 512> buffer;
  bool ended = false;
  for (;;) {
    pollfd wait{fd, POLLIN, 0};
    // While the child runs, a wait lasts at most 50 ms, so that its end is noticed even when the
    // pipe stays open; after that a zero wait only drains what is left.
    const int ready = poll(&wait, 1, ended ? 0 : 50);
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0) {
      const ssize_t got = read(fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      output({buffer.data(), static_cast<std::size_t>(got)}, context);
      continue;
    }
    if (ended) break;
    ended = waitpid(child, &status, WNOHANG) == child;
  }
  // The pipe closed first, so the child still has to be waited for, for its status and to leave no
  // zombie.
  if (!ended) {
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

}  // namespace

DosError DosExec(std::string_view program, std::string_view tail, DosExecOutput output,
                 void* context, int& exitCode) {
  exitCode = 0;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(program, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::File) return DosError::FileNotFound;
  if (access(resolved.Host.CString(), X_OK) != 0) return DosError::AccessDenied;
  DosPathText current;
  DosResolvedPath directory;
  if (DosError error = DosGetCurrentDir(0, current); error != DosError::None) return error;
  if (DosError error = DosResolvePath(current.View(), directory); error != DosError::None) {
    return error;
  }

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return DosErrorFromErrno(errno);
  std::vector<std::string> words = Arguments(program, tail);
  std::vector<char*> argv;
  // argv points into the strings, so words must not change until the spawn is done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  SpawnSetup setup;
  setup.Prepare(pipeFds[1], directory.Host.CString());
  pid_t child = 0;
  const int failed = posix_spawn(&child, resolved.Host.CString(), setup.Actions(), setup.Attr(),
                                 argv.data(), environ);
  // The parent's copy of the write end must go before reading, or the pipe would never report its
  // end.
  close(pipeFds[1]);
  // posix_spawn returns the error number itself instead of setting errno.
  if (failed != 0) {
    close(pipeFds[0]);
    return DosErrorFromErrno(failed);
  }
  int status = 0;
  ReadUntilEnd(pipeFds[0], child, output, context, status);
  close(pipeFds[0]);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
  return DosError::None;
}

}  // namespace ui
