#include "scoring/judges/judge_nation_order.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"

namespace skx::scoring {

namespace {

bool HasPerson(int16_t position) {
  return position >= 0 && position < JUDGE_SLOTS && block::Officials[position].PCT_ID >= 1;
}

}  // namespace

int CompareJudgesByNation(int16_t a, int16_t b) {
  // Two empty seats are equal, so that the comparison stays a consistent
  // order for the sort.
  if (!HasPerson(a)) return HasPerson(b) ? 1 : 0;
  if (!HasPerson(b)) return -1;
  if (int order =
          std::strcmp(block::CurrentSegment->SCP_JNATnn[a], block::CurrentSegment->SCP_JNATnn[b])) {
    return order;
  }
  const store::PctRecord& first = block::Officials[a];
  const store::PctRecord& second = block::Officials[b];
  if (int order = std::strcmp(first.PCT_FNAMEC, second.PCT_FNAMEC)) return order;
  return std::strcmp(first.PCT_GNAME, second.PCT_GNAME);
}

}  // namespace skx::scoring
