// Pairs short programs under the built-in rules: each element is judged as
// a whole, its allowance taken before its content is tested.
#pragma once

#include <cstdint>

#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesPairsShortSenior();
void RulesPairsShortJunior();
void RulesPairsShortNovice();

// Fills the record for a level; false for a level without short-program rules.
bool FillPairsShortRules(char level, ShortProgramRules* rules);

int32_t CheckPairsShortSenior(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);
int32_t CheckPairsShortJunior(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);
int32_t CheckPairsShortNovice(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);

}  // namespace skx::verify
