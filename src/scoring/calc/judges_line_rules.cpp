/*
 * Answers small questions of the judges' line: whether a mark or vote is acceptable, which code
 * belongs to a slot, what falls cost and what a split judge marks. The deduction lookups share
 * MapOf, which picks one map by discipline, and both fall conversions share FallCost, so they stay
 * each other's inverse. Lookups that depend on the current segment give -1 or 0 when none is
 * loaded.
 */
#include "scoring/calc/judges_line_rules.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "scoring/calc/judges_line_maps.h"

namespace skx::scoring {
namespace {

const int16_t* MapOf(char discipline) {
  switch (discipline) {
    case 'D':
      return DanceDeductionMap;
    case 'S':
    case 'P':
      return SinglesPairsDeductionMap;
    case 'T':
      return SynchroDeductionMap;
    default:
      return nullptr;
  }
}

// Takes the 1-based number of the fall, not a count of falls.
int FallCost(int fall) { return fall <= 2 ? 1 : fall <= 4 ? 2 : 3; }

}  // namespace

// 825 passes because 3300 divides by 100; 830 gives 3320 and fails.
int IsValidComponentMark(int16_t mark) {
  return mark > 0 && mark <= 1000 && (mark * 4) % 100 == 0 ? 1 : 0;
}

bool IsJudgeVote(int32_t hundredths) {
  return hundredths >= 0 && hundredths <= JUDGE_VOTE_MOST && hundredths != JUDGE_VOTE_NONE_ON_LINE;
}

int16_t DeductionCodeForSlot(char discipline, int slot) {
  const int16_t* map = MapOf(discipline);
  if (map == nullptr) return -1;
  // A slot out of range gives 0, unlike the -1 of an unfilled slot or unknown discipline, so
  // callers can tell them apart.
  if (slot < 0 || slot >= DEDUCTION_SLOTS) return 0;
  return map[slot];
}

int DeductionSlotForCode(char discipline, int code) {
  const int16_t* map = MapOf(discipline);
  if (map == nullptr) return -1;
  for (int slot = 0; slot < DEDUCTION_SLOTS; ++slot) {
    if (map[slot] == code) return slot;
  }
  return -1;
}

int MajorityDeductionIndex(int slot) {
  if (block::CurrentSegment == nullptr) return -1;
  for (int m = 0; m < 3; ++m) {
    if (block::CurrentSegment->SCP_DEMJnn[m] == slot) return m;
  }
  return -1;
}

// In whole points, not hundredths: five falls cost 1+1+2+2+3 and give -9.
double FallDeductionPoints(int16_t falls) {
  int points = 0;
  for (int fall = 1; fall <= falls; ++fall) points += FallCost(fall);
  return -static_cast<double>(points);
}

int FallsFromDeduction(int deduction) {
  const int target = deduction / 100;
  if (target <= 0) return 0;
  int falls = 0;
  // Adds falls until their cost reaches the target: 500 gives target 5, the running total goes 1,
  // 2, 4, 6, and the result is 400.
  for (int total = 0; total < target;) total += FallCost(++falls);
  return falls * 100;
}

int SplitJudgeComponentCount(int judge) {
  if (judge < 0 || judge >= JUDGE_SLOTS || block::CurrentSegment == nullptr) return 0;
  int count = 0;
  for (const char* name : block::CurrentSegment->SCP_CRSHnn) {
    // An unused component name must be skipped, since strstr finds an empty text in any string.
    if (name[0] != '\0' && std::strstr(SplitJudgeTexts[judge], name) != nullptr) ++count;
  }
  return count;
}

// Gender is tested first, so the category type matters only when gender is neither 'M' nor 'F'.
const char* DisciplineWord(char gender, char categoryType) {
  if (gender == 'M') return "Men";
  if (gender == 'F') return "Women";
  switch (categoryType) {
    case 'D':
      return "Dance";
    case 'P':
      return "Pairs";
    case 'T':
      return "Synchro";
    default:
      return "";
  }
}

}  // namespace skx::scoring
