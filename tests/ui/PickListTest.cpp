// The pick list on the headless screen: its look, the moving keys in one and several
// columns, scrolling, choosing and leaving by key and mouse, the staged opening, the
// monochrome colours, creation failures and the screen given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/lists/PickList.h"

namespace {

// Pair n is 0x10 + n on colour screens and 0x40 + n on monochrome ones.
ui::ColorSet NumberedColors() {
  ui::ColorSet colors;
  for (int n = 1; n <= ui::ColorSetPairs; ++n) {
    // Roles count from 1 and the array from 0, so role n is found at Pairs[n - 1].
    colors.Pairs[n - 1] = {static_cast<std::uint8_t>(0x10 + n),
                           static_cast<std::uint8_t>(0x40 + n)};
  }
  return colors;
}

// Gives the colour half of a pair only; the monochrome half of the same role is 0x30 higher.
std::uint8_t ColorOf(ui::ColorRole role) {
  return static_cast<std::uint8_t>(0x10 + static_cast<int>(role));
}

// Columns `left` to `right` of rows `top` to `bottom`, as UTF-8 lines.
std::string Box(int left, int top, int right, int bottom) {
  // RowText gives code page 437 bytes, which are turned into UTF-8 so that the expected boxes can
  // be written with line-drawing characters in the source.
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    text += ui::Cp437ToUtf8(ui::RowText(row, left, right - left + 1)) + "\n";
  }
  return text;
}

// Owns one list together with the names, mark and colours it draws from. EntryText reads them back
// through the context pointer, so a test can change them between creating the list and drawing it.
class PickListTest : public ::testing::Test {
 protected:
  PickListTest() : console_(ui::InstallHeadless()) {}
  // Runs after every test, also after those that have already disposed of the list, so a second
  // dispose has to be harmless. The other members are still alive at this point.
  ~PickListTest() override { ui::DisposePickList(list_); }

  // Entries "one" .. "ten" (and more, numbered) in a framed window at 10,5 - 30,10: four
  // rows of 19 columns inside.
  void Create(int count, int width = 19, ui::BoxRect window = {10, 5, 30, 10}) {
    // Entries past the tenth are named by their number, so entry 11 reads "11". Names are
    // appended, not replaced.
    for (int n = 1; n <= count; ++n) names_.push_back(n <= 10 ? Names[n - 1] : std::to_string(n));
    ui::PickListSetup setup;
    setup.Window = window;
    setup.Colors = &colors_;
    setup.Options = ui::WindowFramed;
    setup.EntryWidth = width;
    setup.EntryCount = count;
    setup.EntryText = EntryText;
    setup.Context = this;
    // A failed ASSERT returns from Create only, and the calling test carries on.
    ASSERT_EQ(ui::CreatePickList(list_, setup), ui::PickStatusOk);
  }

  // The list asks for entries by number from 1, hence the - 1 into the vector. The return value
  // says whether the entry is marked.
  static bool EntryText(int entry, ui::PickText& text, void* context) {
    auto& self = *static_cast<PickListTest*>(context);
    text.Assign(self.names_[static_cast<std::size_t>(entry - 1)]);
    return entry == self.marked_;
  }

  // Runs with the keys and gives the entry the cursor ends on (Enter is added).
  int ChosenAfter(std::initializer_list<ui::KeyWord> keys) {
    // Puts the cursor back on the first entry, so that calls in a row do not depend on where the
    // last one ended.
    ui::SetPickListChoice(list_, 1);
    console_.QueueKeys(keys);
    console_.QueueKey(ui::KeyEnter);
    EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Select);
    EXPECT_EQ(console_.EventsLeft(), 0u);
    return ui::PickListChosen(list_);
  }

  static constexpr const char* Names[] = {"one", "two",   "three", "four", "five",
                                          "six", "seven", "eight", "nine", "ten"};
  ui::HeadlessConsole& console_;
  // The setup gets the address of this set, so it has to live as long as the list.
  ui::ColorSet colors_ = NumberedColors();
  std::vector<std::string> names_;
  // Zero marks nothing, because entries count from 1.
  int marked_ = 0;
  ui::PickList list_;
};

