/*
 * Records the call under its name and returns 0, recalculating nothing.
 */
#include "core/standins/scoring_standin.h"

#include "core/standins/standin_calls.h"

namespace skx::scoring {

int32_t RecalculateCategory() {
  standins::RecordStandInCall("RecalculateCategory");
  return 0;
}

}  // namespace skx::scoring
