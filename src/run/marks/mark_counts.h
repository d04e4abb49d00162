// Counts of the marks in the live score record that the run window shows in
// its judge slots and that decide the slots' colours. Judge positions are
// 0-14 (14 the referee); the component column 15 is counted where the marks
// dialogs fill it.
#pragma once

#include "core/block/live_score_record.h"
#include "core/store/records.h"

namespace skx::run {

// Elements whose GOE mark from this judge is not empty, transitions left out.
int ElementsEnteredByJudge(const block::LiveScoreRecord& live, int judge);

// Components with a mark from this judge among the components the segment
// uses (a non-empty SCP_CRITnn).
int ComponentsEnteredByJudge(const block::LiveScoreRecord& live, const store::ScpRecord& segment,
                             int judge);

// Judge positions 0-14 that voted for majority deduction 0-2 (a vote above 0).
int DeductionVotes(const block::LiveScoreRecord& live, int deduction);

// The sum of the element's ten deduction slots and its own deduction.
int ElementDeductionSum(const block::LiveScoreRecord& live, int element);

// Components the segment uses.
int SegmentComponentCount(const store::ScpRecord& segment);

// Confirmed elements ('X'), transitions left out.
int ConfirmedElementCount(const block::LiveScoreRecord& live);

}  // namespace skx::run
