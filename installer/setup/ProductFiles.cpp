/*
 * Issues one COPY command for each product file through the command processor, then judges the
 * outcome by comparing source and target bytes, not by what the commands reported. The sources are
 * named without a directory, so the caller must first make the directory that holds them current.
 */
#include "installer/setup/ProductFiles.h"

#include <array>
#include <cstring>
#include <string>

#include "installer/setup/LauncherFiles.h"
#include "installer/shell/InstallerScreen.h"
#include "ui/dos/DosFile.h"
#include "ui/widgets/command/RunInWindow.h"

namespace installer {
namespace {

constexpr ui::BoxRect CopyWindow = {5, 2, 70, 4};
constexpr std::string_view Builder = "ORLANBLD.EXE";
constexpr std::string_view ProductFiles[] = {"OMENU.EXE", Builder, "MENU.CFG"};

// A command processor's answer is only text for the user: whether the copy is there is read
// from the files. Any failure to read either counts as a difference.
bool SameBytes(std::string_view first, std::string_view second) {
  ui::DosHandle a = ui::NoDosHandle;
  ui::DosHandle b = ui::NoDosHandle;
  bool same = ui::DosOpenFile(first, ui::DosAccess::Read, a) == ui::DosError::None &&
              ui::DosOpenFile(second, ui::DosAccess::Read, b) == ui::DosError::None;
  std::array<char, 4096> bytesA;
  std::array<char, 4096> bytesB;
  // gotA starts at 1 only to enter the loop. Files of unequal length show in the read counts: 5000
  // bytes against 4096 give 4096 and 4096, then 904 and 0.
  for (std::size_t gotA = 1; same && gotA != 0;) {
    std::size_t gotB = 0;
    same = ui::DosRead(a, bytesA.data(), bytesA.size(), gotA) == ui::DosError::None &&
           ui::DosRead(b, bytesB.data(), bytesB.size(), gotB) == ui::DosError::None &&
           gotA == gotB && std::memcmp(bytesA.data(), bytesB.data(), gotA) == 0;
  }
  if (b != ui::NoDosHandle) ui::DosClose(b);
  if (a != ui::NoDosHandle) ui::DosClose(a);
  return same;
}

}  // namespace

ProductCopy CopyProductFiles(std::string_view dir) {
  ProductCopy copy;
  copy.BuilderOnHost = !ui::DosFileExists(Builder);
  for (std::string_view file : ProductFiles) {
    std::string line = "COPY ";
    line += file;
    line += ' ';
    line += dir;
    ui::RunInWindow(line, true, CopyWindow, GreenOnBlue);
  }
  for (std::string_view file : ProductFiles) {
    // COPY was still issued for an absent builder; passing over it here keeps it from being
    // reported as missing.
    if (file == Builder && copy.BuilderOnHost) continue;
    if (!SameBytes(file, InDirectory(dir, file))) {
      copy.Missing = file;
      break;
    }
  }
  return copy;
}

}  // namespace installer
