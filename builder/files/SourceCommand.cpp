// A source file is all or nothing: a menu whose styles the file cannot number, a command file
// that is there but cannot be read, or a write that fails, leaves the old file as it was and
// no temporary file behind.
#include "builder/files/SourceCommand.h"

#include "builder/files/FileNames.h"
#include "builder/files/ReplaceFile.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/PromptRow.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"

namespace builder {

void GenerateSource() {
  BuilderState& state = Builder();
  if (!state.CurrentMenu) return;
  ui::DosPathText source;
  if (PromptFileName("Source file to write: ", OfferFileName(StandardSourceName), "CFG", source) !=
      NameAnswer::Given)
    return;
  state.LastFileName = UpperName(source.View());
  ui::DosPathText temporary;
  if (!NameNewFile(source.View(), temporary)) return;
  const menu::Submenu* top = state.CurrentMenu->Root.get();
  if (top == nullptr) return;

  const menu::SourceStyles styles = menu::CollectSourceStyles(*top);
  if (styles.FrameCount > menu::MaxSourceFrames) {
    ShowMessage("More than 10 frame styles: no source file written.");
    return;
  }
  if (styles.ColorCount > menu::MaxSourceColors) {
    ShowMessage("More than 40 colour sets: no source file written.");
    return;
  }
  menu::CommandFiles commands;
  switch (menu::WriteMenuSource(*top, styles, commands, temporary.View())) {
    case menu::SourceResult::CreateFailed: {
      MessageText message("Unable to create output file ");
      ShowMessage(message.Append(temporary.View()).Append(".").View());
      return;
    }
    case menu::SourceResult::WriteFailed: {
      ui::DosDeleteFile(temporary.View());
      MessageText message("Unable to write output file ");
      ShowMessage(message.Append(temporary.View()).Append(".").View());
      return;
    }
    case menu::SourceResult::Written:
      break;
  }
  if (commands.Failure() != ui::DosError::None) {
    ui::DosDeleteFile(temporary.View());
    MessageText message("Unable to read command file ");
    ShowMessage(message.Append(commands.FailedFile()).Append(".").View());
    return;
  }
  if (ReplaceFile(source.View())) ShowMessage("Menu source code generated.");
}

}  // namespace builder
