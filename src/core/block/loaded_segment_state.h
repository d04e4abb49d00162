// Program-wide values beside the competition block that the segment loader
// sets for the loaded segment and that the run window and the calculation
// read.
#pragma once

#include <cstdint>

namespace skx::block {

// "<event> - <category>[ - <segment>]", each name without trailing blanks.
extern char LoadedSegmentTitle[256];

// 1 when the referee's seat (SCP_JID16) holds a person who also sits in one
// of the judge seats 1-13; the deduction majority then counts that person once.
extern int32_t RefereeIsJudge;

}  // namespace skx::block
