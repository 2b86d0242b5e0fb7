#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "ui/memory/FifoQueue.h"

namespace {

// Pushes and pops interleaved at random, so that the queue empties, compacts and grows, always
// giving what a std::deque gives.
TEST(FifoQueue, GivesItemsInTheOrderTheyCameThroughEveryCompaction) {
  std::mt19937 random(7);
  ui::FifoQueue<int> queue;
  std::deque<int> expected;
  for (int step = 0; step < 5000; ++step) {
    if (random() % 3 != 0 || expected.empty()) {
      queue.Push(step);
      expected.push_back(step);
    } else {
      ASSERT_FALSE(queue.Empty());
      ASSERT_EQ(queue.Front(), expected.front()) << step;
      queue.Pop();
      expected.pop_front();
    }
    ASSERT_EQ(queue.Empty(), expected.empty()) << step;
    if (step % 1000 == 999) {
      queue.Clear();
      expected.clear();
    }
  }
}

}  // namespace
