// Who sits where on the panel: the judge slot of a panel position and the
// majority deduction that the present judges voted for.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// The first judge slot 0..JudgeCount-1 whose JudgeSeatList entry is the
// position; -1 when none.
int16_t JudgeSlotForPosition(int16_t position);

// 1 when the official of seat index `seat` (0-based, SCP_JIDnn) judges the
// performance: the seat holds a person and the performance's start number is
// below the seat's out number (or the seat is never out).
bool SeatJudgesPerformance(const store::ScpRecord& segment, const store::PrfRecord& performance,
                           int seat);

// The median of the judges' votes (PRF_DddJ01-15, d = m + 1) on majority
// deduction m (0-2), counting the present judges and the referee (vote 15,
// seat 16) once even when the referee also judges. 0 when the median vote is
// 0 or below.
int16_t MedianDeductionVote(const store::ScpRecord& segment, const store::PrfRecord& performance,
                            int m);

}  // namespace skx::scoring
