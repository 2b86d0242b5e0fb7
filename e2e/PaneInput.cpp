/*
 * Judges from /proc and the terminal's input queue whether a process tree has taken its input.
 * ReadsBelow records byte counts and run states in one pass; two such records, earlier first, go
 * to ReadSince, while AllWaiting needs just one. NoUnreadInput asks the terminal itself. Nothing
 * is kept between calls, so the caller holds the earlier record.
 */
#include "e2e/PaneInput.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace e2e {
namespace {

struct ProcessStat {
  int Parent = 0;
  char State = '?';
};

// The fields after the command name, which may itself hold blanks and parentheses.
bool ReadStat(const std::filesystem::path& directory, ProcessStat& stat) {
  std::ifstream in(directory / "stat");
  std::string line;
  if (!std::getline(in, line)) return false;
  // The last parenthesis ends the name: "7 (a) b) S 1" leaves " S 1", so State becomes S and
  // Parent 1.
  std::size_t close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(line.substr(close + 1));
  return static_cast<bool>(fields >> stat.State >> stat.Parent);
}

long long ReadBytes(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long long value = 0;
  while (in >> name >> value) {
    if (name == "rchar:") return value;
  }
  // Lower than any real count, so in ReadSince a count that becomes readable later passes as a
  // further read.
  return -1;
}

}  // namespace

std::vector<ProcessReads> ReadsBelow(int pid) {
  std::map<int, ProcessStat> all;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    ProcessStat stat;
    if (ReadStat(entry.path(), stat)) all[std::stoi(name)] = stat;
  }
  std::vector<ProcessReads> found;
  if (all.count(pid) == 0) return found;
  std::vector<int> pending = {pid};
  while (!pending.empty()) {
    int current = pending.back();
    pending.pop_back();
    // Each pid in pending is already a key of the map, so this lookup adds no entry.
    found.push_back({current, ReadBytes(current), all[current].State});
    for (const auto& [child, stat] : all) {
      if (stat.Parent == current) pending.push_back(child);
    }
  }
  return found;
}

bool ReadSince(const std::vector<ProcessReads>& before, const std::vector<ProcessReads>& now) {
  for (const ProcessReads& earlier : before) {
    auto later = std::find_if(now.begin(), now.end(), [&](const ProcessReads& process) {
      return process.Pid == earlier.Pid;
    });
    // An equal count is no read, and processes found only in the later record are not considered.
    if (later == now.end() || later->Bytes > earlier.Bytes) return true;
  }
  return false;
}

bool AllWaiting(const std::vector<ProcessReads>& processes) {
  return std::none_of(processes.begin(), processes.end(), [](const ProcessReads& process) {
    return process.State == 'R' || process.State == 'D';
  });
}

bool NoUnreadInput(const std::string& ttyPath) {
  // Opened only for the moment: a terminal held open here would keep tmux from seeing the
  // pane's program end.
  int fd = open(ttyPath.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;
  int unread = 0;
  bool known = ioctl(fd, FIONREAD, &unread) == 0;
  close(fd);
  // A failed query counts as nothing unread, just as a failed open does.
  return !known || unread == 0;
}

}  // namespace e2e
