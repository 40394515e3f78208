/*
 * Tests the random helpers: values queued with QueueDraws come out before any value from the
 * generator, a seed fixes the sequence, and RandomRange draws through Random. Each test first
 * calls ResetRandom, because the queue and the generator are shared state.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, QueuedDrawsComeFirstThenTheGenerator) {
  platform::ResetRandom();
  platform::QueueDraws({3, 0, 7});
  EXPECT_EQ(platform::Random(10), 3);
  EXPECT_EQ(platform::Random(10), 0);
  // 7 modulo 5 is 2.
  EXPECT_EQ(platform::Random(5), 2) << "a queued value beyond the range is taken modulo n";
  EXPECT_EQ(platform::QueuedDrawCount(), 0u);
}

TEST(Random, RandomizeKeepsTheQueue) {
  platform::ResetRandom();
  platform::QueueDraws({4});
  // Reseeding leaves queued draws in place.
  platform::Randomize();
  EXPECT_EQ(platform::Random(6), 4);
}

TEST(Random, SameSeedSameSequenceAndEveryValueInRange) {
  platform::ResetRandom();
  platform::SetRandSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(platform::Random(7));
  platform::SetRandSeed(42);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    int value = platform::Random(7);
    EXPECT_EQ(value, first[static_cast<std::size_t>(i)]);
    seen.insert(value);
  }
  // 200 draws are expected to hit all seven values.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Random, RangeAndEmptyRanges) {
  platform::ResetRandom();
  // An empty range gives 0 instead of failing.
  EXPECT_EQ(platform::Random(0), 0);
  EXPECT_EQ(platform::RandomRange(5, 5), 5);
  platform::QueueDraws({2});
  // Bounds given high first are used as 4 to 10: 4 plus the queued 2 is 6.
  EXPECT_EQ(platform::RandomRange(10, 4), 6) << "one draw of Random(6) above the lower bound";
  for (int i = 0; i < 100; ++i) {
    int value = platform::RandomRange(3, 8);
    EXPECT_GE(value, 3);
    // The upper bound is excluded.
    EXPECT_LT(value, 8);
  }
}

}  // namespace
