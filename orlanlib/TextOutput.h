// Text for the terminal: CP437 bytes shown as UTF-8 as they are, only the control codes
// escaped (\xNN: they would act on the terminal), and bytes as hex.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orlanlib {

// `text` in double quotes, escaped.
std::string Quoted(std::string_view cp437);
// `text` as UTF-8, escaped but not quoted.
std::string Shown(std::string_view cp437);
std::string Hex(unsigned value, int digits = 2);

}  // namespace orlanlib
