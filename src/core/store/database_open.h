// Opening, creating and closing the tables of the data folder (DataFolder):
// each table is NAME.dbf with its compound index NAME.cdx, created from its
// built-in description when missing. CFG is opened first and on its own; the
// other 38 together by OpenDatabase; OOU never.
#pragma once

#include <cstdint>
#include <span>

namespace skx::xbase {
class Table;
}

namespace skx::store {

struct TableDescription;

// Opens DataFolder/name (name may begin with a subfolder, "$$update/PRF")
// with its index. A missing table is created empty with the description's
// fields and tags; a missing or unusable index is rebuilt from the tags. A
// table file that exists but cannot be opened is never created anew: that is
// logged and gives null. The caller owns the table (CloseTableHandle).
xbase::Table* OpenOrCreateTable(const char* name, const TableDescription& description);

// Opens the 38 tables in their fixed order into their handles, then loads
// the element lists (when their loaders are registered), unless the lists
// in memory came from these element tables and nobody wrote them since.
// 0, or -1 at the first table that fails (the tables before it stay open,
// the rest stay unset, the lists are not loaded).
[[nodiscard]] int32_t OpenDatabase();
// Closes the 38 tables; CFG stays open. 0.
int32_t CloseDatabase();
// 0, or -1 when CFG can be neither opened nor created.
[[nodiscard]] int32_t OpenCfgTable();
int32_t CloseCfgTable();

// The 38 table codes in the order OpenDatabase opens them.
std::span<const char* const> DatabaseTableCodes();

}  // namespace skx::store
