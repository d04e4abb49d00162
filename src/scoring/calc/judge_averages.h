// Averages of the judges' marks printed by the judges' statistics: the
// panel's (the referee's mark weighted in) and the judges' alone.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Average component mark (hundredths) of component c over the seats 1-14
// that hold an official; the referee's mark (column 15) counts twice when
// seven or more judges marked, else once and a half.
int32_t PanelComponentAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                              int c);
// The same over seats 1-14 only.
int32_t JudgesComponentAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                               int c);

// Average grade position (1-11 for -5..+5) x 100 of element e, the referee
// weighted as above; 0 for an element without base value.
int32_t PanelGoeAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                        int e);
// The same over seats 1-14 only.
int32_t JudgesGoeAverage(const store::ScpRecord& segment, const store::PrfRecord& performance,
                         int e);

}  // namespace skx::scoring