TEST_F(PickListTest, DrawsFrameHeaderEntriesAndTheCursorInTheSetsColours) {
  Create(3);
  // Set after Create and still honoured, because the mark is asked for when the list is drawn.
  marked_ = 2;
  ui::SetPickListHeader(list_, " Drives ");
  ASSERT_TRUE(ui::DrawPickList(list_));
  // The header takes 8 of the 19 columns inside the frame; of the 11 left over, 5 go to its left
  // and 6 to its right.
  EXPECT_EQ(Box(10, 5, 30, 10),
            "╔═════ Drives ══════╗\n"
            "║one                ║\n"
            "║two                ║\n"
            "║three              ║\n"
            "║                   ║\n"
            "╚═══════════════════╝\n");
  EXPECT_EQ(ui::CellAt(10, 5).Attr, ColorOf(ui::ColorRole::ListFrame));
  EXPECT_EQ(ui::CellAt(17, 5).Attr, ColorOf(ui::ColorRole::ListHeader));
  // The cursor's entry is selected across its whole width; the marked one in the mark colour.
  EXPECT_EQ(ui::CellAt(11, 6).Attr, ColorOf(ui::ColorRole::ListSelected));
  EXPECT_EQ(ui::CellAt(29, 6).Attr, ColorOf(ui::ColorRole::ListSelected));
  EXPECT_EQ(ui::CellAt(11, 7).Attr, ColorOf(ui::ColorRole::ListMark));
  EXPECT_EQ(ui::CellAt(11, 8).Attr, ColorOf(ui::ColorRole::ListText));
  // Row 9 has no entry, yet it is painted in the text colour too.
  EXPECT_EQ(ui::CellAt(11, 9).Attr, ColorOf(ui::ColorRole::ListText));
}

TEST_F(PickListTest, MonochromeScreensTakeTheSecondHalfOfEachPair) {
  // The mode is set before anything is drawn, since it decides which half of a pair is used.
  ui::SetVideoMode(7);
  Create(2);
  ASSERT_TRUE(ui::DrawPickList(list_));
  EXPECT_EQ(ui::CellAt(10, 5).Attr, 0x40 + static_cast<int>(ui::ColorRole::ListFrame));
  EXPECT_EQ(ui::CellAt(11, 6).Attr, 0x40 + static_cast<int>(ui::ColorRole::ListSelected));
  EXPECT_EQ(ui::CellAt(11, 7).Attr, 0x40 + static_cast<int>(ui::ColorRole::ListText));
  // Mode 7 on an InColor card shows colour; modes 0 and 2 are black and white.
  const std::uint8_t text = ColorOf(ui::ColorRole::ListText);
  ui::SetInColorCard(true);
  EXPECT_EQ(ui::RoleAttr(colors_, ui::ColorRole::ListText), text);
  ui::SetInColorCard(false);
  for (std::uint8_t mode : {0, 2}) {
    ui::SetVideoMode(mode);
    // 0x30 is the distance between the two halves: 0x10 + n becomes 0x40 + n.
    EXPECT_EQ(ui::RoleAttr(colors_, ui::ColorRole::ListText), text + 0x30) << int(mode);
  }
}

