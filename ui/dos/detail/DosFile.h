// The handle table and host file facts as the other pieces of the file layer reach them.
#pragma once

#include <cstdint>

#include "ui/dos/HostPath.h"

namespace ui {

void DosCloseAllFiles();

// DOS's read-only attribute: the host's owner write permission missing.
bool DosReadOnly(const HostPath& path);
// The length of the host file `path`; 0 for anything else.
std::uint64_t DosHostFileSize(const HostPath& path);

}  // namespace ui
