// Putting a newly written file (waiting under its name with the extension "$$$") in place of
// the old one, which becomes the backup (".BAK"). Each failure is shown on the prompt row
// and ends the replacement; a crash at any moment leaves a complete file under the name, and
// a failure no temporary file. True when the new file took the name: only then may the
// caller report success.
#pragma once

#include <string_view>

namespace builder {

[[nodiscard]] bool ReplaceFile(std::string_view name);

}  // namespace builder
