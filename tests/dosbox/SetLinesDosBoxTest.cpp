// The omenudos.bat of an item with questions, run by DOS's command processor: its SET lines
// give the commands the answers as typed, blanks, quotes, & and = included, up to the longest
// line DOS takes.
#include "menu/source/DosBatchText.h"
#include "menu/source/QuestionLines.h"
#include "tests/dosbox/DosBoxFixture.h"

namespace dosboxtest {
namespace {

using SetLinesDosBoxTest = DosBoxTest;

TEST_F(SetLinesDosBoxTest, TheAnswersReachTheCommandsAsVariables) {
  const std::pair<const char*, std::string> answers[] = {
      {"HOST", "web1.example.org"},
      {"note", "a \"b\" & c = d; 'e'"},
      {"LONG", std::string(127 - 9, 'x')},
  };
  std::vector<std::string> setLines;
  for (const auto& [name, answer] : answers) {
    menu::DosSetLine line;
    ASSERT_EQ(menu::MakeDosSetLine(name, answer, line), menu::SetLineFault::None) << answer;
    setLines.emplace_back(line.View());
  }
  menu::SourceCommands commands;
  commands.Add(1, {"#ask HOST=example.org Host name:", "#confirm Sure?", "#ask note Note:",
                   "ECHO host=[%HOST%]>>C:\\RUNS.LOG", "ECHO note=[%NOTE%]>>C:\\RUNS.LOG",
                   "ECHO long=[%LONG%]>>C:\\RUNS.LOG", "#leave"});
  PutFile(Root / "OMENUDOS.BAT", menu::DosBatchText(*commands.Find(1), setLines));
  ASSERT_TRUE(RunDos({"CALL C:\\OMENUDOS.BAT"}));
  EXPECT_EQ(RunsLog(), "host=[web1.example.org]\r\nnote=[a \"b\" & c = d; 'e']\r\nlong=[" +
                           std::string(118, 'x') + "]\r\n");
}

}  // namespace
}  // namespace dosboxtest
