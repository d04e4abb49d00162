// Rules of the sport that the judges' line protocol and the live feed need,
// independent of the line format.
#pragma once

#include <cstdint>

namespace skx::scoring {

// 1 when the mark (hundredths) is above 0, at most 1000 and a multiple of 25.
int IsValidComponentMark(int16_t mark);

// A judge's deduction vote in hundredths, as the judges' line carries it
// (negative points there, a positive vote here): at most 99.99 points, and
// never 99.00, which the line gives for no vote.
inline constexpr int32_t JUDGE_VOTE_MOST = 9999;
inline constexpr int32_t JUDGE_VOTE_NONE_ON_LINE = 9900;
bool IsJudgeVote(int32_t hundredths);

// The deduction code of a slot in the map of the discipline ('D'; 'S' or
// 'P'; 'T'): -1 for another discipline, 0 for a slot outside 0-16.
int16_t DeductionCodeForSlot(char discipline, int slot);
// The first slot whose code is code; -1 when none or for another discipline.
int DeductionSlotForCode(char discipline, int code);

// The index (0-2) of the first majority deduction of the current segment
// (SCP_DEMJ01-03) that is the slot; -1 when none.
int MajorityDeductionIndex(int slot);

// The synchronized fall deduction of that many falls, negative: falls 1 and
// 2 cost 1 point each, 3 and 4 2 points, every later fall 3 points.
double FallDeductionPoints(int16_t falls);
// Falls x 100 whose deduction reaches the deduction given in hundredths.
int FallsFromDeduction(int deduction);

// How many of the current segment's component short names the split judge
// at that position marks (each component once).
int SplitJudgeComponentCount(int judge);

// "Men", "Women", "Dance", "Pairs", "Synchro" or "" for file names.
const char* DisciplineWord(char gender, char categoryType);

}  // namespace skx::scoring