TEST_F(PickListTest, KeysMoveInOneColumn) {
  using namespace ui;
  Create(10);  // four rows in view
  struct Case {
    const char* What;
    std::vector<KeyWord> Keys;
    int Chosen;
  };
  // A page is the four rows in view, so page down goes 1, 5, 9 and then stops at 10, while page up
  // from 10 gives 6. Letters search onwards from the cursor without regard to case: t finds "two",
  // then T finds "three", and o from "ten" wraps round to "one". A key that finds nothing leaves
  // the cursor where it was.
  const Case cases[] = {
      {"enter at once", {}, 1},
      {"down twice", {KeyDown, KeyDown}, 3},
      {"up stops at the first", {KeyUp, KeyUp}, 1},
      {"end", {KeyEnd}, 10},
      {"down stops at the last", {KeyEnd, KeyDown}, 10},
      {"home after end", {KeyEnd, KeyHome}, 1},
      {"page down", {KeyPgDn}, 5},
      {"page down stops at the last", {KeyPgDn, KeyPgDn, KeyPgDn}, 10},
      {"page up", {KeyEnd, KeyPgUp}, 6},
      {"page up stops at the first", {KeyDown, KeyPgUp}, 1},
      {"right and left step one entry", {KeyRight, KeyRight, KeyLeft}, 2},
      {"a letter moves to the next entry starting with it", {KeyForChar('t')}, 2},
      {"again to the one after", {KeyForChar('t'), KeyForChar('T')}, 3},
      {"round to the top", {KeyEnd, KeyForChar('o')}, 1},
      {"a digit no entry starts with", {KeyForChar('1')}, 1},
      {"a letter no entry starts with", {KeyDown, KeyForChar('x')}, 2},
      {"punctuation", {KeyDown, KeyForChar('.')}, 2},
  };
  for (const Case& c : cases) {
    SetPickListChoice(list_, 1);
    // The keys are in a vector, which cannot be passed to ChosenAfter's initializer_list, so the
    // loop goes through the same steps itself.
    for (KeyWord key : c.Keys) console_.QueueKey(key);
    console_.QueueKey(KeyEnter);
    EXPECT_EQ(RunPickList(list_), PickCommand::Select) << c.What;
    EXPECT_EQ(PickListChosen(list_), c.Chosen) << c.What;
    EXPECT_EQ(std::string(PickListChosenText(list_).View()), names_[c.Chosen - 1]) << c.What;
  }
}

TEST_F(PickListTest, EntriesFillRowsWhenSeveralColumnsFit) {
  using namespace ui;
  // 19 columns hold three entries of six, with one column left over that stays blank at the right.
  Create(8, 6);  // three columns of six: 1 2 3 / 4 5 6 / 7 8
  ASSERT_TRUE(DrawPickList(list_));
  EXPECT_EQ(RowText(6, 11, 19), "one   two   three  ");
  EXPECT_EQ(RowText(8, 11, 19), "seven eight        ");
  // With three entries to a row, down adds 3, so 1 goes to 4.
  EXPECT_EQ(ChosenAfter({KeyDown}), 4);
  // Right steps through the entries in order and runs on into the next row: 1, 2, 3, 4.
  EXPECT_EQ(ChosenAfter({KeyRight, KeyRight, KeyRight}), 4);
  // From 1 to 4 to 7; the third down finds no further row and stays.
  EXPECT_EQ(ChosenAfter({KeyDown, KeyDown, KeyDown}), 7);
  // A row down into the short last row lands on its last entry; from there it stays.
  EXPECT_EQ(ChosenAfter({KeyRight, KeyRight, KeyDown, KeyDown}), 8);
  // End is entry 8, and a row up takes 3 off.
  EXPECT_EQ(ChosenAfter({KeyEnd, KeyUp}), 5);
}

TEST_F(PickListTest, TheViewFollowsTheCursorWithArrowsOnTheFrame) {
  using namespace ui;
  Create(10);
  ASSERT_TRUE(DrawPickList(list_));
  // 0xBA is the plain double line of the frame: the first entry is in view, so there is no arrow
  // at the top.
  EXPECT_EQ(CellAt(30, 6).Char, 0xBA);
  EXPECT_EQ(CellAt(30, 9).Char, 0x19);  // more below
  // End moves the view to entries 7 to 10. Esc leaves the run but not the window, so its cells can
  // still be read.
  console_.QueueKeys({KeyEnd, KeyEsc});
  EXPECT_EQ(RunPickList(list_), PickCommand::Quit);
  EXPECT_EQ(RowText(6, 11, 5), "seven");
  EXPECT_EQ(RowText(9, 11, 5), "ten  ");
  EXPECT_EQ(CellAt(30, 6).Char, 0x18);  // more above
  EXPECT_EQ(CellAt(30, 9).Char, 0xBA);
  EXPECT_EQ(CellAt(11, 9).Attr, ColorOf(ColorRole::ListSelected));
}

