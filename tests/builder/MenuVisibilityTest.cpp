// Taking both menus off the screen around a change and putting them back: the same submenus
// open again, the current one active, and every explode delay the current submenu's.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/shell/MenuVisibility.h"
#include "menu/MenuDisplay.h"

namespace buildertest {
namespace {

class MenuVisibilityTest : public BuilderTest {
 protected:
  // A root item with a child submenu, the child current; the command menu at rest.
  void OpenChild() {
    AddItem("One");
    Turn({ui::CtrlKey('S')});
    ASSERT_NE(&Current(), builder::Builder().CurrentMenu->Root.get());
    child_ = &Current();
    root_ = builder::Builder().CurrentMenu->Root.get();
  }
  menu::Submenu* root_ = nullptr;
  menu::Submenu* child_ = nullptr;
};

TEST_F(MenuVisibilityTest, BothMenusComeBackAsTheyWere) {
  OpenChild();
  std::string before = ui::ScreenText();
  builder::HideMenus();
  EXPECT_EQ(Row(7, 7, 10), std::string(10, ' ')) << "the bar is off the screen";
  EXPECT_EQ(Row(3, 1, 7), std::string(7, ' ')) << "and so is the current menu";
  builder::ShowMenus();
  EXPECT_EQ(ui::ScreenText(), before);
  EXPECT_EQ(&Current(), child_) << "the innermost submenu is active again";
}

TEST_F(MenuVisibilityTest, EverySubmenuGetsTheCurrentSubmenusDelay) {
  OpenChild();
  root_->Window.Delay = 40;
  child_->Window.Delay = 25;
  builder::HideMenus();
  EXPECT_EQ(root_->Window.Delay, 0) << "the redraw runs without explode stages";
  EXPECT_EQ(child_->Window.Delay, 0);
  builder::ShowMenus();
  EXPECT_EQ(root_->Window.Delay, 25);
  EXPECT_EQ(child_->Window.Delay, 25);
}

TEST_F(MenuVisibilityTest, WithoutACurrentMenuOnlyTheCommandMenuComesBack) {
  builder::HideMenus();
  menu::FreeMenu(builder::Builder().CurrentMenu);
  builder::Builder().CurrentMenu.reset();
  builder::DiscardCurrentPath();
  builder::ShowMenus();
  builder::HideMenus();
  EXPECT_TRUE(builder::Builder().CurrentPath.Empty());
  builder::ShowMenus();
  EXPECT_EQ(Row(9, 44, 14), " Add       ^I ");
  EXPECT_EQ(Row(2, 1, 4), "    ");
}

TEST_F(MenuVisibilityTest, RootPathOpensTheRootAlone) {
  OpenChild();
  builder::HideMenus();
  builder::SetRootPath();
  builder::ShowMenus();
  EXPECT_EQ(&Current(), root_);
  EXPECT_EQ(Row(3, 1, 7), "║ One ║");
  const menu::Menu& current = *builder::Builder().CurrentMenu;
  ASSERT_NE(current.OpenStack, nullptr);
  EXPECT_EQ(current.OpenStack->Next, nullptr) << "the child stays closed";
}

}  // namespace
}  // namespace buildertest
