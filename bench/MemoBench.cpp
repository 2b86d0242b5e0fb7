// A keystroke in the memo editor: the time of typing a character (and taking it back) in
// the middle of a text of 1 KiB and of a full 64 KiB buffer, which should be alike since a
// key costs its line; and the bytes such a key sends to an xterm-256color terminal, beside
// the cells it changed.
#include <benchmark/benchmark.h>

#include <clocale>
#include <string>

#include "ui/UiState.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/FileTerminal.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace {

constexpr std::size_t FullBuffer = 65521;

// An editor on the standard window with `bytes` of 60-character lines, the cursor in the
// middle of the middle line.
void OpenEditor(ui::MemoEditor& editor, std::size_t bytes) {
  editor.Create(8, 10, 74, 22, FullBuffer);
  ui::MemoText& text = editor.Document().Text();
  std::string line = std::string(60, 'a');
  for (std::size_t i = 0; i < 60; i += 7) line[i] = ' ';
  line += "\r\n";
  while (text.Length() + line.size() <= bytes && text.Length() + line.size() <= text.Capacity()) {
    text.Insert(text.Length(), {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
  }
  editor.Document().Restart();
  editor.Document().PlaceAt(text.Breaks() / 2, 30);
  editor.Options().WordWrap = false;
}

void TypeKey(ui::HeadlessConsole& console, ui::MemoEditor& editor, ui::KeyWord key) {
  console.QueueKeys({key, ui::KeyEsc});
  editor.Edit();
}

void KeystrokeTime(benchmark::State& state) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  ui::MemoEditor editor;
  OpenEditor(editor, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    TypeKey(console, editor, ui::KeyForChar('x'));
    TypeKey(console, editor, ui::KeyBackspace);
  }
  state.counters["text"] = static_cast<double>(editor.Document().Text().Length());
}
BENCHMARK(KeystrokeTime)->Arg(1024)->Arg(FullBuffer);

void KeystrokeBytes(benchmark::State& state) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  ui::HeadlessConsole& console = ui::InstallHeadless();
  ui::MemoEditor editor;
  OpenEditor(editor, FullBuffer);
  ui::terminal::FileTerminal terminal;
  editor.Draw();
  terminal.Present();
  std::size_t bytes = 0;
  std::size_t cells = 0;
  bool typed = false;
  for (auto _ : state) {
    const std::vector<ui::Cell> before = ui::ScreenCells();
    TypeKey(console, editor, typed ? ui::KeyBackspace : ui::KeyForChar('x'));
    typed = !typed;
    const std::vector<ui::Cell>& after = ui::ScreenCells();
    for (std::size_t i = 0; i < after.size(); ++i) cells += before[i] != after[i];
    const std::size_t sent = terminal.BytesWritten();
    terminal.Present();
    bytes += terminal.BytesWritten() - sent;
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.counters["cells"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(KeystrokeBytes);

}  // namespace
