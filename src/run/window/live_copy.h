// Moving a performance between its record and the live score record: the
// live record is the master while the performance is skated, and is filled
// from the record when the run window opens and after Next and Prev.
#pragma once

#include "core/block/live_score_record.h"
#include "core/store/records.h"

namespace skx::run {

// Fills the live record from the performance: codes, element deductions
// (the twelfth slot their sum), marks of judge positions 0-14 (components
// 0-15) with their counts, deductions, status and lock; then recalculates
// the segment and marks the live performance as calculated.
void CopyPerformanceToLive(block::LiveScoreRecord& live, const store::PrfRecord& performance,
                           const store::ScpRecord& segment);

// Empties the performance part of the live record for a new performance.
// The judges' lock and their changed flag stay as they are.
void ClearLiveScores(block::LiveScoreRecord& live);

// True when the executed code holds "+TRANS" (any case).
bool HasTransitionCode(const char* code);

}  // namespace skx::run
