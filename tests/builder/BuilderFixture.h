// A builder started on a fresh headless screen for every test, with short ways to script a
// turn of its main loop and to read the screen back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "builder/app/RunBuilder.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandCode.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace buildertest {

using C = builder::CommandCode;
using builder::ItemKeyOf;

class BuilderTest : public ::testing::Test {
 protected:
  explicit BuilderTest(bool mouse = false, std::uint8_t videoMode = 3)
      : console_(ui::InstallHeadless(mouse)) {
    ui::SetVideoMode(videoMode);
    menu::ResetMenuEngine();
    builder::StartBuilder();
  }

  // Queues the keys, runs one turn of the main loop and checks that it read them all.
  bool Turn(std::initializer_list<ui::KeyWord> keys) {
    console_.QueueKeys(keys);
    bool quit = builder::RunCommandTurn();
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread";
    return quit;
  }

  // Queues the keys and runs a turn that still waits when they run out (on a message, a
  // question, an input or a cursor-key loop), so that the screen can be read as it waits.
  void TurnUntilWaiting(std::initializer_list<ui::KeyWord> keys) {
    console_.QueueKeys(keys);
    EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded);
  }

  // Chooses the command in the command menu (the highlight put on it, then Enter) and runs it
  // with the keys; checks that it read them all.
  void ChooseCommand(C code, std::initializer_list<ui::KeyWord> keys) {
    menu::MakeItemCurrent(Commands(), ItemKeyOf(code));
    console_.QueueKey(ui::KeyEnter);
    console_.QueueKeys(keys);
    builder::RunCommandTurn();
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread by command " << ItemKeyOf(code);
  }

  // Adds an item with Tab, its name and, when the submenu asks for it, its help line.
  void AddItem(std::string_view name, std::string_view help = "") {
    console_.QueueKey(ui::KeyTab);
    console_.QueueText(name);
    console_.QueueKey(ui::KeyEnter);
    if (builder::CurrentSubmenu()->HelpRow != 0) {
      console_.QueueText(help);
      console_.QueueKey(ui::KeyEnter);
    }
    builder::RunCommandTurn();
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread adding " << name;
  }

  static menu::Menu& Commands() { return *builder::Builder().CommandMenu; }
  static menu::Submenu& Current() { return *builder::CurrentSubmenu(); }
  static std::string Row(int row, int column = 1, int count = ui::StandardWidth) {
    return ui::Cp437ToUtf8(ui::RowText(row, column, count));
  }
  // A message on the prompt row as the builder shows it, blank to the end of the row.
  static std::string Message(std::string_view text) {
    std::string row = std::string(text) + " Press <Esc> to continue";
    return row + std::string(ui::StandardWidth - row.size(), ' ');
  }
  static std::uint8_t AttrAt(int column, int row) { return ui::CellAt(column, row).Attr; }
  static std::uint8_t CharAt(int column, int row) { return ui::CellAt(column, row).Char; }

  // The names of the current submenu in list order, with their positions.
  static std::string Items() {
    std::string text;
    for (menu::MenuItem* x = Current().FirstItem.get(); x != nullptr; x = x->Next.get()) {
      if (!text.empty()) text += ' ';
      text += std::string(x->Name.View()) + "@" + std::to_string(x->Position);
    }
    return text;
  }

  ui::HeadlessConsole& console_;
};

}  // namespace buildertest
