// Rebuilding tables to their built-in structure: every row is copied into a
// fresh table field by field for the fields both structures share; new
// fields start empty and a few get defaults. The copy is built beside the
// data folder and replaces the old files only when it is complete, so a
// crash at any moment leaves a usable table (at worst without its index,
// which the next open rebuilds). The pre-upgrade files of a table whose
// structure changes are kept in the "$$update" subfolder until the next
// rebuild of the same table changes it again; a table that already has the
// built-in structure loses nothing, so no copy of it is made. What a rebuild
// makes for itself goes when it is done: the folders too, once empty.
#pragma once

#include <cstdint>

namespace skx::store {

struct TableDescription;

// The folder that keeps the pre-upgrade files, below DataFolder.
inline constexpr const char* kUpgradeFolder = "$$update";

// Rebuilds DataFolder/NAME to the description (NAME is the description's
// code). A table file that exists but cannot be read is left as it is
// (logged). A missing table is created empty. Returns 0.
int32_t UpdateTableStructure(const TableDescription& description);

// Rebuilds the 34 kept tables (every table must be closed), gives the new
// fields of SCP and PCT their defaults, and deletes the report tables and
// the output queue files of the working folder. A stored database version
// (CurrentCfg) below 11010 empties WBP first. Returns 0.
int32_t UpdateDatabaseStructure();

// Writes the defaults of new fields into the empty fields of every row:
// SCP_DEMJ01-03 "-1", SCP_START "0", PCT_CURFLG "1". Returns 1.
int32_t FillNewFieldDefaults(const TableDescription& description);

}  // namespace skx::store
