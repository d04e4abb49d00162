// Pairs programs under the built-in rules: free skating (senior and junior,
// and the novice levels) and short programs.
#pragma once

#include <cstdint>

#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesPairsFree();
void RulesPairsFreeNovice();
void RulesPairsShortSenior();
void RulesPairsShortJunior();
void RulesPairsShortNovice();

// Fill the records as the rule sets do; false for a level they do not check.
bool FillPairsFreeRules(char level, FreeProgramRules* rules);
bool FillPairsFreeNoviceRules(char level, FreeProgramRules* rules);
bool FillPairsShortRules(char level, ShortProgramRules* rules);

int32_t CheckPairsFree(int16_t categoryType, int16_t segmentType, char* code,
                       FreeProgramRules* rules, FailedPartMask* mask, int16_t depth, int32_t index);
int32_t CheckPairsFreeNovice(int16_t categoryType, int16_t segmentType, const char* code,
                             FreeProgramRules* rules, int16_t depth);
int32_t CheckPairsShortSenior(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);
int32_t CheckPairsShortJunior(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);
int32_t CheckPairsShortNovice(int16_t categoryType, int16_t segmentType, const char* code,
                              ShortProgramRules* rules);

}  // namespace skx::verify