TEST_F(PickListTest, EscLeavesWithoutAChoiceAndEraseGivesTheScreenBack) {
  screentest::PaintBackground();
  // Taken before the list exists, as this is the picture that erasing has to bring back.
  const std::vector<ui::Cell> before = ui::ScreenCells();
  const ui::CursorState cursor = ui::GetCursor();
  Create(5);
  // The list has not been drawn yet; running it does that.
  console_.QueueKeys({ui::KeyDown, ui::KeyEsc});
  EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Quit);
  EXPECT_EQ(ui::PickListCommand(list_), ui::PickCommand::Quit);
  // Down had moved the cursor to entry 2, but leaving by Esc reports 0, which is no entry's
  // number.
  EXPECT_EQ(ui::PickListChosen(list_), 0);
  EXPECT_TRUE(ui::PickListChosenText(list_).Empty());
  EXPECT_EQ(ui::GetCursor(), cursor);
  // The run gives back the cursor, while the window itself stays until ErasePickList.
  EXPECT_NE(ui::ScreenCells(), before);
  ui::ErasePickList(list_);
  EXPECT_EQ(ui::ScreenCells(), before);
  // Dispose after erase changes nothing more.
  ui::DisposePickList(list_);
  EXPECT_EQ(ui::ScreenCells(), before);
}

TEST_F(PickListTest, AnEmptyListCanOnlyBeLeft) {
  Create(0);
  // Down and Enter do nothing without entries. If Enter ended the run, the command would not be
  // Quit.
  console_.QueueKeys({ui::KeyDown, ui::KeyEnter, ui::KeyEsc});
  EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Quit);
  EXPECT_EQ(ui::PickListChosen(list_), 0);
}

TEST_F(PickListTest, StagedOpeningAndClosingPauseBetweenStages) {
  screentest::PaintBackground();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  Create(3);
  ui::SetPickListStages(list_, 20);
  ASSERT_TRUE(ui::DrawPickList(list_));
  // Remembered so that the pauses of closing can be told from those of opening.
  const std::size_t opening = console_.Pauses().size();
  EXPECT_GT(opening, 1u);
  for (unsigned pause : console_.Pauses()) EXPECT_EQ(pause, 20u);
  ui::ErasePickList(list_);
  EXPECT_GT(console_.Pauses().size(), opening);
  EXPECT_EQ(ui::ScreenCells(), before);
}

TEST_F(PickListTest, TheMouseChoosesScrollsAndLeaves) {
  // Puts a console with a mouse in place of the fixture's one, so the clicks are queued on this
  // one and not on console_.
  ui::HeadlessConsole& console = ui::InstallHeadless(true);
  // Events start switched off even when a mouse is installed.
  ui::EnableMouseEvents(true);
  Create(10);
  // Entries start on row 6 below the frame, so row 8 is the third. One click both moves to it and
  // chooses it.
  console.QueueClick(15, 8, ui::ButtonLeft);  // "three"
  EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Select);
  EXPECT_EQ(ui::PickListChosen(list_), 3);
  // Two clicks on the bottom line scroll two rows; the cursor is kept in view.
  ui::SetPickListChoice(list_, 1);
  // Row 10 is the lower frame line. The view goes from entries 1-4 to 2-5 and then 3-6, so the
  // click on row 6 chooses entry 3.
  console.QueueClick(20, 10, ui::ButtonLeft);
  console.QueueClick(20, 10, ui::ButtonLeft);
  console.QueueClick(15, 6, ui::ButtonLeft);  // first row in view
  EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Select);
  EXPECT_EQ(ui::PickListChosen(list_), 3);
  // Row 20 is below the window. The run goes on to the right click, which leaves as Esc does.
  console.QueueClick(15, 20, ui::ButtonLeft);  // outside: nothing
  console.QueueClick(15, 8, ui::ButtonRight);
  EXPECT_EQ(ui::RunPickList(list_), ui::PickCommand::Quit);
}

