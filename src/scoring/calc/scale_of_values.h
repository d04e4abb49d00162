// The scale of values of an element: the points of the grades -5 to +5
// derived from its calculation base value (ELM_CALCBV) by the percentages of
// its discipline.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// Value column (0-10, grades -5..+5) := (truncate(ELM_CALCBV x percent) +
// 50) / 100, negated for the negative grades. Column 5 (the base value) is
// never computed: a message is logged and the column stays.
void SovStepValue(store::ElmRecord* element, int column, double percent);

// The ten grade columns of an element of the discipline's groups; elements
// of other groups stay as they are. Singles and pairs ('S', 'P') and
// synchronized ('T', 'U') take ELM_VAL4 as calculation base when ELM_CALCBV
// is 0 or less; ice dance ('C', 'D', 'O', 'R', 'I') uses ELM_CALCBV as it
// is. Choreographic elements (ELM_SNAMWL with "CH" and type 'S' in singles
// and pairs, type 'M' in ice dance) have scales of their own.
void CalcSinglesPairsSov(store::ElmRecord* element);
void CalcDanceSov(store::ElmRecord* element);
void CalcSynchroSov(store::ElmRecord* element);

}  // namespace skx::scoring
