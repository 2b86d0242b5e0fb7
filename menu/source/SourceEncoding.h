// The character set of a menu source file. The generator writes code page 437, and its frame
// lines are never valid UTF-8; an editor of today writes UTF-8. So a file that starts with a
// byte order mark, or is valid UTF-8 and holds a character beyond ASCII, is read as UTF-8 and
// turned into code page 437 before it is read; any other file is code page 437 as it stands.
// Only the text before a Ctrl-Z counts, as for the reader.
#pragma once

#include <string>
#include <string_view>

namespace menu {

// Whether `text` is read as UTF-8. A code page 437 file without frame characters (every
// frame NoFrame or ASCII) whose bytes beyond ASCII all happen to pair as UTF-8 does would be
// too: the one text the rule reads otherwise than the generator meant it.
bool IsUtf8SourceText(std::string_view text);

// `text` (the text before its Ctrl-Z) in code page 437: itself, or its conversion put in `room`.
// False when the file is UTF-8 and a character has no code page 437 byte, or when it starts with a
// byte order mark and is not UTF-8 after it: `error` is then "FILE:LINE: message".
bool SourceTextAsCp437(std::string_view& text, std::string& room, std::string_view fileName,
                       std::string& error);

}  // namespace menu
