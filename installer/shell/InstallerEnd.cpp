/*
 * Builds the end of a run that failed on a file or directory: exit code and report line come from
 * the same DOS error, so the two agree.
 */
#include "installer/shell/InstallerEnd.h"

namespace installer {

std::string TextAndNumber(std::string_view text, int number) {
  std::string joined(text);
  joined += std::to_string(number);
  return joined;
}

InstallerEnd IoErrorEnd(ui::DosError error, std::string_view name) {
  std::string text = ui::DosErrorText(error);
  // Only A to Z change; other CP437 bytes pass through.
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  InstallerEnd end;
  end.ExitCode = ui::DosErrorNumber(error);
  end.Report = TextAndNumber("installer: I/O error ", end.ExitCode);
  end.Report += " (";
  end.Report += text;
  end.Report += "): ";
  end.Report += name;
  return end;
}

}  // namespace installer
