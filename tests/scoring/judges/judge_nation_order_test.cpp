/*
 * Sorts all fifteen panel positions with CompareJudgesByNation and checks the whole resulting
 * order. Each seat takes its person and name from block::Officials but its nation from the current
 * segment, so CurrentSegment must be set before Seat runs.
 */
#include "scoring/judges/judge_nation_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"

namespace skx::scoring {
namespace {

void Seat(int position, int32_t person, const char* nation, const char* family, const char* given) {
  block::Officials[position].PCT_ID = person;
  CopyText(block::Officials[position].PCT_FNAMEC, family);
  CopyText(block::Officials[position].PCT_GNAME, given);
  CopyText(block::CurrentSegment->SCP_JNATnn[position], nation);
}

TEST(JudgeNationOrderTest, JudgesOfANationTogetherByNameAndEmptySeatsLast) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  block::LayOutCompetitionBlock();
  block::CurrentSegment = &block::LoadedSegments[0];
  Seat(0, 101, "GER", "MULLER", "Anna");
  Seat(1, 102, "AUT", "ZELLER", "Eva");
  Seat(2, 103, "GER", "MULLER", "Aaron");
  Seat(3, 0, "FRA", "", "");  // a nation but nobody in the seat
  Seat(4, 105, "AUT", "ADLER", "Kurt");
  Seat(5, 106, "CAN", "BROWN", "Lee");

  std::vector<int16_t> positions;
  for (int16_t p = 0; p < 15; ++p) positions.push_back(p);
  // The sort must be stable because empty seats compare equal and are expected to stay in
  // ascending position.
  std::stable_sort(positions.begin(), positions.end(),
                   [](int16_t a, int16_t b) { return CompareJudgesByNation(a, b) < 0; });

  // AUT gives ADLER (4) before ZELLER (1), and the two MULLERs fall to the given name, Aaron (2)
  // before Anna (0).
  const std::vector<int16_t> expected = {4, 1, 5, 2, 0, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  EXPECT_EQ(positions, expected);
  EXPECT_EQ(CompareJudgesByNation(3, 6), 0);
}

}  // namespace
}  // namespace skx::scoring
