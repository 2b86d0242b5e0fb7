// The question lines read from an item's command lines (a table, with the faults a hand edit
// makes), the questions of an item, the DOS SET lines and their refusals, and question lines
// through the source file unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/source/DosBatchText.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "menu/source/QuestionLines.h"
#include "tests/menu/MenuFixture.h"
#include "tests/menu/WorkedExample.h"

namespace {

using menu::QuestionKind;
using menutest::WorkedExample;

// Blanks before the # are allowed, but the word must follow it at once, in lower case, and end at
// a blank or the line's end. So "# ask", "#asking" and "#ASK" are ordinary lines of kind None,
// while a known word with bad or missing operands is Faulty.
TEST(QuestionLines, LinesAreReadAsTheirKind) {
  struct Case {
    std::string_view Line;
    QuestionKind Kind;
    // The offered answer runs from the = to the next blank and may be empty. The prompt loses its
    // outer blanks but keeps the inner ones, so "Host  name:" still has two.
    std::string_view Name, Offered, Prompt;
  };
  const Case cases[] = {
      {"#ask HOST Host name:", QuestionKind::Ask, "HOST", "", "Host name:"},
      {"  #ask  _h2=example.org   Host  name:  ", QuestionKind::Ask, "_h2", "example.org",
       "Host  name:"},
      {"#ask\tX=\tPrompt", QuestionKind::Ask, "X", "", "Prompt"},
      {"#confirm Really reboot?", QuestionKind::Confirm, "", "", "Really reboot?"},
      {"#leave", QuestionKind::Leave, "", "", ""},
      {" #leave  ", QuestionKind::Leave, "", "", ""},
      {"# ask HOST Host", QuestionKind::None, "", "", ""},
      {"#asking HOST Host", QuestionKind::None, "", "", ""},
      {"#ASK HOST Host", QuestionKind::None, "", "", ""},
      {"#!/bin/sh", QuestionKind::None, "", "", ""},
      {"echo #ask X Y", QuestionKind::None, "", "", ""},
      {"", QuestionKind::None, "", "", ""},
      {"#ask", QuestionKind::Faulty, "", "", ""},
      {"#ask HOST", QuestionKind::Faulty, "", "", ""},
      {"#ask 2HOST Host", QuestionKind::Faulty, "", "", ""},
      {"#ask HO-ST Host", QuestionKind::Faulty, "", "", ""},
      {"#ask =x Host", QuestionKind::Faulty, "", "", ""},
      {"#confirm", QuestionKind::Faulty, "", "", ""},
      {"#leave now", QuestionKind::Faulty, "", "", ""},
  };
  for (const Case& c : cases) {
    const menu::QuestionLine line = menu::ReadQuestionLine(c.Line);
    EXPECT_EQ(line.Kind, c.Kind) << c.Line;
    EXPECT_EQ(line.Name, c.Name) << c.Line;
    EXPECT_EQ(line.Offered, c.Offered) << c.Line;
    EXPECT_EQ(line.Prompt, c.Prompt) << c.Line;
    // A reason is set for a faulty line and is null for the other kinds, which is why the length
    // check below tests it before making a string_view of it.
    EXPECT_EQ(line.Why != nullptr, c.Kind == QuestionKind::Faulty) << c.Line;
    // Said on one 80-column row: "Question line: " before it, ". Press a key" after.
    if (line.Why != nullptr) {
      // The text before takes 15 columns and the text after 13, together 28, which leaves 52 for
      // the reason.
      EXPECT_LE(std::string_view(line.Why).size(), 80u - 28u) << c.Line;
    }
  }
}

// Only the lines before the first command ask; #leave counts anywhere; a faulty line stops.
TEST(QuestionLines, AnItemsQuestionsAreItsFirstLines) {
  // Flattens the walk into one string: each prompt with a semicolon, "!" for a faulty line, and
  // "stopped " in front when ForEachQuestion returns false. The callback always returns true, so a
  // stop comes from the walk itself.
  const auto questions = [](std::vector<std::string_view> lines) {
    std::string seen;
    const bool whole = menu::ForEachQuestion(lines, [&](const menu::QuestionLine& line) {
      seen += line.Kind == QuestionKind::Faulty ? "!" : std::string(line.Prompt) + ";";
      return true;
    });
    return (whole ? "" : "stopped ") + seen;
  };
  // An empty line and #leave do not end the questions; the ssh line does, so B is not asked. Had
  // #leave reached the callback, its empty prompt would show as an extra semicolon.
  EXPECT_EQ(questions({"#ask A First", "", "#leave", "#confirm Sure?", "ssh \"$A\"", "#ask B No"}),
            "First;Sure?;");
  EXPECT_EQ(questions({"CLS", "#ask A First"}), "");
  // The faulty line is still handed to the callback before the walk stops, so a caller can report
  // it.
  EXPECT_EQ(questions({"#ask A First", "#ask 9 Bad", "#ask C Never"}), "stopped First;!");
  EXPECT_TRUE(menu::LeavesMenu(std::vector<std::string_view>{"ssh host", "  #leave"}));
  EXPECT_FALSE(menu::LeavesMenu(std::vector<std::string_view>{"ssh host", "# leave"}));
}

TEST(QuestionLines, SetLinesRefuseWhatABatchFileWouldTakeAsItsOwn) {
  struct Case {
    std::string Answer;
    menu::SetLineFault Fault;
  };
  // The whole SET line may have 127 characters. "SET HOST=" takes 9, so the longest answer has
  // 118, and one more is refused for its length.
  const std::string longest(127 - std::string_view("SET HOST=").size(), 'x');
  const Case cases[] = {
      {"example.org", menu::SetLineFault::None},     {"", menu::SetLineFault::None},
      {"a b;c\"d'e&f(g)", menu::SetLineFault::None}, {longest, menu::SetLineFault::None},
      {longest + "x", menu::SetLineFault::Length},   {"100%", menu::SetLineFault::Character},
      {"a<b", menu::SetLineFault::Character},        {"a>b", menu::SetLineFault::Character},
      {"a|b", menu::SetLineFault::Character},        {"a\rb", menu::SetLineFault::Character},
      {"a\nb", menu::SetLineFault::Character},
  };
  for (const Case& c : cases) {
    menu::DosSetLine line;
    EXPECT_EQ(menu::MakeDosSetLine("HOST", c.Answer, line), c.Fault) << c.Answer;
    // A refused answer leaves the line empty, with no part of the SET command in it.
    const std::string expected =
        c.Fault == menu::SetLineFault::None ? "SET HOST=" + std::string(c.Answer) : "";
    EXPECT_EQ(line.View(), expected);
    EXPECT_EQ(menu::SetLineFaultText(c.Fault).empty(), c.Fault == menu::SetLineFault::None);
  }
}

// omenudos.bat: the answers' SET lines first, then the commands without the question lines.
TEST(QuestionLines, TheBatchFileHoldsTheSetLinesAndNoQuestionLine) {
  menu::SourceCommands commands;
  commands.Add(1, {"#ask HOST Host:", "  #confirm Sure?", "", "TELNET %HOST%", "#leave", "# note"});
  const std::string setLines[] = {"SET HOST=web1"};
  // The empty line stays as a bare line end, and "# note" stays because it is not a question line.
  // The indented #confirm is dropped like the others.
  EXPECT_EQ(menu::DosBatchText(*commands.Find(1), setLines),
            "SET HOST=web1\r\n\r\nTELNET %HOST%\r\n# note\r\n");
}

class QuestionLinesSource : public menutest::MenuTest {};

// Question lines are command lines like any other to the file: read and written back as
// they stand, up to the builder's 80 columns.
TEST_F(QuestionLinesSource, QuestionLinesPassThroughTheSourceFileUnchanged) {
  const std::vector<std::string> lines = {
      "#ask HOST=example.org Host name:",
      "#confirm Connect to that host now? This line is as long as the builder takes it.",
      "ssh \"$HOST\"", "#leave"};
  // Guards the sample itself: if its wording changed length, the widest line allowed would no
  // longer be tested. The 80 columns do not count the indent added below.
  ASSERT_EQ(lines[1].size(), 80u);
  std::string text = WorkedExample();
  std::string commands;
  // In the source file a command line is indented by five blanks; the reader takes them off, so
  // the lines read are compared without them.
  for (const std::string& line : lines) commands += "     " + line + "\r\n";
  const std::string_view first = "     CD \\WP\r\n     WP\r\n";
  // The new lines take the place of key 1's commands. If the example lacked them, find would give
  // npos and replace would throw std::out_of_range, so the test cannot pass on an unedited text.
  text.replace(text.find(first), first.size(), commands);
  menu::MenuSource source;
  std::string error;
  ASSERT_TRUE(menu::ReadMenuSource(text, "MENU.CFG", source, error)) << error;
  const menu::CommandLines read = *source.Commands.Find(1);
  EXPECT_EQ(std::vector<std::string>(read.begin(), read.end()), lines);
  std::string again;
  ASSERT_TRUE(menu::MenuSourceText(source, again));
  EXPECT_EQ(again, text);
}

}  // namespace
