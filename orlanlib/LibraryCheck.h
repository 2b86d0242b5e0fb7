// A library is read whole before a command changes it: a damaged one is reported and never
// changed, even where the change itself would not touch the damaged part.
#pragma once

#include <string_view>

#include "Reports.h"

namespace orlanlib {

// False, with the failure said, when the library `path` (typed as `shown`) is there but its
// directory or one of its menus in use cannot be read; true for a library yet to be made.
bool LibraryIsWhole(std::string_view path, std::string_view shown, Use use);

}  // namespace orlanlib
