/*
 * Gives the two program-wide segment values storage, cleared at start.
 */
#include "core/block/loaded_segment_state.h"

namespace skx::block {

char LoadedSegmentTitle[256] = {};
int32_t RefereeIsJudge = 0;

}  // namespace skx::block
