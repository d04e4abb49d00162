// The calculation group (ELM_GROUP letter) that selects the element rows
// valid for a category type and segment type.
#pragma once

#include <cstdint>

namespace skx::scoring {

// The group of the element lookups: ice dance 'D' with segment 'C' 'C', 'D'
// 'D', 'O' 'O', 'S' 'R', any other 'I'; pairs 'P'; singles and mixed ('S',
// 'M') 'S'; synchronized 'T' with segment 'S' 'U', any other 'T'; every other
// category a blank.
char CalcGroupOf(int16_t categoryType, int16_t segmentType);

// The group of the setup dialogs and of MaxElementBaseValue: as CalcGroupOf,
// but ice dance and synchronized give a blank for segment types without a
// group of their own (ice dance 'F' gives 'I', synchronized 'F' gives 'T').
char ElementCalcGroup(int16_t categoryType, int16_t segmentType);

}  // namespace skx::scoring
