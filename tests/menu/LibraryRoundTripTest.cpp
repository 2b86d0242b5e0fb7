/*
 * Checks that menus survive being stored in a library and read back. One test builds large trees
 * from seeded random numbers, writes and reads each, and compares the two trees node by node; the
 * other feeds hand-made records through two passes of reading and writing and compares the
 * resulting files. Both lean on the fixture's Write and Read, where 0 means success and Read
 * leaves its menu in read_. Library files outlive a loop round, so a round removes the ones that
 * the next must create anew.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LibraryFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "ui/screen/Frame.h"

namespace {

namespace fs = std::filesystem;
using librarytest::LibraryTest;

class RandomTree {
 public:
  explicit RandomTree(unsigned seed) : random_(seed) {}

  menu::MenuHandle Build(int items) {
    menu::KeySet keys;
    for (int i = 0; i < 20; ++i) keys.Add(Byte());
    menu::MenuHandle m = menu::CreateMenu(keys, nullptr);
    left_ = items;
    AddLevel(0);
    menu::ResetCurrentItems(*m);
    return m;
  }

 private:
  std::uint8_t Byte() { return static_cast<std::uint8_t>(random_() & 0xFF); }
  // n must be above zero; the result runs from 0 to n - 1, so 1 + Below(12) gives 1 to 12.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  std::string Text(int longest) {
    // The length can be 0 and the bytes take values from 0 to 255, so empty texts and embedded
    // zero bytes turn up as well.
    std::string text(static_cast<std::size_t>(Below(longest + 1)), '\0');
    for (char& c : text) c = static_cast<char>(Byte());
    return text;
  }

  void AddLevel(int depth) {
    const menu::FrameChars frame =
        Below(4) == 0 ? ui::NoFrameChars
                      : ui::FrameChars{Byte(), Byte(), Byte(), Byte(), Byte(), Byte()};
    const menu::MenuColors colors{Byte(), Byte(), Byte(), Byte(), Byte(), Byte(), Byte(), Byte()};
    menu::AddSubmenu(static_cast<std::uint8_t>(1 + Below(40)),
                     static_cast<std::uint8_t>(1 + Below(12)), static_cast<std::uint8_t>(Below(26)),
                     static_cast<menu::Orientation>(Below(2)), frame, colors, Text(40));
    // The submenu just added is the active one. Explode, noise and delay are not arguments of
    // AddSubmenu, so they are set on it directly.
    menu::Submenu& level = *menu::ConstructionMenu()->Active;
    level.Window.Explode = Below(2);
    level.Window.Noise = Below(2);
    level.Window.Delay = static_cast<std::uint16_t>(random_());
    const int count = 1 + Below(12);
    // left_ is shared by all levels and counted down only after an item's child level is built, so
    // a child starts with left_ at 1 or more and gets at least one item. With left_ at 1, an item
    // and its child's item are both added, then left_ goes to 0 and on to -1, and both loops stop.
    for (int i = 0; i < count && left_ > 0; ++i, --left_) {
      menu::AddMenuItem(Text(60), Byte(), Byte(), static_cast<menu::ItemKey>(random_()), Text(255));
      // The new level hangs under the item just added. Depths run from 0 to 7, so nesting ends at
      // eight levels.
      if (depth + 1 < 8 && Below(3) == 0) AddLevel(depth + 1);
    }
    menu::EndSubmenu();
  }

  std::mt19937 random_;
  int left_ = 0;
};

// Walks both trees in step and recurses into children. The path grows by one index per level:
// "seed 1/0/3" is the fourth item in the submenu under the root's first item. Vectors of int make
// byte fields print as numbers, and the outer parentheses keep their commas from splitting the
// macro's arguments.
void ExpectSameSubmenu(const menu::Submenu& a, const menu::Submenu& b, const std::string& where) {
  EXPECT_EQ((std::vector<int>{a.Left, a.Top, a.Right, a.Bottom, a.HelpRow}),
            (std::vector<int>{b.Left, b.Top, b.Right, b.Bottom, b.HelpRow}))
      << where;
  EXPECT_EQ(a.Orientation, b.Orientation) << where;
  EXPECT_EQ(a.Frame, b.Frame) << where;
  EXPECT_EQ(a.NoFrame, b.NoFrame) << where;
  EXPECT_EQ(a.Colors, b.Colors) << where;
  EXPECT_EQ(a.Header.View(), b.Header.View()) << where;
  EXPECT_EQ((std::vector<int>{a.Window.Framed, a.Window.Explode, a.Window.Shadow, a.Window.Noise,
                              a.Window.Delay, a.Window.FrameAttr, a.Window.BodyAttr,
                              a.Window.HeaderAttr, a.Window.ShadowAttr}),
            (std::vector<int>{b.Window.Framed, b.Window.Explode, b.Window.Shadow, b.Window.Noise,
                              b.Window.Delay, b.Window.FrameAttr, b.Window.BodyAttr,
                              b.Window.HeaderAttr, b.Window.ShadowAttr}))
      << where;
  EXPECT_EQ(b.CurrentItem, b.FirstItem.get()) << where;
  const menu::MenuItem* x = a.FirstItem.get();
  const menu::MenuItem* y = b.FirstItem.get();
  for (int i = 0; x != nullptr && y != nullptr; ++i, x = x->Next.get(), y = y->Next.get()) {
    const std::string item = where + "/" + std::to_string(i);
    EXPECT_EQ((std::vector<int>{x->Position, x->SelectPos, x->Key}),
              (std::vector<int>{y->Position, y->SelectPos, y->Key}))
        << item;
    EXPECT_EQ(x->Name.View(), y->Name.View()) << item;
    EXPECT_EQ(x->Help.View(), y->Help.View()) << item;
    EXPECT_TRUE(y->Enabled) << item;
    // Fatal, because the recursion below dereferences both children. It ends this call alone; the
    // callers go on with their next items.
    ASSERT_EQ(x->Child == nullptr, y->Child == nullptr) << item;
    if (x->Child) ExpectSameSubmenu(*x->Child, *y->Child, item);
  }
  // The loop stops at the end of the shorter list, so a pointer that is not null here means extra
  // items on that side.
  EXPECT_EQ(x == nullptr, y == nullptr) << where << ": item counts differ";
  EXPECT_EQ(a.LastItem == nullptr, b.LastItem == nullptr) << where;
}

TEST_F(LibraryTest, ALargeRandomTreeComesBackTheSame) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    menu::MenuHandle original = RandomTree(seed).Build(2000);
    ASSERT_EQ(Write(*original, "MENU.LIB", "RANDOM"), 0) << seed;
    ASSERT_EQ(Read("MENU.LIB", "RANDOM"), 0) << seed;
    EXPECT_EQ(read_->ReturnKeys, original->ReturnKeys);
    ExpectSameSubmenu(*original->Root, *read_->Root, "seed " + std::to_string(seed));
    // A tree read back is written back to the same bytes.
    const std::string first = Get("MENU.LIB").substr(183);
    ASSERT_EQ(Write(*read_, "MENU.LIB", "RANDOM"), 0);
    // The identifier takes 13 bytes and the ten directory slots 17 each, 183 in all. The second
    // write appends behind the first copy, so its bytes start at 183 + first.size().
    EXPECT_EQ(Get("MENU.LIB").substr(183 + first.size()), first);
    fs::remove(Host("MENU.LIB"));
  }
}

// A library read, written and read again is written to the same bytes, however its mode
// records stand: a shadow that a second mode record takes away again, or one that only a
// late one gives, leaves the box as the first read left it.
TEST_F(LibraryTest, AReadWrittenAndReadAgainIsTheSame) {
  using namespace librarytest;
  const std::string noShadow = Bytes().U8(5).U8(1).U8(0).U8(0).U8(0).U16(15);
  const std::string shadow = Bytes().U8(5).U8(1).U8(0).U8(1).U8(0).U16(15);
  struct Case {
    const char* what;
    int shadow;
    std::string late;
  } cases[] = {
      {"shadow taken away after the items", 1, noShadow},
      {"shadow given after the items", 0, shadow},
      {"shadow kept", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Box box{.Left = 255, .Top = 3, .Right = 80, .Bottom = 24, .Shadow = c.shadow};
    Put("IN.LIB", LibraryOf({{"MAIN", MenuStart() + SubmenuStart(box) + Item(21, 0, 1, "x") +
                                          Item(3, 0, 2, std::string(90, 'y')) + c.late +
                                          SubmenuEnd + MenuEnd}}));
    ASSERT_EQ(Read("IN.LIB", "MAIN"), 0);
    ASSERT_EQ(Write(*read_, "A.LIB", "MAIN"), 0);
    ASSERT_EQ(Read("A.LIB", "MAIN"), 0);
    ASSERT_EQ(Write(*read_, "B.LIB", "MAIN"), 0);
    // Both files are new and hold one menu named MAIN, so the directories can be compared along
    // with the records.
    EXPECT_EQ(Get("A.LIB"), Get("B.LIB"));
    for (const char* name : {"A.LIB", "B.LIB"}) fs::remove(Host(name));
  }
}

}  // namespace
