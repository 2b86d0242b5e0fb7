// The names are held in the builder's state in fixed rooms, so no prompt or message here
// takes anything from the heap.
#include "builder/files/FileNames.h"

#include "builder/shell/PromptRow.h"
#include "ui/dos/DosFileName.h"
#include "ui/screen/Cp437.h"

namespace builder {

std::string_view OfferFileName(std::string_view standardName) {
  BuilderState& state = Builder();
  // The library name only serves to make the field non-empty; the next line then overwrites it.
  // With library "X.LIB" and standard name "MENU.CFG" the offer is "MENU.CFG". The returned view
  // points into the builder's state, so it is good only until LastFileName changes.
  if (state.LastFileName.Empty()) state.LastFileName = state.LibraryName;
  if (!state.LastFileName.Empty()) state.LastFileName.Assign(standardName);
  return state.LastFileName.View();
}

NameAnswer PromptFileName(std::string_view prompt, std::string_view offer,
                          std::string_view extension, ui::DosPathText& file) {
  const ui::LineEditResult answer = PromptText(prompt, offer);
  if (answer.Escaped || answer.Text.Empty()) return NameAnswer::Dropped;
  // Callers may use `file` only after Given.
  if (!ui::DosWithDefaultExtension(answer.Text.View(), extension, file)) {
    MessageText message("Invalid name used: ");
    ShowMessage(message.Append(answer.Text.View()).View());
    return NameAnswer::Invalid;
  }
  return NameAnswer::Given;
}

bool PromptLibraryId() {
  BuilderState& state = Builder();
  const ui::LineEditResult answer = PromptText("Menu library ID: ", state.LibraryId.View());
  if (answer.Escaped || answer.Text.Empty()) return false;
  // Stored at once, so the new ID stays even if the command that asked for it fails later.
  state.LibraryId.Assign(answer.Text.View());
  return true;
}

bool NameNewFile(std::string_view name, ui::DosPathText& fresh) {
  // "MENU.LIB" gives "MENU.$$$". `fresh` may already be filled when the name is then refused, so
  // it counts only on true.
  if (ui::DosWithForcedExtension(name, "$$$", fresh) && !ui::DosHasExtensionOf(name, "$$$") &&
      !ui::DosHasExtensionOf(name, "BAK"))
    return true;
  MessageText message("Invalid name used: ");
  ShowMessage(message.Append(name).View());
  return false;
}

FileNameText UpperName(std::string_view name) {
  FileNameText upper;
  for (char ch : name) {
    // Through uint8_t, so that characters above 127 reach the conversion as 128 to 255 and not as
    // negative values.
    const char cased = static_cast<char>(ui::UpperCp437(static_cast<std::uint8_t>(ch)));
    upper.Append(std::string_view(&cased, 1));
  }
  return upper;
}

MessageText& AppendQuoted(MessageText& text, std::string_view name) {
  return text.Append("\"").Append(name).Append("\"");
}

}  // namespace builder
