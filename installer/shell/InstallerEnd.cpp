#include "installer/shell/InstallerEnd.h"

namespace installer {

InstallerEnd IoErrorEnd(ui::DosError error, std::string_view name) {
  std::string text = ui::DosErrorText(error);
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  InstallerEnd end;
  end.ExitCode = ui::DosErrorNumber(error);
  end.Report = "installer: I/O error " + std::to_string(end.ExitCode) + " (" + text + "): ";
  end.Report += name;
  return end;
}

}  // namespace installer
