#include "tests/dosbox/TypedDosBox.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace dosbox {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The first line a shell command prints.
std::string FirstLineOf(const std::string& command) {
  std::string line;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    if (std::fgets(buffer, sizeof buffer, pipe) != nullptr) line = buffer;
    pclose(pipe);
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Ended and not yet waited for (a zombie), without reaping it: Finish does that.
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || line.compare(close, 3, ") Z") == 0;
}

void EndProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool TypingAvailable() {
  return OnPath("Xvfb") && OnPath("xdotool");
}

XServer::XServer() {
  int fds[2];
  if (pipe(fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const char* argv[] = {"Xvfb",        "-displayfd", "3",   "-screen", "0",
                        "1024x768x24", "-nolisten",  "tcp", nullptr};
  const int spawned =
      posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    pid_ = -1;
    close(fds[0]);
    return;
  }
  // The server writes its display number when it is ready for clients.
  std::string number;
  char ch = 0;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (number.empty()) return;
  // Taken as ready only once a client is served: DOSBox started earlier at times found no
  // display to open.
  const auto deadline = steady_clock::now() + std::chrono::seconds(10);
  const std::string probe = "DISPLAY=:" + number + " xdotool getmouselocation >/dev/null 2>&1";
  while (std::system(probe.c_str()) != 0) {
    if (steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  display_ = ":" + number;
}

XServer::~XServer() {
  // Asked to end, so that it takes its lock and socket files with it.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

TypedDosBox::TypedDosBox(const XServer& server, const fs::path& driveC, const fs::path& privateDir,
                         std::span<const std::string> lines, const std::string& machine)
    : display_(server.Display()), privateDir_(privateDir) {
  // Now and then DOSBox finds no display to open though the server serves others: it is
  // started again then. Its log says which it was once SDL is set up.
  for (int attempt = 0; attempt < 4 && !display_.empty(); ++attempt) {
    pid_ = StartDosBox(driveC, privateDir, lines, display_, machine);
    if (pid_ < 0) return;
    const auto deadline = steady_clock::now() + std::chrono::seconds(10);
    std::string log;
    while (steady_clock::now() < deadline) {
      log = Contents(privateDir / "dosbox.log");
      if (log.find("MIXER:") != std::string::npos || Ended(pid_)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (log.find("Couldn't open X11 display") == std::string::npos) return;
    EndProcess(pid_);
    pid_ = -1;
  }
}

TypedDosBox::~TypedDosBox() {
  EndProcess(pid_);
}

bool TypedDosBox::Type(const std::vector<std::string>& keys) {
  // The window is looked for each time: DOSBox makes a new one when the video mode changes.
  const auto deadline = steady_clock::now() + std::chrono::seconds(20);
  while (pid_ > 0 && !Ended(pid_) && steady_clock::now() < deadline) {
    const std::string window =
        FirstLineOf("DISPLAY=" + display_ + " xdotool search --class dosbox 2>/dev/null");
    if (!window.empty()) {
      std::string command =
          "DISPLAY=" + display_ + " xdotool key --window " + window + " --delay 120";
      for (const std::string& key : keys) command += " " + key;
      command += " >/dev/null 2>&1";
      if (std::system(command.c_str()) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

DosBoxOutcome TypedDosBox::Finish(std::chrono::seconds limit) {
  const pid_t pid = pid_;
  pid_ = -1;
  return WaitForDosBox(pid, privateDir_, limit);
}

bool WaitUntilSettled(const fs::path& path, std::chrono::milliseconds quiet,
                      std::chrono::seconds limit) {
  const auto deadline = steady_clock::now() + limit;
  std::string last;
  auto since = steady_clock::now();
  bool seen = false;
  while (steady_clock::now() < deadline) {
    std::error_code error;
    if (fs::exists(path, error)) {
      std::string now = Contents(path);
      const auto time = fs::last_write_time(path, error);
      now += std::to_string(time.time_since_epoch().count());
      if (!seen || now != last) {
        seen = true;
        last = now;
        since = steady_clock::now();
      } else if (steady_clock::now() - since >= quiet) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace dosbox
