// The output level: the event, category and segment whose output list is
// worked on, and the dispatcher that hands one output definition to each
// feed it names. After a synchronisation change from the peer the level is
// reloaded before every output, so the feeds never work on stale rows.
//
// User-interface thread only.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::outputs {

struct OutputLevel {
  int32_t eventId = 1;
  int32_t categoryId = -1;
  int32_t segmentId = -1;
};

// The remembered level (event 1, no category, no segment at start).
OutputLevel CurrentOutputLevel();

// 'S' with a segment id above 0, else 'C' with a category id above 0, else 'E'.
char OutputLevelLetter(int32_t categoryId, int32_t segmentId);

// Loads the level unless it is the one loaded and remembered (force loads it
// anyway), then remembers the ids the load left in the live record and sets
// its SelectionLevel letter.
void SetOutputLevel(int32_t eventId, int32_t categoryId, int32_t segmentId, int force);

// Once on (after a received synchronisation change), it stays on.
void SetReloadBeforeOutput(int reload);
bool ReloadBeforeOutput();

// Runs the definition through the feeds whose flags are exactly 1, in the
// order PDF, INF/CRS, CIS, ODF, TV, each with the dispatcher's own copy and
// the mode; every feed runs whatever an earlier one did. Always 0.
int RunOutputDefinition(store::OouRecord definition, int mode);

// Back to the state at start (tests).
void ResetOutputLevel();

}  // namespace skx::outputs
