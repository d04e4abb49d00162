// The US variant of the table rule set ([General] US_VERIFY=1): more rule
// types, failing parts marked precisely, repeated jumps of free skating
// marked "+REP", and a deduction for extra elements and, in ice dance, for
// every failing element.
#pragma once

#include <cstdint>

#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesFromGroupUs();

// 1 when the element counts, 0 when it fails. Marks failing parts in the
// mask, may append "+REP" to the record's Code, and adds the "+EXEL"
// deduction to rules->VerificationDeduction.
int32_t CheckFromGroupUs(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                         DanceProgramRules* rules, FailedPartMask* mask, int16_t depth);

}  // namespace skx::verify
