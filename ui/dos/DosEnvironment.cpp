#include "ui/dos/DosEnvironment.h"

#include <cstdlib>
#include <string>

#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// The host variable behind a DOS name: the name upper-cased, or for PATH and COMSPEC their
// own variable; empty when no variable can have the name.
std::string HostName(std::string_view name) {
  std::string host;
  for (char ch : name) {
    if (ch == '=' || ch == '\0') return {};
    host += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  if (host == "PATH" || host == "COMSPEC") host.insert(0, "ORLAN_DOS_");
  return host;
}

}  // namespace

bool DosGetEnv(std::string_view name, DosEnvValue& value) {
  value.Clear();
  std::string host = HostName(name);
  const char* found = host.empty() ? nullptr : std::getenv(host.c_str());
  if (found == nullptr) return false;
  value.Assign(Utf8ToCp437(found));
  return true;
}

void DosSetEnv(std::string_view name, std::string_view value) {
  std::string host = HostName(name);
  if (!host.empty()) setenv(host.c_str(), Cp437ToUtf8(value).c_str(), 1);
}

void DosUnsetEnv(std::string_view name) {
  std::string host = HostName(name);
  if (!host.empty()) unsetenv(host.c_str());
}

}  // namespace ui
