// OMENU.EXE, the menu runtime on DOS, as the launcher OMENUBAT.BAT starts it: D\OMENU
// D\MENU.CFG. It reads the menu source file, shows the menu with the engine and runs the
// selection loop as omenu does; a choice leaves the item's command lines in OMENUDOS.BAT
// beside MENU.CFG and ends with 0, Esc at the top ends with 16, and any failure puts the
// screen back, shows one line and ends with 17, so that the launcher stops.
//
// OMENUDUMP=NAME in the environment (a diagnostic for the tests and measurements) writes the
// video memory to NAME.SCR each time the menu waits for a key, and, at the first wait, the
// memory left after reading and the clock ticks it took to NAME.MEM.
#include <cstdint>
#include <string>
#include <vector>

#include "dos/DosConsole.h"
#include "dos/DosFiles.h"
#include "dos/DosMemory.h"
#include "dos/DosProcess.h"
#include "dos/DosVideo.h"
#include "dos/RealMode.h"
#include "menu/MenuModel.h"
#include "menu/RunMenu.h"
#include "menu/source/DosBatchText.h"
#include "menu/source/ItemQuestions.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/QuestionLines.h"
#include "ui/console/Console.h"
#include "ui/input/Mouse.h"

extern "C" void (*__init_array_start[])();
extern "C" void (*__init_array_end[])();

namespace dos {
namespace {

constexpr int ExitChosen = 0;
constexpr int ExitLeft = 16;
constexpr int ExitFailed = 17;

struct Run {
  std::string File = "MENU.CFG";
  bool ScreenTaken = false;
  std::string Dump;
  bool MemoryWritten = false;
  std::uint32_t StartTicks = 0;
};

Run run;

std::uint32_t Ticks() {
  return PeekLong(0x40, 0x6C);
}

// In pieces, so that the line needs no memory: it may tell that there is none left.
int Fail(std::string_view line, std::string_view more = {}, std::string_view end = {}) {
  if (run.ScreenTaken) {
    GiveScreenBack();
    run.ScreenTaken = false;
  }
  for (std::string_view piece : {std::string_view("OMENU: "), line, more, end}) {
    WriteToStandardOutput(piece);
  }
  WriteToStandardOutput("\r\n");
  return ExitFailed;
}

void EndForLackOfMemory(const char* what) {
  Fail(run.File, ": ", what);
  asm volatile("movw $0x4C11, %%ax\n\tint $0x21" : : : "eax");
  __builtin_unreachable();
}

std::string FolderOf(const std::string& path) {
  const std::size_t end = path.find_last_of("\\:/");
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

void WriteSettledScreen() {
  std::string cells(ui::StandardWidth * ui::StandardHeight * 2, '\0');
  CopyVideoMemory(reinterpret_cast<std::uint8_t*>(cells.data()));
  WriteWholeFile(run.Dump + ".SCR", cells);
  if (run.MemoryWritten) return;
  run.MemoryWritten = true;
  std::string memory = "free " + std::to_string(FreeHeapBytes()) + "\r\nlargest " +
                       std::to_string(LargestFreeHeapBlock()) + "\r\nticks " +
                       std::to_string(Ticks() - run.StartTicks) + "\r\n";
  WriteWholeFile(run.Dump + ".MEM", memory);
}

// Complete on the disk as OMENUDOS.$$$ before it takes the name OMENUDOS.BAT.
int WriteBatch(const menu::CommandLines& lines, const std::vector<std::string>& setLines) {
  const std::string folder = FolderOf(run.File);
  const std::string batch = folder + "OMENUDOS.BAT";
  const std::string fresh = folder + "OMENUDOS.$$$";
  ui::DosError error = WriteWholeFile(fresh, menu::DosBatchText(lines, setLines));
  if (error == ui::DosError::None) {
    error = DeleteFile(batch);
    if (error == ui::DosError::FileNotFound) error = ui::DosError::None;
  }
  if (error == ui::DosError::None) {
    error = RenameFile(fresh, batch);
    if (error != ui::DosError::None) DeleteFile(fresh);
  }
  if (error != ui::DosError::None) return Fail(batch, ": ", ui::DosErrorText(error));
  return ExitChosen;
}

int RunOmenu() {
  run.StartTicks = Ticks();
  SetFatalEnding(EndForLackOfMemory);
  std::string argument = FirstArgument();
  if (!argument.empty()) run.File = argument;
  run.Dump = EnvironmentValue("OMENUDUMP");

  menu::MenuSource source;
  {
    std::string bytes;
    const ui::DosError error = ReadWholeFile(run.File, bytes);
    if (error == ui::DosError::InsufficientMemory) return Fail(run.File, ": too large for memory");
    if (error != ui::DosError::None) return Fail(run.File, ": ", ui::DosErrorText(error));
    std::string problem;
    if (!menu::ReadMenuSource(bytes, run.File, source, problem)) return Fail(problem);
  }

  if (!TakeScreen()) return Fail(run.File, ": not enough memory for the menu");
  run.ScreenTaken = true;
  ui::ResetMouse(ui::TheConsole().MouseInstalled());
  if (!run.Dump.empty()) SetSettledHook(WriteSettledScreen);

  // The item's questions are asked on the menu's screen; Esc or No goes back to the menu.
  menu::CommandLines lines;
  std::vector<std::string> setLines;
  const menu::MenuOutcome outcome =
      menu::RunMenu(*source.Menu,
                    [&](menu::ItemKey key) {
                      lines = source.Commands.Find(key).value_or(menu::CommandLines());
                      std::vector<menu::Answer> answers;
                      if (menu::AskItemQuestions(lines, *source.Menu, {.DosLines = true},
                                                 answers) != menu::Asked::Answered) {
                        return menu::AfterChoice::Menu;
                      }
                      setLines = menu::DosSetLinesOf(answers);
                      return menu::AfterChoice::End;
                    },
                    {.ChoiceHelp = std::span(&menu::LauncherChoiceLine, 1)});
  if (outcome.OutOfMemory) return Fail(run.File, ": not enough memory for the menu");
  GiveScreenBack();
  run.ScreenTaken = false;
  // As omenu --dos: the launcher skips the batch file on 16, so an item's #leave ends its loop.
  if (!outcome.Chosen || menu::LeavesMenu(lines)) return ExitLeft;
  return WriteBatch(lines, setLines);
}

}  // namespace
}  // namespace dos

extern "C" int DosRunProgram(std::uint32_t programSegment) {
  dos::SetProgramSegment(static_cast<std::uint16_t>(programSegment));
  dos::OpenHeap();
  for (auto* constructor = __init_array_start; constructor != __init_array_end; ++constructor) {
    (*constructor)();
  }
  return dos::RunOmenu();
}
