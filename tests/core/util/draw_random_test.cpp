#include "core/util/draw_random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace skx {
namespace {

std::vector<uint32_t> Draws(uint32_t bound, int count) {
  std::vector<uint32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(DrawBelow(bound));
  return draws;
}

// Every number of a small range comes up about equally often: a modulo of a
// 15-bit value would favour the low numbers of a range that does not divide it.
TEST(DrawRandom, ProgramSourceCoversTheRangeEvenly) {
  (void)SetDrawSource({});
  constexpr uint32_t kBound = 7;
  constexpr int kDraws = 70000;
  std::array<int, kBound> counts{};
  for (uint32_t value : Draws(kBound, kDraws)) {
    ASSERT_LT(value, kBound);
    ++counts[value];
  }
  for (int count : counts) EXPECT_NEAR(count, kDraws / kBound, kDraws / kBound / 10);
  EXPECT_EQ(DrawBelow(0), 0u);
  EXPECT_EQ(DrawBelow(1), 0u);
}

// Two program sources made one after the other (in the same second) draw
// different series; a seeded source repeats its series.
TEST(DrawRandom, ProgramSourcesDifferAndSeededOnesRepeat) {
  (void)SetDrawSource({});
  const std::vector<uint32_t> first = Draws(1000000, 8);
  (void)SetDrawSource({});
  EXPECT_NE(Draws(1000000, 8), first);

  (void)SetDrawSource(SeededDrawSource(42));
  const std::vector<uint32_t> seeded = Draws(100, 20);
  (void)SetDrawSource(SeededDrawSource(42));
  EXPECT_EQ(Draws(100, 20), seeded);
  (void)SetDrawSource({});
}

// A test's source is used until it is replaced, and the call that replaces
// it hands it back.
TEST(DrawRandom, SetDrawSourceHandsBackThePreviousOne) {
  (void)SetDrawSource([](uint32_t bound) { return bound - 1; });
  EXPECT_EQ(DrawBelow(5), 4u);
  DrawSource previous = SetDrawSource([](uint32_t) { return 0u; });
  EXPECT_EQ(DrawBelow(5), 0u);
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous(9), 8u);
  (void)SetDrawSource({});
}

}  // namespace
}  // namespace skx
