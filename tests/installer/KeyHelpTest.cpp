// F1 in the installer: every key a question takes stands on a line of its help, and the
// window comes and goes over the question, which then goes on as before.
#include <string>

#include "installer/setup/UserEdit.h"
#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerColors.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/KeyHelpTable.h"
#include "installer/shell/Questions.h"
#include "tests/KeyHelpRepeats.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/input/Keyboard.h"
#include "ui/widgets/lists/PickList.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace installertest {
namespace {

using installer::HelpPlace;

using InstallerKeyHelpTest = InstallerScreenTest;

// A character the question takes ends it: then the Esc queued after it is left unread.
TEST_F(InstallerKeyHelpTest, EveryAnswerOfTheQuestionsStandsOnAHelpLine) {
  struct Question {
    void (*Ask)();
    HelpPlace Place;
  };
  const Question questions[] = {{installer::AskAdvancedDos, HelpPlace::YesNo},
                                {installer::AskEditChoice, HelpPlace::EditChoice}};
  for (const Question& q : questions) {
    for (int ch = 1; ch < 256; ++ch) {
      Key(static_cast<ui::KeyWord>(ch));
      Key(ui::KeyEsc);
      q.Ask();
      const bool answered = Console().EventsLeft() == 1;
      ui::FlushInput();
      if (answered) {
        EXPECT_TRUE(
            ui::KeyHelpCovers({installer::KeyHelpLines(q.Place)}, static_cast<ui::KeyWord>(ch)))
            << int(q.Place) << " takes " << ch;
      }
    }
  }
}

TEST(InstallerKeyHelpTableTest, EveryPlacesLinesFitTheWindow) {
  for (HelpPlace place : {HelpPlace::YesNo, HelpPlace::EditChoice, HelpPlace::Drives,
                          HelpPlace::Directories, HelpPlace::SaveChanges}) {
    std::size_t keys = 2;  // F1
    std::size_t texts = 0;
    for (const ui::KeyHelpLine& line : installer::KeyHelpLines(place)) {
      keys = std::max(keys, line.Keys.size());
      texts = std::max(texts, line.Text.size());
    }
    EXPECT_LE(keys + texts, ui::KeyHelpRoom) << int(place);
  }
}

TEST(InstallerKeyHelpTableTest, EveryKeyOfTheAutoexecEditorStandsOnAHelpLine) {
  for (const ui::KeyBinding& binding : installer::UserEditKeys()) {
    EXPECT_TRUE(ui::KeyHelpCovers({installer::UserEditKeyHelp(), ui::MemoEditorKeyHelp()},
                                  binding.Key, binding.Then))
        << std::hex << binding.Key << " " << binding.Then;
  }
}

// No window of the installer lists a key on two lines: the questions', the lists' with the
// installer's lines before the list's own, and the AUTOEXEC.BAT editor's.
TEST(InstallerKeyHelpTableTest, EveryWindowListsEachKeyOnce) {
  for (HelpPlace place : {HelpPlace::YesNo, HelpPlace::EditChoice, HelpPlace::SaveChanges}) {
    EXPECT_EQ(keyhelptest::KeysOnTwoLines(installer::KeyHelpLines(place)), "") << int(place);
  }
  for (HelpPlace place : {HelpPlace::Drives, HelpPlace::Directories}) {
    const ui::KeyHelpMerge window(installer::KeyHelpLines(place), ui::PickListKeyHelp());
    EXPECT_EQ(keyhelptest::KeysOnTwoLines(window.Lines), "") << int(place);
  }
  const ui::KeyHelpMerge editor(installer::UserEditKeyHelp(), ui::MemoEditorKeyHelp());
  EXPECT_EQ(keyhelptest::KeysOnTwoLines(editor.Lines), "") << "AUTOEXEC.BAT";
}

TEST_F(InstallerKeyHelpTest, F1OverAQuestionShowsItsKeysAndTheQuestionGoesOn) {
  Key(ui::KeyF(1));
  Keys("xy");
  installer::AskAdvancedDos();
  EXPECT_TRUE(installer::Installer().AdvancedDos) << "x closed the window, y answered";
  const Snapshot& question = Wait(0);
  const Snapshot& help = Wait(1);
  const Snapshot& after = Wait(2);
  EXPECT_EQ(help.Span(10, 23, "╔══════ Keys: the question ═══════╗"),
            "╔══════ Keys: the question ═══════╗");
  EXPECT_EQ(help.Span(11, 23, "║ Y    yes"), "║ Y    yes");
  EXPECT_EQ(help.At(25, 11).Attr, installer::InstallerColors.Pairs[1].Color) << "keys: list mark";
  EXPECT_TRUE(after.Cells == question.Cells) << "the screen under the window back";
  EXPECT_EQ(after.Cursor, question.Cursor);
}

}  // namespace
}  // namespace installertest
