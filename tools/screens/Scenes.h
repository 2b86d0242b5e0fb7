// The screens the README shows, each reached by scripted keys on the headless console in a
// scratch folder that is drive C:. A scene ends where the program waits for the next key.
#pragma once

#include <filesystem>
#include <string_view>

namespace screens {

// Runs the scene named `name` in `drive`; false when there is no such scene. The screen
// then holds the picture.
bool RunScene(std::string_view name, const std::filesystem::path& drive);

}  // namespace screens
