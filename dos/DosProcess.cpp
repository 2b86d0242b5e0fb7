/*
 * Copies text out of the PSP and the environment block byte by byte into strings; both functions
 * start from ProgramSegment(), so it must be set before they are called.
 */
#include "dos/DosProcess.h"

#include "dos/RealMode.h"

namespace dos {

std::string FirstArgument() {
  const std::uint16_t psp = ProgramSegment();
  const std::uint8_t length = PeekByte(psp, 0x80);
  std::string word;
  for (std::uint16_t at = 0x81; at < 0x81 + length; ++at) {
    const char ch = static_cast<char>(PeekByte(psp, at));
    if (ch == '\r') break;
    // Blanks before the word are skipped; the first one after it ends the word.
    if (ch == ' ' || ch == '\t') {
      if (!word.empty()) break;
      continue;
    }
    word.push_back(ch);
  }
  return word;
}

std::string EnvironmentValue(std::string_view name) {
  const std::uint16_t segment = PeekWord(ProgramSegment(), 0x2C);
  if (segment == 0) return {};
  std::string entry;
  // The block is at most 32 KiB of "NAME=value" strings, ended by an empty one.
  for (std::uint16_t at = 0; at < 0x8000; ++at) {
    const char ch = static_cast<char>(PeekByte(segment, at));
    if (ch != '\0') {
      entry.push_back(ch);
      continue;
    }
    if (entry.empty()) break;
    // The '=' must follow at once, so that asking for OMENU does not match OMENUDUMP=X.
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
    entry.clear();
  }
  return {};
}

}  // namespace dos
