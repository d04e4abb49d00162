// The marks that count for one panel value: the first CountingJudgeCount
// judges, in panel-position order, who gave a valid mark, and the trimmed
// mean the event's trimming kind asks for.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Resets the accumulator with emptyValue and adds, for each judge who counts
// and whose mark in marks (one per judge slot) passes valid, points(mark).
// Returns the number of marks added.
int GatherCountingMarks(const int16_t* marks, int32_t emptyValue, bool (*valid)(int16_t mark),
                        int32_t (*points)(int16_t mark, const void* context), const void* context);

// The mean of the n gathered marks by the event's trimming kind EVT_CALCTM:
// 'D' drops the highest and the lowest from 7 marks on, 'C' from 6, 'B' from
// 5; any other kind never drops.
int32_t TrimmedPanelMean(int n);

}  // namespace skx::scoring
