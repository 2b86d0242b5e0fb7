#include "menu/source/MenuSourceReader.h"

namespace menu {

bool ReadMenuSource(std::string_view, std::string_view fileName, MenuSource& source,
                    std::string& error) {
  source = MenuSource();
  error = std::string(fileName) + ":1: not yet readable";
  return false;
}

bool HasOwnCommands(const std::vector<std::string>& lines) {
  return !(lines.empty() || (lines.size() == 2 && lines[0] == "ECHO OFF" && lines[1] == "CLS"));
}

}  // namespace menu
