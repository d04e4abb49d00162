// The column list of each table, for code that reads a table's columns at run
// time (the change texts of the database synchronisation name theirs).
#pragma once

#include <span>

#include "core/store/tables/columns.h"

namespace skx::store {

// The column list of the table with this code ("PRF"); empty when there is none.
std::span<const Column> TableColumns(const char* code);

}  // namespace skx::store
