// The one way every program fails: "name: why" on standard error, and running out of memory
// in a main's work ending it with that line and the status the work had set by then.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "ui/program/CommandLine.h"

namespace {

TEST(ProgramErrorTest, RunningOutOfMemoryEndsWithTheNamedLineAndTheStatusSetByThen) {
  int failure = 1;
  testing::internal::CaptureStderr();
  const int status = ui::RunProgram("omenu", failure, [&]() -> int {
    failure = 17;  // the mode became known before memory ran out
    throw std::bad_alloc();
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "omenu: not enough memory\n");
  EXPECT_EQ(status, 17);
  EXPECT_EQ(ui::ProgramName(), "omenu");

  // Work that ends on its own keeps its status, and says nothing.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ui::RunProgram("orlanlib", failure, [] { return 3; }), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStderr();
  ui::SayProgramError("MENU.LIB: no such file");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "orlanlib: MENU.LIB: no such file\n");
}

}  // namespace
