// Storing a segment that the walk collected in the competition block: its
// event, category and segment matched or created, the panel's officials,
// the entries' persons, partners and clubs, the participants, performances,
// planned elements and time schedule, all under the ids of this database.
#pragma once

#include <cstdint>

#include "core/store/records.h"
#include "exchange/import/import_walk_state.h"

namespace skx::exchange {

// Stores the collected segment; afterwards the competition block holds it
// as loaded from the tables. 0.
int32_t StoreImportedSegment(ImportWalk& walk, int32_t participantCount);

// CAT_SCPID1-6 and CAT_LSCPID from the segments of the category in the SCP
// table (by their SCP_NWCAT). 0, or -1 when SCP has no tag "SCP_ID".
int32_t RelinkCategorySegments(store::CatRecord& category);

}  // namespace skx::exchange
