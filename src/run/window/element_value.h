// Whether an executed code earns its whole base value in the loaded segment,
// asked as the element list's warning icon and the element code fields'
// colour ask it.
#pragma once

#include "core/store/records.h"

namespace skx::run {

// True for a code that is not empty and has no base value (a base value of
// 0) for the category, the segment and the performance's dance, or one of
// whose parts is not in the element list (the base value leaves it out).
bool ElementValueMissing(const store::CatRecord& category, const store::ScpRecord& segment,
                         const store::PrfRecord& performance, const char* code);

}  // namespace skx::run
