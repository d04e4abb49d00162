// The initial values of a new entry and of a new performance.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

// Active, no totals or places, and every segment slot "not in segment"
// ('M') with no points, places or indexes. Other members stay. Returns it.
store::ParRecord* InitParRecord(store::ParRecord* entry);

// Every grade of execution empty (9), every component mark empty (-9), every
// judges' deduction vote empty (-99), status 'M', PRF_QUALIF blank. Other
// members stay; callers clear the record first. Returns it.
store::PrfRecord* InitPrfRecord(store::PrfRecord* performance);

}  // namespace skx::scoring
