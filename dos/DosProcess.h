// What DOS hands a program at its start, read from its PSP: the first word of the command
// tail and the environment's variables.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The first blank-separated word of the command tail; empty when there is none.
std::string FirstArgument();
// The value of the environment variable `name` (names in upper case, as DOS keeps them);
// empty when it is not set.
std::string EnvironmentValue(std::string_view name);

}  // namespace dos
