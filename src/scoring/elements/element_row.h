// Reading one element row by id from the element table itself, where the
// analysis of synchronized codes wants the table's current values.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Reads the ELM row with that id into element; false (element untouched)
// when there is no such row. Without an open data folder the element list
// stands in for the table.
bool ReadElementRow(int32_t id, store::ElmRecord* element);

}  // namespace skx::scoring
