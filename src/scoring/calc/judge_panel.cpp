/*
 * Answers who on the panel counts: which judge slot fills a position, whether a seat judges a
 * given performance, and what the present judges decided on a deduction. The deduction vote uses
 * the seat test to find how many votes make a majority.
 */
#include "scoring/calc/judge_panel.h"

#include <algorithm>
#include <functional>

#include "core/block/competition_block.h"
#include "core/block/loaded_segment_state.h"
#include "core/util/competition_counts.h"

namespace skx::scoring {

int16_t JudgeSlotForPosition(int16_t position) {
  // The cap keeps the search within the judge seats even if JudgeCount is larger.
  const int count = std::min<int>(block::Live->JudgeCount, JUDGE_SEATS);
  for (int slot = 0; slot < count; ++slot) {
    if (block::JudgeSeatList[slot] == position) return static_cast<int16_t>(slot);
  }
  return -1;
}

bool SeatJudgesPerformance(const store::ScpRecord& segment, const store::PrfRecord& performance,
                           int seat) {
  if (seat < 0 || seat >= 22 || segment.SCP_JIDnn[seat] <= 0) return false;
  const int16_t out = segment.SCP_JOUTnn[seat];
  // The out number is exclusive: with 12, start number 11 is still judged and 12 is not. Zero or
  // less means the seat is never out.
  return out <= 0 || performance.PRF_STNUM < out;
}

int16_t MedianDeductionVote(const store::ScpRecord& segment, const store::PrfRecord& performance,
                            int m) {
  if (m < 0 || m > 2) return 0;
  int16_t votes[JUDGE_SLOTS];
  int present = 0;
  for (int k = 0; k < JUDGE_SLOTS; ++k) {
    votes[k] = performance.PRF_DnnJnn[m][k];
    const int seat =
        k == REFEREE_COLUMN ? REFEREE_SEAT : k;  // the 15th vote is the referee's, seat 16
    if (SeatJudgesPerformance(segment, performance, seat)) ++present;
  }
  // A referee who also judges was counted on two seats, so one is taken off.
  if (block::RefereeIsJudge == 1 && present > 0) --present;
  std::sort(votes, votes + 15, std::greater<int16_t>());
  // The votes are sorted from high to low. With 5 present, index 2 needs three votes for the
  // deduction; with 4 present it also needs three, so an even split gives none.
  const int16_t median = votes[present / 2];
  return median > 0 ? median : 0;
}

}  // namespace skx::scoring
