// Stand-in for the entry sorting of the event setup: logs the call and
// leaves the entry list in load order. 0.
#pragma once

#include <cstdint>

namespace skx::scoring {

int32_t StandInResortEntriesByEntryNumber();

}  // namespace skx::scoring
