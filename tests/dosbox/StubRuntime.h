// A stand-in for the menu runtime, small enough to write by hand: an 8086 .COM program that
// appends a line to C:\RUNS.LOG, its tag followed by its command tail (the arguments as DOS
// passed them, with their leading blank), and ends with a chosen exit code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dosbox {

// The bytes of the .COM file; `tag` is at most 255 characters.
std::string StubRuntime(std::uint8_t exitCode, std::string_view tag);

}  // namespace dosbox