TEST_F(PickListTest, CreationFailsWithAStatusNumber) {
  ui::PickListSetup setup;
  setup.Options = ui::WindowFramed;
  setup.EntryWidth = 5;
  setup.EntryCount = 3;
  setup.EntryText = EntryText;
  setup.Context = this;
  struct Case {
    const char* What;
    ui::BoxRect Window;
    int Width;
    int Status;
  };
  // The window must lie within columns 1 to 80 and rows 1 to 25. A frame takes two columns, so a
  // window from column 1 to 2 has none left for entries.
  const Case cases[] = {
      {"fits", {1, 1, 80, 25}, 5, ui::PickStatusOk},
      {"left edge 0", {0, 1, 10, 5}, 5, ui::PickStatusBadWindow},
      {"past the right edge", {70, 1, 81, 5}, 5, ui::PickStatusBadWindow},
      {"past the bottom", {1, 20, 10, 26}, 5, ui::PickStatusBadWindow},
      {"no room inside the frame", {1, 1, 2, 5}, 5, ui::PickStatusBadWindow},
      {"right of left", {10, 1, 5, 5}, 5, ui::PickStatusBadWindow},
      {"entry width 0", {1, 1, 10, 5}, 0, ui::PickStatusBadWindow},
  };
  for (const Case& c : cases) {
    setup.Window = c.Window;
    setup.EntryWidth = c.Width;
    EXPECT_EQ(ui::CreatePickList(list_, setup), c.Status) << c.What;
  }
  setup.Window = {1, 1, 10, 5};
  setup.EntryWidth = 5;
  // A missing text callback is reported with the same status as a bad window, although this window
  // fits.
  setup.EntryText = nullptr;
  EXPECT_EQ(ui::CreatePickList(list_, setup), ui::PickStatusBadWindow);
  setup.EntryText = EntryText;
  setup.Options = ui::WindowFramed | ui::WindowShadow;
  // Creation needs memory more than once, and a failure at either of these points must give the
  // same status.
  for (std::size_t n = 1; n <= 2; ++n) {
    ui::FailAllocationAfter(n);
    EXPECT_EQ(ui::CreatePickList(list_, setup), ui::PickStatusNoMemory) << n;
  }
  // Zero cancels the planned failure, so that the next creation can succeed.
  ui::FailAllocationAfter(0);
  // Measured after the failed attempts, so the comparison below covers just the list that was
  // created.
  const std::size_t inUse = ui::HeapInUse();
  ASSERT_EQ(ui::CreatePickList(list_, setup), ui::PickStatusOk);
  EXPECT_GT(ui::HeapInUse(), inUse);
  ui::DisposePickList(list_);
  EXPECT_EQ(ui::HeapInUse(), inUse);
}

TEST_F(PickListTest, TheDefaultColourSetServesACallerThatNamesNone) {
  ui::ColorSet colors = NumberedColors();
  // setup.Colors is never set below, so this frame colour can reach the screen only through the
  // default set.
  colors.Pairs[static_cast<int>(ui::ColorRole::ListFrame) - 1].Color = 0x5E;
  ui::SetDefaultColorSet(colors);
  ui::PickListSetup setup;
  setup.Window = {1, 1, 10, 5};
  setup.Options = ui::WindowFramed;
  setup.EntryWidth = 5;
  setup.EntryCount = 1;
  setup.EntryText = EntryText;
  setup.Context = this;
  // Filled by hand, because Create, which normally does it, would name a colour set.
  names_ = {"x"};
  ASSERT_EQ(ui::CreatePickList(list_, setup), ui::PickStatusOk);
  ASSERT_TRUE(ui::DrawPickList(list_));
  EXPECT_EQ(ui::CellAt(1, 1).Attr, 0x5E);
}

}  // namespace
