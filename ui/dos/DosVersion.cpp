/*
 * Reads the version from the environment anew on each call, with nothing cached, and falls back to
 * the struct's defaults when the variable is unset or its text fails a strict digit-by-digit
 * parse.
 */
#include "ui/dos/DosVersion.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace ui {
namespace {

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

std::optional<DosVersionNumber> ParseVersion(std::string_view text) {
  std::size_t point = text.find('.');
  std::string_view major = text.substr(0, point);
  std::string_view minor = point == std::string_view::npos ? "" : text.substr(point + 1);
  // An empty minor part is otherwise taken as a bare major number, so without this check "5."
  // would pass.
  if (point != std::string_view::npos && minor.empty()) return std::nullopt;
  if (major.empty() || major.size() > 2 || minor.size() > 2) return std::nullopt;
  for (char ch : major) {
    if (!IsDigit(ch)) return std::nullopt;
  }
  for (char ch : minor) {
    if (!IsDigit(ch)) return std::nullopt;
  }
  int number = 0;
  for (char ch : major) number = number * 10 + (ch - '0');
  if (number == 0) return std::nullopt;
  DosVersionNumber version;
  version.Major = static_cast<std::uint8_t>(number);
  // The first digit counts ten: "3.3" gives 30, while "4.01" gives 0 and then 1.
  int hundredths = minor.empty() ? 0 : (minor[0] - '0') * 10;
  if (minor.size() == 2) hundredths += minor[1] - '0';
  version.Minor = static_cast<std::uint8_t>(hundredths);
  return version;
}

}  // namespace

DosVersionNumber DosVersion() {
  const char* given = std::getenv("ORLAN_DOS_VERSION");
  if (given == nullptr) return {};
  return ParseVersion(given).value_or(DosVersionNumber{});
}

}  // namespace ui
