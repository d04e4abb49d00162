/*
 * Collects the marks that count into the shared accumulator and reduces them to one mean.
 * TrimmedPanelMean works on whatever was gathered last, so nothing else may reset or add marks
 * between the two calls.
 */
#include "scoring/calc/counting_judges.h"

#include "core/block/competition_block.h"
#include "scoring/calc/judge_panel.h"
#include "scoring/calc/mark_accumulator.h"

namespace skx::scoring {

int GatherCountingMarks(const int16_t* marks, int32_t emptyValue, bool (*valid)(int16_t mark),
                        int32_t (*points)(int16_t mark, const void* context), const void* context) {
  ResetMarks(emptyValue);
  int taken = 0;
  const int positions = block::Live->JudgeCount;
  for (int position = 0; position < positions; ++position) {
    const int16_t slot = JudgeSlotForPosition(static_cast<int16_t>(position));
    if (slot < 0) continue;
    const int16_t mark = marks[slot];
    if (!valid(mark)) continue;
    AddMark(points(mark, context));
    ++taken;
    // The limit counts valid marks, not positions: a judge without a valid mark is passed over and
    // the next position moves up.
    if (taken >= block::Live->CountingJudgeCount) break;
  }
  return taken;
}

int32_t TrimmedPanelMean(int n) {
  const char kind = block::LoadedEvent->EVT_CALCTM;
  const bool trim = (kind == 'D' && n > 6) || (kind == 'C' && n > 5) || (kind == 'B' && n > 4);
  // Seven marks under 'D' lose one at each end and the mean is taken over 5; six marks under 'D'
  // all count.
  return trim ? TrimmedMean(1, 1, n - 2) : TrimmedMean(0, 0, n);
}

}  // namespace skx::scoring
