// What a new record of a table holds where that is not zero. The table
// loader starts each row here before the file's cells are written into it,
// and the dialogs and the setup-file reader take a value they are not given
// from here, so a value left out is the same whichever way a record comes.
#pragma once

#include "core/store/records.h"

namespace skx::store {

// A segment whose factors leave every score as it is, 1.0 each: the segment
// (SCP_FACTOR 100 percent), the components (SCP_CRFRGN 10 tenths), the jumps
// of the second half (SCP_ELFRH2 10 tenths, no bonus) and the ice-dance
// combination lifts (SCP_ELBVF2 100 percent); no deduction decided by the
// judges' majority (SCP_DEMJ01 to SCP_DEMJ03 -1). A factor of 0 would score
// what it applies to at nothing, and a majority slot 0 is the first
// deduction. Other members stay. Returns it.
ScpRecord* StartScpRecord(ScpRecord* segment);

// A new segment, cleared and started: where a field left empty or an
// attribute left out takes the new segment's value.
const ScpRecord& NewScpRecord();

}  // namespace skx::store
