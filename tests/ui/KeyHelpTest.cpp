// The key help window: its size and place from its lines, the F1 line it adds, the colours
// of the set, lines beyond the screen scrolled to, and the screen and cursor put back by any
// other key or button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/KeyHelpRepeats.h"
#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/KeyHelp.h"
#include "ui/widgets/LineEditor.h"
#include "ui/widgets/lists/PickList.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace {

constexpr ui::KeyHelpLine Lines[] = {
    {"Left Right", "move", {{{ui::KeyLeft}, {ui::KeyRight}}}},
    {"^K B", "mark the block's start", {{{ui::KeyWord{0x0B}, 'B'}}}},
};

std::string Row(int row, int column, int count) {
  return ui::Cp437ToUtf8(ui::RowText(row, column, count));
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A line of the window: the frame round 36 columns.
std::string Inside(const std::string& text) {
  return "║" + text + std::string(36 - text.size(), ' ') + "║";
}

class KeyHelpTest : public ::testing::Test {
 protected:
  KeyHelpTest() : console_(ui::InstallHeadless(true)) { screentest::PaintBackground(); }
  ui::HeadlessConsole& console_;
};

TEST_F(KeyHelpTest, DrawsTheLinesAndTheF1LineInTheMiddleInTheSetsColours) {
  ui::ColorSet colors;
  colors.Pairs[2] = {0x1F, 0x07};   // list frame
  colors.Pairs[0] = {0x4E, 0x70};   // list header
  colors.Pairs[1] = {0x1E, 0x0F};   // list mark: the keys
  colors.Pairs[11] = {0x17, 0x07};  // list text
  EXPECT_THROW(ui::ShowKeyHelp(" Keys ", {Lines}, &colors), ui::ScriptEnded);
  // Keys 10 wide, texts 22: 36 columns inside, 3 lines, in the middle of 80 x 25.
  EXPECT_EQ(Row(11, 22, 38), "╔" + Repeat("═", 15) + " Keys " + Repeat("═", 15) + "╗")
      << ui::ScreenText();
  EXPECT_EQ(Row(12, 22, 38), Inside(" Left Right  move"));
  EXPECT_EQ(Row(13, 22, 38), Inside(" ^K B        mark the block's start"));
  EXPECT_EQ(Row(14, 22, 38), Inside(" F1          this list of keys"));
  EXPECT_EQ(Row(15, 22, 38), "╚" + Repeat("═", 10) + " any key closes " + Repeat("═", 10) + "╝");
  EXPECT_EQ(ui::CellAt(22, 11).Attr, 0x1F);
  EXPECT_EQ(ui::CellAt(39, 11).Attr, 0x4E);
  EXPECT_EQ(ui::CellAt(24, 12).Attr, 0x1E);
  EXPECT_EQ(ui::CellAt(36, 12).Attr, 0x17);
  EXPECT_EQ(ui::CellAt(50, 12).Attr, 0x17) << "the rest of the line blank in the text colour";
  EXPECT_TRUE(ui::GetCursor().Hidden);
}

// On a console that repaints on Ctrl-L (a terminal's) every window says so, before F1, also
// at the end of a list longer than the screen.
TEST_F(KeyHelpTest, ARepaintingConsoleAddsTheCtrlLLine) {
  struct Repainting : ui::HeadlessConsole {
    bool RepaintsOnCtrlL() override { return true; }
  };
  auto repainting = std::make_unique<Repainting>();
  ui::HeadlessConsole& console = *repainting;
  ui::SwitchConsole(std::move(repainting));
  EXPECT_THROW(ui::ShowKeyHelp(" Keys ", {Lines}), ui::ScriptEnded);
  EXPECT_EQ(Row(13, 21, 39), "║ ^L          redraw the whole screen ║") << ui::ScreenText();
  EXPECT_EQ(Row(14, 21, 39), "║ F1          this list of keys       ║");

  screentest::PaintBackground();
  std::vector<ui::KeyHelpLine> many(30, Lines[0]);
  console.QueueKey(ui::KeyPgDn);
  EXPECT_THROW(ui::ShowKeyHelp("", {many}), ui::ScriptEnded);
  // As wide as the line that says how to scroll.
  EXPECT_EQ(Row(22, 15, 15), "║ Left Right  m") << ui::ScreenText();
  EXPECT_EQ(Row(23, 15, 15), "║ ^L          r");
  EXPECT_EQ(Row(24, 15, 15), "║ F1          t");
  EXPECT_EQ(Row(25, 15, 1), "╚");
}

TEST_F(KeyHelpTest, AnyKeyOrButtonPutsTheScreenAndTheCursorBack) {
  ui::MoveCursor(5, 5);
  ui::ShowCursor();
  const ui::CursorState cursor = ui::GetCursor();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  console_.QueueKey(ui::KeyForChar('q'));
  ui::ShowKeyHelp(" Keys ", {Lines});
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(ui::ScreenCells() == before);
  EXPECT_EQ(ui::GetCursor(), cursor);

  ui::EnableMouseEvents(true);
  console_.QueueClick(1, 1, ui::ButtonRight);
  ui::ShowKeyHelp(" Keys ", {Lines});
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(ui::ScreenCells() == before);
}

// 31 lines on 23 rows: the first page with an arrow where more lie below; Up, Down, PgUp and
// PgDn move over them, stopping at either end; another key closes the window.
TEST_F(KeyHelpTest, LinesBeyondTheScreenAreScrolledToAndLongTextsCut) {
  std::vector<std::string> texts;
  for (int i = 0; i < 30; ++i) texts.push_back("line " + std::to_string(i));
  texts[0] += std::string(100, 'w');
  std::vector<ui::KeyHelpLine> many;
  for (const std::string& text : texts) many.push_back({"K", text, {{{ui::KeyF(2)}}}});
  const auto shows = [&](std::initializer_list<ui::KeyWord> keys) {
    console_.QueueKeys(keys);
    EXPECT_THROW(ui::ShowKeyHelp("", {many}), ui::ScriptEnded);
    return std::pair(Row(2, 1, 12), Row(24, 1, 12));
  };
  EXPECT_EQ(shows({}), std::pair(std::string("║ K   line 0"), std::string("║ K   line 2")))
      << ui::ScreenText();
  EXPECT_EQ(Row(2, 78, 3), "w ║") << "cut before the blank inside the frame";
  EXPECT_EQ(Row(24, 80, 1), "↓");
  EXPECT_EQ(Row(25, 17, 48), " Up Down PgUp PgDn scroll, any other key closes ");
  EXPECT_EQ(shows({ui::KeyDown}),
            std::pair(std::string("║ K   line 1"), std::string("║ K   line 2")));
  EXPECT_EQ(Row(2, 80, 1), "↑");
  EXPECT_EQ(shows({ui::KeyPgDn, ui::KeyPgDn, ui::KeyDown}),
            std::pair(std::string("║ K   line 8"), std::string("║ F1  this l")))
      << "the last page ends with F1";
  EXPECT_EQ(Row(24, 80, 1), "║");
  EXPECT_EQ(shows({ui::KeyPgDn, ui::KeyUp, ui::KeyPgUp, ui::KeyPgUp, ui::KeyUp}).first,
            "║ K   line 0");
  EXPECT_EQ(Row(2, 80, 1), "║");

  screentest::PaintBackground();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  console_.QueueKeys({ui::KeyPgDn, ui::KeyForChar('q')});
  ui::ShowKeyHelp("", {many});
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(ui::ScreenCells() == before);
}

TEST(KeyHelpLineTest, CoversKeysByTheirCodeAndTheLetterAfter) {
  EXPECT_TRUE(Lines[0].CoversKey(ui::KeyRight));
  EXPECT_FALSE(Lines[0].CoversKey(ui::KeyUp));
  EXPECT_TRUE(Lines[1].CoversKey(ui::CtrlKey('K'), 'B')) << "a Ctrl key by its character";
  EXPECT_FALSE(Lines[1].CoversKey(ui::CtrlKey('K')));
  EXPECT_TRUE(ui::KeyHelpCovers({Lines, std::span(&ui::HelpKeyLine, 1)}, ui::KeyF(1)));
}

// Each widget's F1 window stands for every key of its table, and shows it whole.
TEST(WidgetKeyHelpTest, EveryBindingOfEachWidgetStandsOnALineThatFits) {
  struct Widget {
    const char* Name;
    std::span<const ui::KeyBinding> Keys;
    std::span<const ui::KeyHelpLine> Lines;
  };
  const Widget widgets[] = {
      {"line editor", ui::LineEditorKeys(), ui::LineEditorKeyHelp()},
      {"memo editor", ui::MemoEditorKeys(), ui::MemoEditorKeyHelp()},
      {"pick list", ui::PickListKeys(), ui::PickListKeyHelp()},
  };
  for (const Widget& w : widgets) {
    for (const ui::KeyBinding& binding : w.Keys) {
      EXPECT_TRUE(
          ui::KeyHelpCovers({w.Lines, std::span(&ui::HelpKeyLine, 1)}, binding.Key, binding.Then))
          << w.Name << ": " << std::hex << binding.Key << " " << binding.Then;
    }
    std::size_t keys = 2;
    std::size_t texts = 0;
    for (const ui::KeyHelpLine& line : w.Lines) {
      keys = std::max(keys, line.Keys.size());
      texts = std::max(texts, line.Text.size());
    }
    EXPECT_LE(keys + texts, ui::KeyHelpRoom) << w.Name;
  }
}

// Put beside a caller's lines, a widget's line loses the keys the caller describes: a word of
// its keys, a group between double blanks, or the whole line; a line whose keys do not part
// word for word stays whole while it keeps a key of its own.
TEST(KeyHelpMergeTest, AWidgetLineLeavesOutTheKeysTheCallerDescribes) {
  constexpr ui::KeyHelpLine widget[] = {
      {"Left Right", "move", {{{ui::KeyLeft}, {ui::KeyRight}}}},
      {"^K B  ^K K", "mark", {{{ui::CtrlKey('K'), 'B'}, {ui::CtrlKey('K'), 'K'}}}},
      {"Esc", "leave", {{{ui::KeyEsc}}}},
      {"mouse", "left: here; right: leave", {{{ui::MouseLeft}, {ui::MouseRight}}}},
      {"a letter", "the next entry"},
  };
  struct Case {
    ui::KeyHelpLine Caller;
    std::vector<std::string_view> Keys;  // of the widget's lines as shown
    bool Repeats;
  };
  const Case cases[] = {
      {{"Esc", "", {{{ui::KeyEsc}}}}, {"Left Right", "^K B  ^K K", "mouse", "a letter"}, false},
      {{"Right", "", {{{ui::KeyRight}}}},
       {"Left", "^K B  ^K K", "Esc", "mouse", "a letter"},
       false},
      {{"^K K", "", {{{ui::CtrlKey('K'), 'K'}}}},
       {"Left Right", "^K B", "Esc", "mouse", "a letter"},
       false},
      {{"right button", "", {{{ui::MouseRight}}}},
       {"Left Right", "^K B  ^K K", "Esc", "mouse", "a letter"},
       true},
      {{"both", "", {{{ui::MouseRight}, {ui::MouseLeft}, {ui::KeyLeft}, {ui::KeyRight}}}},
       {"^K B  ^K K", "Esc", "a letter"},
       false},
  };
  for (const Case& c : cases) {
    const ui::KeyHelpMerge merged(std::span(&c.Caller, 1), widget);
    ASSERT_FALSE(merged.Lines.empty());
    EXPECT_EQ(merged.Lines[0].Keys, c.Caller.Keys) << "the caller's line first";
    std::vector<std::string_view> keys;
    for (std::size_t at = 1; at < merged.Lines.size(); ++at) keys.push_back(merged.Lines[at].Keys);
    EXPECT_EQ(keys, c.Keys) << c.Caller.Keys;
    EXPECT_EQ(!keyhelptest::KeysOnTwoLines(merged.Lines).empty(), c.Repeats) << c.Caller.Keys;
  }
  const ui::KeyHelpMerge shorter(std::span(&cases[1].Caller, 1), widget);
  EXPECT_TRUE(shorter.Lines[1].CoversKey(ui::KeyLeft));
  EXPECT_FALSE(shorter.Lines[1].CoversKey(ui::KeyRight));
  EXPECT_EQ(shorter.Lines[1].Text, "move");
}

constexpr ui::KeyHelpLine CallerLines[] = {{"F9", "the caller's own key"}};

// F1 in the line editor: the caller's title and lines first, then the editor's; the window
// goes and editing goes on with the text as it was.
TEST_F(KeyHelpTest, TheLineEditorShowsItsKeysAndTheCallersAndEditsOn) {
  ui::LineField field;
  field.Row = 25;
  field.Prompt = "Name: ";
  field.Help = {" Keys: the name ", CallerLines};
  console_.QueueText("ab");
  console_.QueueKey(ui::KeyF(1));
  EXPECT_THROW(ui::EditLine(field, ""), ui::ScriptEnded);
  const std::string screen = ui::ScreenText();
  EXPECT_NE(screen.find("═ Keys: the name ═"), std::string::npos) << screen;
  const std::size_t caller = screen.find("F9             the caller's own key");
  const std::size_t editor = screen.find("^Y             clear the field");
  EXPECT_NE(caller, std::string::npos);
  EXPECT_NE(editor, std::string::npos);
  EXPECT_LT(caller, editor) << "the caller's lines come first";

  console_.QueueText("ab");
  console_.QueueKey(ui::KeyF(1));
  console_.QueueKey(ui::KeyEsc);  // closes the window only
  console_.QueueText("c");
  console_.QueueKey(ui::KeyEnter);
  const ui::LineEditResult result = ui::EditLine(field, "");
  EXPECT_FALSE(result.Escaped);
  EXPECT_EQ(result.Text.View(), "abc");
}

// The pick list and the memo editor do the same with their own keys.
TEST_F(KeyHelpTest, ThePickListAndTheMemoEditorShowTheirKeys) {
  ui::PickListSetup setup;
  setup.Window = {10, 5, 30, 10};
  setup.EntryWidth = 5;
  setup.EntryCount = 3;
  setup.EntryText = [](int entry, ui::PickText& text, void*) {
    text.Assign(std::string(1, static_cast<char>('A' + entry)));
    return false;
  };
  setup.Help = {{}, CallerLines};
  ui::PickList list;
  ASSERT_EQ(ui::CreatePickList(list, setup), ui::PickStatusOk);
  console_.QueueKey(ui::KeyF(1));
  EXPECT_THROW(ui::RunPickList(list), ui::ScriptEnded);
  EXPECT_NE(ui::ScreenText().find(" Keys: the list "), std::string::npos) << ui::ScreenText();
  EXPECT_NE(ui::ScreenText().find("the caller's own key"), std::string::npos);
  console_.QueueKeys({ui::KeyF(1), ui::KeyEsc, ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(ui::RunPickList(list), ui::PickCommand::Select) << "Esc closed the window only";
  ui::DisposePickList(list);

  ui::MemoEditor editor;
  ASSERT_TRUE(editor.Create(1, 2, 80, 24, 1000));
  console_.QueueKey(ui::KeyF(1));
  EXPECT_THROW(editor.Edit(), ui::ScriptEnded);
  EXPECT_NE(ui::ScreenText().find(" Keys: the editor "), std::string::npos) << ui::ScreenText();
  EXPECT_NE(ui::ScreenText().find("mark the block's start and end"), std::string::npos);
  editor.Dispose();
}

}  // namespace
