// Applying a record the peer instance sent: the main window hands the decoded
// record with its table code, and the table's accessor writes it in the mode
// given (ACCESS_WRITE_NO_SYNC, so it is never sent back).
#pragma once

#include <cstdint>

namespace skx::store {

// Calls the accessor of PAR PCT SCP BST OPE MOT TIM TTM ELM ELL DGR OOU PEL
// NAT PRF EVT TEC CTE TEM TCC CAT with id := the record's own id (its first
// member) when useOwnId is set, else -1 (the current row). A record of PEL is
// applied to the row with its own PEL_ID. Other codes are dropped. A record
// whose id no row has changes nothing. Returns 1.
int32_t ApplyRecordByTableName(const char* code, void* record, char mode, char useOwnId);

}  // namespace skx::store
