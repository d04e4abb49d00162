// Ice dance under the built-in rules: short dance and free dance. Every
// element that breaks a rule with a deduction adds 1.00 to deduction slot 6.
#pragma once

#include <cstdint>

#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesDanceShort();
void RulesDanceFree();

// Fill the records as the rule sets do; false for a level they do not check.
bool FillDanceShortRules(char level, DanceProgramRules* rules);
bool FillDanceFreeRules(char level, DanceProgramRules* rules);

int32_t CheckDanceShort(int16_t categoryType, int16_t segmentType, char* code,
                        DanceProgramRules* rules, FailedPartMask* mask, int16_t depth,
                        int32_t index);
int32_t CheckDanceFree(int16_t categoryType, int16_t segmentType, char* code,
                       DanceProgramRules* rules, FailedPartMask* mask, int16_t depth,
                       int32_t index);

// 2 for a combination lift (kind X or "COLI"), 3 for a choreographic
// element ("CHLI", "CHSP", "CHTW", "CHSL", "CHST"), else 1.
int32_t DanceLiftGroup(int16_t categoryType, int16_t segmentType, const char* code, char kind);

}  // namespace skx::verify
