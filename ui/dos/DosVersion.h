// The DOS version the programs report. A fixed 5.00, unless ORLAN_DOS_VERSION gives another
// as VER writes it ("3.30", "4.01", "6.22"; one digit after the point counts in tenths, so
// "3.3" is 3.30, and a bare "5" is 5.00). A value that is no such version is ignored.
#pragma once

#include <cstdint>

namespace ui {

struct DosVersionNumber {
  std::uint8_t Major = 5;
  std::uint8_t Minor = 0;  // hundredths: 30 for 3.30, 1 for 4.01
  bool operator==(const DosVersionNumber&) const = default;
};

DosVersionNumber DosVersion();

}  // namespace ui
