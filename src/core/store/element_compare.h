// Whether an element record differs from its stored row, so the import can
// tell which elements it changed.
#pragma once

#include <cstdint>

namespace skx::store {

struct ElmRecord;

// 1 when the row with the record's ELM_ID is missing or differs in a value,
// a name, the short names, the synchro group, the sort text, the group, the
// type or the calculation group; 0 when they agree. ELM_NAMETV and ELM_CALCBV
// do not count.
int32_t ElmRecordChanged(const ElmRecord* record);

}  // namespace skx::store
