// Deleting a row, with the delete record for the peer instance.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::store {

// With seekFirst set, the row with this id is found first in the tag of the
// table's id field (IdFieldOfTable); the selected tag is kept. Unless noSync
// is set, the delete record of the table and id goes to both peers. The row
// is then marked deleted (it leaves every tag). Returns 1, or -1 when the
// seek found no row (nothing is sent or deleted).
[[nodiscard]] int32_t DeleteCurrentRecord(xbase::Table* table, char seekFirst, int32_t id,
                                          char noSync);

}  // namespace skx::store
