// Rules from the verification tables: the rules of a verification group
// (WBG/WBP), loaded into 30 slots once per loaded segment, and the two rule
// sets that apply them (the plain one and the US variant).
#pragma once

#include <cstdint>

#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesFromGroup();
void RulesFromGroupUs();

// 1 when the element counts, 0 when it fails (as a whole).
int32_t CheckFromGroup(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                       int16_t depth);
// The US variant: marks failing parts in the mask, may append "+REP" to the
// record's Code, and adds the "+EXEL" deduction to rules->VerificationDeduction.
int32_t CheckFromGroupUs(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                         DanceProgramRules* rules, FailedPartMask* mask, int16_t depth);

}  // namespace skx::verify
