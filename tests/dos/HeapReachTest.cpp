#include <gtest/gtest.h>

#include "dos/HeapReach.h"

namespace {

// The data segment at 1000h; DOS's block ends at the paragraph given.
TEST(HeapReach, FlatPastTheSegmentOnlyInRealModeWithTheMemoryForIt) {
  struct Case {
    const char* What;
    std::uint16_t MachineStatus;
    std::uint16_t BlockEnd;
    bool Flat;
    std::uint32_t End;
  };
  const Case cases[] = {
      {"real mode, memory to 640 KiB", 0x0010, 0xA000, true, 0x90000},
      {"real mode, one paragraph past the segment", 0x0000, 0x2001, true, 0x10010},
      {"real mode, the block no larger than the segment", 0x0010, 0x2000, false, 0x10000},
      // Under a memory manager (EMM386) the limit cannot be raised: the heap of old.
      {"virtual 8086 task", 0x0011, 0xA000, false, 0x10000},
      {"virtual 8086 task, a small block", 0x0001, 0x1800, false, 0x8000},
      {"a block that ends below the segment", 0x0000, 0x0800, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const dos::HeapReach reach = dos::PlanHeapReach(c.MachineStatus, 0x1000, c.BlockEnd);
    EXPECT_EQ(reach.Flat, c.Flat);
    EXPECT_EQ(reach.End, c.End);
  }
}

}  // namespace
