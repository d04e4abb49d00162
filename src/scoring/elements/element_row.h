// Reading one element row by id from the element table itself, where the
// analysis of synchronized codes wants the table's current values.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Reads the ELM row with that id into element; false (element untouched)
// when the table has no such row.
bool ReadElementRow(int32_t id, store::ElmRecord* element);

}  // namespace skx::scoring
