#include "ChoiceLog.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace runtime {
namespace {

std::string UserName() {
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_name;
  return std::to_string(getuid());
}

std::string TerminalName() {
  for (int fd : {STDIN_FILENO, STDERR_FILENO}) {
    if (const char* name = ttyname(fd)) return name;
  }
  return "-";
}

std::string Time() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

// Tabs and line ends in a name would split its line.
std::string OneField(std::string text) {
  for (char& ch : text) {
    if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
  }
  return text;
}

// Only a regular file is a log: a FIFO without a reader would hold the open, and one with a
// reader or a device a write, for ever. O_NONBLOCK keeps the open from waiting to learn
// which (it has no effect on a regular file). -1 with the reason in `why` when refused.
int OpenLog(const std::string& path, std::string& why) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  struct stat info {};
  if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  // ENXIO is a FIFO without a reader or a device without its hardware.
  const int error = errno;
  why = fd >= 0 || error == ENXIO ? "Not a regular file" : std::strerror(error);
  if (fd >= 0) close(fd);
  return -1;
}

}  // namespace

ChoiceLog::~ChoiceLog() {
  if (fd_ >= 0) close(fd_);
  if (opened_ && target_ == "syslog") closelog();
}

std::string ChoiceLog::Add(const LoggedChoice& choice) {
  if (target_.empty()) return {};
  const std::string fields = UserName() + '\t' + TerminalName() + '\t' +
                             std::to_string(choice.Key) + '\t' + OneField(choice.Path) + '\t' +
                             (choice.Status ? std::to_string(*choice.Status) : "-") + '\t' +
                             std::to_string(choice.Seconds);
  std::string why;
  if (target_ == "syslog") {
    if (!opened_) openlog("omenu", LOG_PID, LOG_USER);
    opened_ = true;
    syslog(LOG_INFO, "%s", fields.c_str());
    // syslog(3) drops the line without a word where no system logger listens.
    if (access(_PATH_LOG, F_OK) == 0) return {};
    why = "no system logger at " _PATH_LOG;
  } else if (!opened_) {
    fd_ = OpenLog(target_, why);
    opened_ = true;
  }
  if (fd_ >= 0) {
    // One write a line, so that menus sharing the file never mix their lines.
    const std::string line = Time() + '\t' + fields + '\n';
    const ssize_t written = write(fd_, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size())) return {};
    why = std::strerror(written < 0 ? errno : ENOSPC);
  }
  if (told_) return {};
  told_ = true;
  return "The log " + target_ + " cannot be written: " + why + ".";
}

}  // namespace runtime
