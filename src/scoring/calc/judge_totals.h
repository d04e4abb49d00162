// Each judge's own totals of a performance, as the judges' statistics print
// them. Judge columns 0-14 are the mark columns (the 15th the referee's).
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// GOE points of the judge's grades over the elements with a base value.
int16_t JudgeGoeTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                      const store::PrfRecord& performance, int judge);
// The judge's component marks with the segment's factors.
int16_t JudgeComponentTotal(const store::ScpRecord& segment, const store::PrfRecord& performance,
                            int judge);
// Base values plus the judge's GOE points of the graded elements, plus the
// performance's bonus points.
int16_t JudgeTechnicalTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                            const store::PrfRecord& performance, int judge);
// The trimmed mean of the seated judges' GOE totals (one highest and lowest
// dropped up to ten judges, two of each above).
int32_t TrimmedGoeTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                        const store::PrfRecord& performance);
// technical + components - the entered deductions (unfactored), with the
// segment factor.
int16_t JudgeSegmentTotal(const store::ScpRecord& segment, const store::PrfRecord& performance,
                          int32_t technical, int32_t components);

}  // namespace skx::scoring
