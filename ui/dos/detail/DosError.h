// The DOS error of a host errno, for the pieces of the file layer.
#pragma once

#include "ui/dos/DosError.h"

namespace ui {

// The DOS error for a host errno, for calls on an existing path.
DosError DosErrorFromErrno(int error);

}  // namespace ui
