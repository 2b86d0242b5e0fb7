// Whatever the builder's commands make, the menu source file generated from it is one the
// reader takes: random command sequences, each command given random keys and then Escs enough
// to end any question, loop or message it waits at.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "builder/app/Dispatch.h"
#include "builder/shell/CommandStates.h"
#include "menu/MenuTree.h"
#include "menu/SubmenuGeometry.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "tests/builder/FilesFixture.h"
#include "tests/builder/SubmenuFixture.h"

namespace buildertest {
namespace {

// The commands that shape a menu, with how often they are drawn.
struct Drawn {
  C Code;
  int Weight;
};
constexpr Drawn DrawnCommands[] = {
    {C::AddItem, 30},
    {C::EditItem, 4},
    {C::Key, 2},
    {C::MoveItem, 5},
    {C::Order, 3},
    {C::ItemHelp, 1},
    {C::SelectChar, 2},
    {C::RemoveItem, 3},
    {C::AddSubmenu, 6},
    {C::DragSubmenu, 4},
    {C::MoveSubmenu, 3},
    {C::SubmenuFrameStyle1, 1},
    {C::SubmenuFrameStyle3, 2},
    {C::SubmenuFrameStyle5, 1},
    {C::SubmenuHelpRow, 1},
    {C::SubmenuHorizontal, 3},
    {C::SubmenuVertical, 3},
    {C::SubmenuExplode, 1},
    {C::SubmenuShadow, 3},
    {C::Title, 1},
    {C::Resize, 4},
    {C::Kill, 1},
    {C::DefaultFrameStyle2, 1},
    {C::DefaultFrameStyle3, 1},
    {C::DefaultHelpRow, 1},
    {C::DefaultHorizontal, 2},
    {C::DefaultVertical, 2},
    {C::DefaultExplode, 1},
    {C::DefaultShadow, 3},
    {C::Keys, 1},
    {C::Choose, 4},
    {C::New, 1},
};

class BuiltMenusReadBack : public FilesTest {
 protected:
  explicit BuiltMenusReadBack(unsigned seed) : random_(seed) {}
  BuiltMenusReadBack() : BuiltMenusReadBack(0) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  C DrawCommand() {
    int total = 0;
    for (const Drawn& d : DrawnCommands) total += d.Weight;
    int pick = Below(total);
    for (const Drawn& d : DrawnCommands) {
      if ((pick -= d.Weight) < 0) return d.Code;
    }
    return C::AddItem;
  }

  // A name or text: mostly short, now and then long enough to reach an edge.
  void QueueText() {
    static constexpr std::string_view Alphabet =
        "abcdefghij KLMNOP\"';,=!0123456789\x82\x1a\r\n\t\x01\x7f\xff";
    const int length = Below(4) == 0 ? Below(70) : Below(12);
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += Alphabet[static_cast<std::size_t>(Below(static_cast<int>(Alphabet.size())))];
    }
    console_.QueueText(text);
  }

  // Keys for whatever the command asks: texts, numbers, cursor steps, answers.
  void QueueKeys(C code) {
    static constexpr ui::KeyWord Steps[] = {ui::KeyUp,   ui::KeyDown, ui::KeyLeft, ui::KeyRight,
                                            ui::KeyHome, ui::KeyEnd,  ui::KeyPgUp, ui::KeyPgDn};
    switch (code) {
      case C::AddItem:
      case C::EditItem:
      case C::ItemHelp:
      case C::Title:
        if (code == C::EditItem) console_.QueueKey(ui::CtrlKey('Y'));
        QueueText();
        console_.QueueKey(ui::KeyEnter);
        QueueText();
        console_.QueueKey(ui::KeyEnter);
        break;
      case C::Key:
      case C::SubmenuHelpRow:
      case C::DefaultHelpRow:
        console_.QueueKey(ui::CtrlKey('Y'));
        console_.QueueText(std::to_string(Below(70) - (code == C::Key ? 35 : 0)));
        console_.QueueKey(ui::KeyEnter);
        break;
      case C::RemoveItem:
      case C::Kill:
      case C::Keys:
      case C::New:
        console_.QueueKey(ui::KeyForChar('Y'));
        break;
      case C::Choose:
        for (int i = Below(6); i > 0; --i) console_.QueueKey(Steps[Below(4)]);
        if (Below(2) == 0) console_.QueueKey(ui::KeyEnter);
        for (int i = Below(4); i > 0; --i) console_.QueueKey(Steps[Below(4)]);
        console_.QueueKey(ui::KeySpace);
        break;
      default:
        for (int i = Below(40); i > 0; --i) console_.QueueKey(Steps[Below(8)]);
        console_.QueueKey(ui::KeyEnter);
        break;
    }
    for (int i = 0; i < 6; ++i) console_.QueueKey(ui::KeyEsc);
  }

