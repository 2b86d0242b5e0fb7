// The record of choices (--log): a line for each item chosen, in a file of the user's choice
// or in the system log. Logging never stops the menu: a failure is told once.
#pragma once

#include <optional>
#include <string>

#include "menu/MenuModel.h"

namespace runtime {

struct LoggedChoice {
  menu::ItemKey Key = 0;
  std::string Path;           // "Files/Back up home", UTF-8
  std::optional<int> Status;  // none: nothing ran here (--choose, --dos, cancelled)
  long Seconds = 0;
};

class ChoiceLog {
 public:
  // `target`: a regular file (lines added at its end; a FIFO or a device is refused),
  // "syslog", or empty for no record.
  explicit ChoiceLog(std::string target) : target_(std::move(target)) {}
  ~ChoiceLog();
  ChoiceLog(const ChoiceLog&) = delete;
  ChoiceLog& operator=(const ChoiceLog&) = delete;

  // Adds the line: time (UTC), user, terminal, key, path, exit status ("-" for none) and
  // seconds, separated by tabs. Gives what the user is to be told of the first failure, once;
  // empty otherwise.
  std::string Add(const LoggedChoice& choice);

 private:
  std::string target_;
  int fd_ = -1;
  bool opened_ = false;
  bool told_ = false;
};

}  // namespace runtime
