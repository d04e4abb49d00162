// The live technical score and the interim calculation that the tick runs at
// their intervals while a performance is skated.
#pragma once

#include "core/block/live_score_record.h"
#include "core/store/records.h"

namespace skx::run {

// PRF_M1TOT := the sum of the element scores. Recalculates the GOE of every
// element with at least three marks, and of an element whose code was
// removed since the snapshot. True when a GOE was recalculated or a code or
// half changed since the snapshot.
bool CalcLiveTechnicalScore(store::PrfRecord& performance, const block::LiveScoreRecord& live,
                            const block::LiveScoreRecord& snapshot);

// The technical score, the components that have three marks and a change,
// the deductions when they changed, and the points. True when anything
// changed since the snapshot.
bool InterimCalculation(store::PrfRecord& performance, const block::LiveScoreRecord& live,
                        const block::LiveScoreRecord& snapshot);

}  // namespace skx::run