  void Run(C code) {
    QueueKeys(code);
    builder::DispatchCommand(code);
    while (console_.PollEvent()) {
    }
  }

  // The reader's verdict on the current menu's generated file: empty when it takes it.
  std::string ReadBackError() {
    const menu::Menu* made = builder::Builder().CurrentMenu.get();
    if (made == nullptr || made->Root == nullptr) return {};
    const menu::SourceStyles styles = menu::CollectSourceStyles(*made->Root);
    menu::CommandFiles commands(Root.string());
    struct : menu::SourceOutput {
      void Write(std::string_view bytes) override { Text.append(bytes); }
      std::string Text;
    } out;
    menu::WriteMenuSourceText(*made->Root, styles, commands, out);
    menu::MenuSource source;
    std::string error;
    if (menu::ReadMenuSource(out.Text, "MENU.CFG", source, error)) return {};
    return error;
  }

  std::mt19937 random_;
};

TEST_F(BuiltMenusReadBack, RandomCommandSequencesGiveMenusTheReaderTakes) {
  for (unsigned seed = 1; seed <= 600; ++seed) {
    random_.seed(seed);
    menu::ResetMenuEngine();
    builder::StartBuilder();
    std::string done;
    for (int step = 0; step < 80; ++step) {
      const C code = DrawCommand();
      done += std::to_string(static_cast<int>(code)) + ' ';
      Run(code);
      const std::string error = ReadBackError();
      ASSERT_EQ(error, "") << "seed " << seed << ", commands " << done;
    }
  }
}

// Each command that would take a box off the screen refuses with a message and changes
// nothing: not the menu, not its changed state.
class OffScreenRefusals : public SubmenuCommandTest {
 protected:
  // What the refusal must leave as it was.
  static std::string Shape() {
    const menu::Submenu& s = Current();
    return Corners(s) + " " + Items() + (s.Window.Shadow ? " shadow" : "") +
           (menu::IsHorizontal(s) ? " bar" : "") + (s.NoFrame ? " frameless" : "") +
           (builder::Builder().Written ? " written" : "");
  }
  void Refused(C code, std::initializer_list<ui::KeyWord> keys, std::string_view message) {
    builder::MarkWritten();
    const std::string before = Shape();
    EXPECT_EQ(MessageOf(code, keys), Message(message));
    EXPECT_EQ(Shape(), before);
  }
  void StartBar() {
    builder::Builder().Defaults.Orientation = menu::Orientation::Horizontal;
    builder::DispatchCommand(C::New);
  }
};

constexpr std::string_view OffScreen = "That would take a submenu off the screen.";

TEST_F(OffScreenRefusals, AnItemBelowTheLastRow) {
  // The box at row 2 holds 22 items down to row 25.
  for (int i = 0; i < 22; ++i) AddItem("i");
  EXPECT_EQ(Current().Bottom, 25);
  console_.QueueText("new");
  Refused(C::AddItem, {ui::KeyEnter}, "Too many items: the submenu would run off the screen.");
}

TEST_F(OffScreenRefusals, ABarTurnedIntoAColumnTooLongAndBack) {
  StartBar();
  for (int i = 0; i < 23; ++i) AddItem("b");
  Refused(C::SubmenuVertical, {}, OffScreen);
  Refused(C::DefaultVertical, {}, OffScreen);
  builder::Builder().Defaults.Orientation = menu::Orientation::Vertical;
  builder::MarkWritten();
  builder::DispatchCommand(C::New);
  for (int i = 0; i < 4; ++i) AddItem(std::string(18, 'w'));
  Refused(C::SubmenuHorizontal, {}, OffScreen);
}

TEST_F(OffScreenRefusals, AFrameAroundAFramelessBoxAtTheEdge) {
  RunCommand(C::SubmenuFrameStyle3);
  AddItem(std::string(78, 'w'));
  EXPECT_EQ(Current().Right, 78);
  Refused(C::SubmenuFrameStyle1, {}, OffScreen);
  Refused(C::DefaultFrameStyle1, {}, OffScreen);
  EXPECT_EQ(builder::Builder().Defaults.Frame, builder::FrameStyle(1)) << "the default stays";
}

TEST_F(OffScreenRefusals, AShadowPastTheEdge) {
  AddItem(std::string(76, 'w'));
  EXPECT_EQ(Current().Right, 80);
  Refused(C::SubmenuShadow, {}, OffScreen);
  Refused(C::DefaultShadow, {}, OffScreen);
  EXPECT_FALSE(builder::Builder().Defaults.Shadow);
  // Default explode gives every box the default shadow too.
  builder::Builder().Defaults.Shadow = true;
  Refused(C::DefaultExplode, {}, OffScreen);
  EXPECT_FALSE(builder::Builder().Defaults.Explode);
}

// The cursor-key loops keep a bar's items inside the edge less the shadow, as Drag does.
TEST_F(OffScreenRefusals, BarItemsMovedOrSwappedStayInsideTheShadow) {
  StartBar();
  AddItem(std::string(60, 'L'));
  AddItem("s");
  RunCommand(C::SubmenuShadow);
  Current().CurrentItem = Current().LastItem;
  for (int i = 0; i < 20; ++i) console_.QueueKey(ui::KeyRight);
  RunCommand(C::MoveItem, {ui::KeyEnter});
  EXPECT_EQ(Current().Right, 78);
  EXPECT_EQ(Items(), std::string(60, 'L') + "@1 s@75");
  // The long name in the short one's place would end at column 138.
  Current().CurrentItem = Current().FirstItem.get();
  RunCommand(C::Order, {ui::KeyRight, ui::KeyEnter});
  EXPECT_EQ(Items(), std::string(60, 'L') + "@1 s@75");
}

// Remove packs a bar's items again only when they then stay on the screen; otherwise the
// rest keep their places.
TEST_F(OffScreenRefusals, RemoveLeavesABarsItemsInPlaceWhenPackingWouldSpreadThem) {
  StartBar();
  const std::string a(38, 'a'), b(38, 'b');
  AddItem(a);
  AddItem("b");
  AddItem("x");
  // Moved onto the first and then widened, the second leaves no room for a packing, which
  // would end at column 82.
  menu::MenuItem& second = *Current().FirstItem->Next;
  second.Position = 10;
  Current().CurrentItem = &second;
  console_.QueueKey(ui::CtrlKey('Y'));
  console_.QueueText(b);
  RunCommand(C::EditItem, {ui::KeyEnter});
  ASSERT_EQ(Items(), a + "@1 " + b + "@10 x@44");
  Current().CurrentItem = Current().LastItem;
  RunCommand(C::RemoveItem, {ui::KeyForChar('Y')});
  EXPECT_EQ(Items(), a + "@1 " + b + "@10");
  RunCommand(C::RemoveItem, {ui::KeyForChar('Y')});
  EXPECT_EQ(Items(), a + "@2") << "packed when it fits";
}

// An empty box without frame cannot be made smaller than its corner, which a move would then
// take past the edge.
TEST_F(OffScreenRefusals, AnEmptyFramelessBoxKeepsItsCornerInside) {
  RunCommand(C::SubmenuFrameStyle3);
  RunCommand(C::Resize, {ui::KeyLeft, ui::KeyUp, ui::KeyEnter});
  EXPECT_EQ(Corners(Current()), "1,2-1,2");
}

}  // namespace
}  // namespace buildertest
