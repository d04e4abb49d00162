/*
 * Resolves the deductions that judges vote on into medians and sums all slots with their percent
 * factors. One shared walk over the majority deductions serves both the performance record and the
 * live record; only the performance path goes on to compute a total.
 */
#include "scoring/calc/deductions.h"

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "scoring/calc/judge_panel.h"
#include "scoring/calc/points_math.h"
#include "scoring/calc/round_percent.h"

namespace skx::scoring {

namespace {

// Calls write(slot, median) for each majority deduction of the segment.
template <typename Write>
void ForEachMajorityDeduction(const store::PrfRecord& performance, Write write) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int m = 0; m < 3; ++m) {
    // The slot is a 0-based index, and a value out of range switches that vote off. If two votes
    // name the same slot, the later median stays.
    const int slot = segment.SCP_DEMJnn[m];
    if (slot >= 0 && slot < DEDUCTION_SLOTS)
      write(slot, MedianDeductionVote(segment, performance, m));
  }
}

}  // namespace

int16_t CalcDeductions(store::PrfRecord* performance) {
  ForEachMajorityDeduction(*performance, [performance](int slot, int16_t median) {
    // The medians must be in PRF_DEDnn before the summing loop reads it.
    performance->PRF_DEDnn[slot] = median;
  });
  const store::ScpRecord& segment = *block::CurrentSegment;
  int32_t total = 0;
  int32_t term = 0;
  for (int slot = 0; slot < DEDUCTION_SLOTS; ++slot) {
    // Each slot is rounded by itself before it is added, and term is left holding the last slot's
    // value for the return.
    term = RoundPercent(performance->PRF_DEDnn[slot], segment.SCP_DEFRnn[slot]);
    total += term;
  }
  performance->DeductionTotal = StoredPoints(total);
  return StoredPoints(term);
}

void CalcLiveMajorityDeductions(store::PrfRecord* performance) {
  // The performance is only read here; its deductions and DeductionTotal stay as they are.
  ForEachMajorityDeduction(
      *performance, [](int slot, int16_t median) { block::Live->Deductions[slot] = median; });
}

}  // namespace skx::scoring
