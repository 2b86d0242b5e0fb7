/*
 * Runs a list of DOS commands in a DOSBox child process and reports how it ended. StartDosBox
 * writes them as a batch on the folder mounted as C:, writes a configuration that mounts that
 * folder and starts the batch, and spawns DOSBox with its output going to a log file.
 * WaitForDosBox takes the pid and the same private folder, polls until the process ends or the
 * limit passes, and returns the log with the result. RunDriverBatch chains the two without a
 * display.
 */
#include "tests/dosbox/DosBoxRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace dosbox {
namespace {

namespace fs = std::filesystem;

// No sound, no joystick, no serial ports: nothing on the host is opened but the display
// driver, which SDL's dummy driver stands in for. Full speed, since the batches only wait
// for DOS.
constexpr std::string_view Settings =
    "[sdl]\nfullscreen=false\n"
    "[cpu]\ncycles=max\n"
    "[mixer]\nnosound=true\n"
    "[midi]\nmpu401=none\nmididevice=none\n"
    "[speaker]\npcspeaker=false\ntandy=off\n"
    "[sblaster]\nsbtype=none\n"
    "[gus]\ngus=false\n"
    "[joystick]\njoysticktype=none\n"
    "[serial]\nserial1=disabled\nserial2=disabled\nserial3=disabled\nserial4=disabled\n"
    "[dos]\nkeyboardlayout=none\n"
    "[autoexec]\n";

// Binary mode keeps the CR LF ends as given. The temporary stream closes at the end of the
// statement, so the file is complete before DOSBox starts.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The environment of the test with DOSBox's own settings over it: a window on `display`, or
// none without one.
std::vector<std::string> DosBoxEnvironment(const fs::path& home, const std::string& display) {
  const std::vector<std::string> own = {
      "HOME=" + home.string(), display.empty() ? "SDL_VIDEODRIVER=dummy" : "SDL_VIDEODRIVER=x11",
      "SDL_AUDIODRIVER=dummy", "DISPLAY=" + display};
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    bool replaced = false;
    for (const std::string& setting : own) {
      // The name keeps its '=', so "HOME=" replaces HOME but leaves a variable such as HOMEPAGE
      // alone.
      std::string_view name = std::string_view(setting).substr(0, setting.find('=') + 1);
      replaced = replaced || text.starts_with(name);
    }
    if (!replaced) env.emplace_back(text);
  }
  env.insert(env.end(), own.begin(), own.end());
  return env;
}

// The pointers borrow the strings' buffers, so `texts` must outlive them unchanged. The closing
// null ends the list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool OnPath(const char* program) {
  const char* path = getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "";
  while (!dirs.empty()) {
    std::size_t end = dirs.find(':');
    fs::path dir(dirs.substr(0, end));
    if (!dir.empty() && access((dir / program).c_str(), X_OK) == 0) return true;
    // For "/usr/bin:/bin", `end` is 8 and 9 characters go, leaving "/bin". The last entry has no
    // colon; there npos + 1 would wrap to 0 and the loop would never end.
    dirs.remove_prefix(end == std::string_view::npos ? dirs.size() : end + 1);
  }
  return false;
}

bool DosBoxInstalled() {
  return OnPath("dosbox");
}

pid_t StartDosBox(const fs::path& driveC, const fs::path& privateDir,
                  std::span<const std::string> lines, const std::string& display,
                  const std::string& machine) {
  std::string driver = "@ECHO OFF\r\n";
  for (const std::string& line : lines) driver += line + "\r\n";
  driver += "EXIT\r\n";
  WriteBytes(driveC / "DRIVER.BAT", driver);

  fs::create_directories(privateDir);
  // A batch started from the start-up commands never comes back to them: the driver's EXIT
  // is what ends the session.
  std::string settings = "[dosbox]\nmachine=" + machine + "\n";
  // Settings ends with the [autoexec] header, so the mount and start lines must follow it
  // directly.
  settings += Settings;
  settings += "mount c \"" + driveC.string() + "\"\nc:\nDRIVER.BAT\n";
  const fs::path conf = privateDir / "dosbox.conf";
  WriteBytes(conf, settings);
  const fs::path log = privateDir / "dosbox.log";

  std::vector<std::string> args = {"dosbox", "-conf", conf.string(), "-noconsole"};
  std::vector<std::string> env = DosBoxEnvironment(privateDir, display);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must come after the open of standard output, so that errors land in the same log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

DosBoxOutcome WaitForDosBox(pid_t pid, const fs::path& privateDir, std::chrono::seconds limit) {
  DosBoxOutcome outcome;
  // A negative pid must not go further: waitpid would take -1 as any child, and kill as every
  // process it may signal.
  if (pid < 0) {
    outcome.Log = "dosbox could not be started";
    return outcome;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  for (;;) {
    ended = waitpid(pid, &status, WNOHANG);
    if (ended < 0 && errno == EINTR) continue;
    if (ended != 0 || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still 0 means the deadline passed. The second waitpid reaps the killed child, and Finished
  // stays false.
  if (ended == 0) {
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  } else if (ended == pid) {
    outcome.Finished = true;
    // An end by a signal counts as finished, with status -1.
    outcome.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  outcome.Log = ReadBytes(privateDir / "dosbox.log");
  return outcome;
}

DosBoxOutcome RunDriverBatch(const fs::path& driveC, const fs::path& privateDir,
                             std::span<const std::string> lines, std::chrono::seconds limit) {
  return WaitForDosBox(StartDosBox(driveC, privateDir, lines, ""), privateDir, limit);
}

}  // namespace dosbox
