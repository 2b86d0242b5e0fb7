// The numeric field: what counts as a number, the bounds and their refusal, and Esc.
#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/NumberField.h"

namespace {

TEST(ParseNumberTest, ThirtyTwoBitNumbersWithBlanksAndASign) {
  struct Case {
    const char* Text;
    // An empty optional means refusal, which keeps it apart from a valid 0.
    std::optional<std::int32_t> Expected;
  };
  // Blanks are allowed around a number but not inside it. The lowest value is written as
  // -2147483647 - 1 because 2147483648 does not fit an int before the minus applies.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"  42 ", 42},
      {"-17", -17},
      {"+17", 17},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1-", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::ParseNumber(c.Text), c.Expected) << c.Text;
}

class NumberFieldTest : public ::testing::Test {
 protected:
  // Low and High are left as the type sets them; tests that do not set them rely on having no
  // bounds.
  NumberFieldTest() : console_(ui::InstallHeadless()) {
    field_.Row = 25;
    field_.Prompt = "Row: ";
    field_.PromptAttr = 0x0E;
    field_.FieldAttr = 0x0F;
    field_.Width = 20;
  }
  ui::HeadlessConsole& console_;
  ui::NumberField field_;
};

TEST_F(NumberFieldTest, EditsTheInitialValue) {
  // Backspace as the first key edits the initial text: "12" becomes "1", then "17".
  console_.QueueKeys({ui::KeyBackspace, ui::KeyForChar('7'), ui::KeyEnter});
  EXPECT_EQ(ui::EditNumber(field_, 12), 17);
  console_.QueueKeys({ui::KeyForChar('x'), ui::KeyEnter});
  EXPECT_EQ(ui::EditNumber(field_, 12), 12) << "letters cannot be typed";
}

TEST_F(NumberFieldTest, EscGivesTheInitialValueBack) {
  // Ctrl-Y empties the field, so Esc has to drop the typed 5 as well.
  console_.QueueKeys({ui::CtrlKey('Y'), ui::KeyForChar('5'), ui::KeyEsc});
  EXPECT_EQ(ui::EditNumber(field_, -3), -3);
}

TEST_F(NumberFieldTest, RefusesANumberOutOfBoundsAndGoesOnEditing) {
  field_.Low = 0;
  field_.High = 25;
  // A digit typed first replaces the initial 3, so the field holds 40, above 25.
  console_.QueueKeys({ui::KeyForChar('4'), ui::KeyForChar('0'), ui::KeyEnter});
  // Reading past the script stops the field while its refusal waits for a key.
  EXPECT_THROW(ui::EditNumber(field_, 3), ui::ScriptEnded);
  EXPECT_EQ(ui::RowText(25, 1, 32), "Invalid number. Press any key...");
  // The refusal goes with any key, and the refused text is edited on.
  console_.QueueKeys({ui::KeyForChar('4'), ui::KeyForChar('0'), ui::KeyEnter, ui::KeyForChar('0'),
                      ui::KeyEnter, ui::KeySpace, ui::KeyBackspace, ui::KeyEnter});
  // The "0" and the space each dismiss a refusal without being typed; Backspace then cuts "40" to
  // "4", which is in bounds.
  EXPECT_EQ(ui::EditNumber(field_, 3), 4);
  EXPECT_EQ(console_.EventsLeft(), 0u);
}

TEST_F(NumberFieldTest, EqualBoundsMeanNoBounds) {
  console_.QueueKeys({ui::CtrlKey('Y'), ui::KeyForChar('-'), ui::KeyForChar('9'), ui::KeyEnter});
  EXPECT_EQ(ui::EditNumber(field_, 0), -9);
}

TEST_F(NumberFieldTest, AnEmptyFieldIsRefused) {
  // The Esc answers the refusal and does not cancel the field, or the result would be the initial
  // 1.
  console_.QueueKeys(
      {ui::CtrlKey('Y'), ui::KeyEnter, ui::KeyEsc, ui::KeyForChar('4'), ui::KeyEnter});
  EXPECT_EQ(ui::EditNumber(field_, 1), 4);
}

}  // namespace
