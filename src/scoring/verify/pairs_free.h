// Pairs free skating under the built-in rules: senior and junior, and the
// novice levels.
#pragma once

#include <cstdint>

#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesPairsFree();
void RulesPairsFreeNovice();

// Fill the records as the rule sets do; false for a level they do not check.
bool FillPairsFreeRules(char level, FreeProgramRules* rules);
bool FillPairsFreeNoviceRules(char level, FreeProgramRules* rules);

int32_t CheckPairsFree(int16_t categoryType, int16_t segmentType, char* code,
                       FreeProgramRules* rules, FailedPartMask* mask, int16_t depth, int32_t index);
int32_t CheckPairsFreeNovice(int16_t categoryType, int16_t segmentType, const char* code,
                             FreeProgramRules* rules, int16_t depth);

}  // namespace skx::verify
