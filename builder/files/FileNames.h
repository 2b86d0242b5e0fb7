// The file names the File commands offer and take: the default offered at their prompts,
// the extension they give an answer, and the quoted names of their messages.
#pragma once

#include <string_view>

#include "builder/shell/BuilderState.h"
#include "ui/dos/DosDrive.h"
#include "ui/memory/FixedText.h"

namespace builder {

inline constexpr std::string_view StandardLibraryName = "MENU.LIB";
inline constexpr std::string_view StandardSourceName = "MENU.CFG";

// The offer of Write lib, Pack lib and Generate source: the last file name takes the
// library name when it has none, and then, if it holds anything, the command's standard
// name. Empty only until a library or output name was entered or Read lib started.
std::string_view OfferFileName(std::string_view standardName);

enum class NameAnswer { Given, Dropped, Invalid };

// Asks for a file name with `offer`; the answer gets the default extension into `file`.
// Esc or an empty answer gives Dropped; a name the extension would make too long for a path
// is shown as "Invalid name used: " and gives Invalid.
NameAnswer PromptFileName(std::string_view prompt, std::string_view offer,
                          std::string_view extension, ui::DosPathText& file);

// Asks "Menu library ID: " with the library ID offered; an answer becomes the library ID.
// False on Esc or an empty answer.
bool PromptLibraryId();

// Finds the file a command would write under `name` with the extension "$$$" and then put in
// place of `name`: false, after "Invalid name used: " and the name, when `name` is its own
// backup (".BAK") or new file (".$$$"), which the replacement must refuse, so that nothing is
// written for it.
bool NameNewFile(std::string_view name, ui::DosPathText& fresh);

// `name` in upper case, as the builder remembers names.
FileNameText UpperName(std::string_view name);

// Room for a message: its text with a file name or two.
using MessageText = ui::FixedText<255>;
// `text` followed by `name` in double quotes.
MessageText& AppendQuoted(MessageText& text, std::string_view name);

}  // namespace builder
