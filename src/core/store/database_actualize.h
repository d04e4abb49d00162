// The structure upgrades that run around the open database: CFG at every
// start, and every table on the operator's demand.
#pragma once

#include <cstdint>

namespace skx::store {

// Rebuilds CFG (closed) to its built-in structure. Returns 1.
int32_t UpdateCfgStructure();

// Restructures every table while the program runs, under the "UPDATE"
// window: closes all tables, UpdateDatabaseStructure, opens them again. It
// writes no database version; the callers end the program afterwards.
void ActualizeDatabase();

}  // namespace skx::store
