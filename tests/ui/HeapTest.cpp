/*
 * Checks the budgeted heap through its free totals and its failing requests. The budget is shared
 * state, so the fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui/UiState.h"
#include "ui/memory/Heap.h"

namespace {

struct HeapFixture : ::testing::Test {
  void SetUp() override { ui::ResetUiState(); }
  void TearDown() override { ui::ResetUiState(); }
};

TEST_F(HeapFixture, BudgetIsChargedAndGivenBack) {
  std::size_t before = ui::HeapTotalFree();
  {
    ui::HeapBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(100));
    // Strictly less: a block is charged more than the bytes asked for.
    EXPECT_LT(ui::HeapTotalFree(), before - 100);
    EXPECT_LE(ui::HeapLargestFree(), ui::HeapTotalFree());
  }
  EXPECT_EQ(ui::HeapTotalFree(), before);
}

TEST_F(HeapFixture, RequestsBeyondTheBudgetFailWithoutThrowing) {
  ui::SetHeapBudget(ui::HeapInUse() + 256);
  ui::HeapBuffer small, large;
  EXPECT_TRUE(small.Allocate(64));
  EXPECT_FALSE(large.Allocate(1000));
  EXPECT_TRUE(large.Empty());
  using Big = std::array<char, 4096>;
  EXPECT_FALSE(ui::HeapNew<Big>());
}

TEST_F(HeapFixture, TheLargestFreeBlockIsExactlyWhatOneRequestCanGet) {
  // The request one byte too large comes first; its failure must cost nothing, or the exact fit
  // after it would fail too.
  for (std::size_t spare : {100u, 1000u, 4097u}) {
    ui::SetHeapBudget(ui::HeapInUse() + spare);
    const std::size_t largest = ui::HeapLargestFree();
    ui::HeapBuffer buffer;
    EXPECT_FALSE(buffer.Allocate(largest + 1)) << spare;
    EXPECT_TRUE(buffer.Allocate(largest)) << spare;
  }
}

TEST_F(HeapFixture, TheNthAllocationFailsOnce) {
  // Counted from this call: the second allocation fails, the third works again.
  ui::FailAllocationAfter(2);
  auto first = ui::HeapNew<int>(1);
  auto second = ui::HeapNew<int>(2);
  auto third = ui::HeapNew<int>(3);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  ASSERT_TRUE(third);
  EXPECT_EQ(*third, 3);
}

}  // namespace
