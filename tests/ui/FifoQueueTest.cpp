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
      queue.push_back(step);
      expected.push_back(step);
    } else {
      ASSERT_FALSE(queue.empty());
      ASSERT_EQ(queue.front(), expected.front()) << step;
      queue.pop_front();
      expected.pop_front();
    }
    ASSERT_EQ(queue.empty(), expected.empty()) << step;
    if (step % 1000 == 999) {
      queue.clear();
      expected.clear();
    }
  }
}

}  // namespace
