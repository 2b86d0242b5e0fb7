#include "installer/shell/InstallerState.h"

namespace installer {

// Built on the first call; every caller shares and may change it.
InstallerState& Installer() {
  static InstallerState state;
  return state;
}

}  // namespace installer
