// The plain table rule set: the rules of the segment's verification group
// (WBG/WBP) applied to each element as a whole.
#pragma once

#include <cstdint>

#include "scoring/verify/group_rule_state.h"

namespace skx::verify {

void RulesFromGroup();

// 1 when the element counts, 0 when it fails (as a whole).
int32_t CheckFromGroup(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                       int16_t depth);

}  // namespace skx::verify
