// The field mappers: a whole record moved between memory and the current row
// of its table, or the attributes of one XML element, one TransferField per
// mapped member in the record's fixed order, the same in all four modes.
// A mapper never positions, appends, locks or flushes: the caller has made
// the wanted row current before and flushes after.
#pragma once

#include <cstdint>

#include "core/store/field_transfer.h"

namespace skx::store {

struct RecordMapping;

// Transfers every mapped member of a record described by the mapping.
// Missing fields are reported one by one and skipped. Returns 0.
int32_t TransferRecordFields(const RecordMapping& mapping, char mode, void* record,
                             TransferHandle handle);

}  // namespace skx::store
