// Host paths from the command line as DOS paths: the directory of each file becomes a drive
// (C:, D:, ... one drive a directory) and the file is a name in its root, so the engine's
// library code works on it through the DOS file layer and never outside that directory.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/dos/DosDrive.h"

namespace orlanlib {

class HostDrives {
 public:
  HostDrives();
  // The DOS path of `hostPath`; false, with the reason in `problem`, when its directory does
  // not exist, no drive is left, or its name is none that DOS can use.
  bool Map(std::string_view hostPath, ui::DosPathText& dosPath, std::string& problem);
  // The host path of a DOS path on one of the mapped drives, for messages: the entry there,
  // or the one a new file gets.
  std::string HostPathOf(std::string_view dosPath) const;

 private:
  std::array<std::string, 26> roots_;
};

}  // namespace orlanlib
