/*
 * Checks that seeded random numbers repeat and stay in range, and that the log keeps order, levels
 * and a bounded number of lines.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.below(1000);
    EXPECT_EQ(x, b.below(1000));
    // Different seeds may agree on single draws, so one difference in the hundred is enough.
    differs |= x != c.below(1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegersExcludeTheUpperEndAndReachEveryValue) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = random.below(4);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 4);
    seen.insert(x);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(random.below(1), 0);
  // Equal ends leave no integer once the upper one is excluded; the lower end is returned.
  EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Random, FloatsStayInsideBothEnds) {
  engine::Random random(9);
  for (int i = 0; i < 10000; ++i) {
    const float x = random.range(-1.0f, 1.0f);
    ASSERT_GE(x, -1.0f);
    ASSERT_LE(x, 1.0f);
  }
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Log, KeepsLinesInOrderWithTheirLevelAndReadsSinceAMark) {
  engine::Log log;
  log.info("Interstitial loaded");
  // Taken before the next line is added, so reading from it starts at that line.
  const auto mark = log.end();
  log.error("File missing");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Error);
  auto it = log.since(mark);
  ASSERT_NE(it, log.linesEnd());
  EXPECT_EQ(it->text, "File missing");
  EXPECT_TRUE(log.contains("Interstitial loaded"));
}

TEST(Log, DropsTheOldestLinesPastItsCapAndKeepsNumbering) {
  engine::Log log;
  // Five lines too many push out "0" to "4".
  for (std::size_t i = 0; i < engine::Log::kKeptLines + 5; ++i) log.info(std::to_string(i));
  EXPECT_EQ(log.lines().size(), engine::Log::kKeptLines);
  EXPECT_EQ(log.lines().front().text, "5");
  // Positions count dropped lines too, so the last line is still found by its running number.
  EXPECT_EQ(log.since(log.end() - 1)->text, std::to_string(engine::Log::kKeptLines + 4));
}

}  // namespace
