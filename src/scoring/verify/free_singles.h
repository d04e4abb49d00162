// Free programs of singles under the built-in rules: senior, junior and the
// novice levels.
#pragma once

#include <cstdint>

#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesSinglesFreeSenior();
void RulesSinglesFreeJunior();
void RulesSinglesFreeNovice();

// Fills the record as the rule set of the level does (PerformanceId
// excepted); false for a level without free-program rules.
bool FillSinglesFreeRules(char level, FreeProgramRules* rules);

int32_t CheckSinglesFreeSenior(int16_t categoryType, int16_t segmentType, char* code,
                               FreeProgramRules* rules, FailedPartMask* mask, int16_t depth,
                               int32_t index);
int32_t CheckSinglesFreeJunior(int16_t categoryType, int16_t segmentType, char* code,
                               FreeProgramRules* rules, FailedPartMask* mask, int16_t depth,
                               int32_t index);
int32_t CheckSinglesFreeNovice(int16_t categoryType, int16_t segmentType, char* code,
                               FreeProgramRules* rules, FailedPartMask* mask, int16_t depth,
                               int32_t index);

}  // namespace skx::verify
