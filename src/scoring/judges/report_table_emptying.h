// Emptying a report table before its rows are built again.
#pragma once

namespace skx::xbase {
class Table;
}

namespace skx::scoring {

// Marks every row deleted, going from the first row in record order, then
// packs the table. The report tables live in each instance on its own, so
// no delete record goes to the peer. The selected tag stays selected.
// Nothing happens for a table that is not open.
void EmptyReportTable(xbase::Table* table);

}  // namespace skx::scoring
