#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/ProgramRun.h"
#include "tools/screens/Scenes.h"
#include "tools/screens/SvgScreen.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenToSvg, PlacesLettersByCellAndDrawsFramesAsLines) {
  const std::vector<ui::Cell> cells = {{'A', 0x1E}, {'&', 0x1E}, {0xC9, 0x1E}, {' ', 0x07}};
  const std::string svg = screens::ScreenToSvg(cells, 4, 1);
  EXPECT_NE(svg.find("width=\"40\" height=\"20\""), std::string::npos) << svg;
  // Yellow on blue: one background run, the letters escaped, each at its column.
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"30\" height=\"20\" fill=\"#0000aa\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"0 10\" y=\"15\" fill=\"#ffff55\">A&amp;</text>"), std::string::npos)
      << svg;
  // The double corner: the outer lines meet at the outer corner, the inner at the inner.
  EXPECT_NE(svg.find("<path d=\"M22 7L30 7M28 13L30 13M22 7L22 20M28 13L28 20\" "
                     "stroke=\"#ffff55\""),
            std::string::npos)
      << svg;
}

// tools/pictures.sh depends on every scene still reaching the screen it shows.
TEST(Scenes, EachReachesTheScreenItShows) {
  const struct {
    const char* Scene;
    int Row;
    const char* Text;
  } cases[] = {
      {"builder", 17, "Body"},          {"colours", 14, "72"},
      {"installer", 10, "omenu"},       {"runtime", 7, "Spreadsheet"},
      {"first-command", 10, "ls -l"},   {"first-design", 20, "List files"},
      {"first-try", 25, "Key 2: date"},
  };
  for (const auto& c : cases) {
    const fs::path scratch = programrun::MakeScratchDir("screens");
    EXPECT_TRUE(screens::RunScene(c.Scene, scratch)) << c.Scene;
    EXPECT_NE(ui::Cp437ToUtf8(ui::RowText(c.Row)).find(c.Text), std::string::npos)
        << c.Scene << ": " << ui::Cp437ToUtf8(ui::RowText(c.Row));
    fs::remove_all(scratch);
  }
  EXPECT_FALSE(screens::RunScene("nothing", fs::temp_directory_path()));
}

}  // namespace
