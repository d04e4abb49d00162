// Short programs of singles under the built-in rules: five rule sets by level
// and gender, one checker each.
#pragma once

#include <cstdint>

#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesMenShortSenior();
void RulesMenShortJunior();
void RulesLadiesShortSenior();
void RulesLadiesShortJunior();
void RulesSinglesShortNovice();

// Fills the record as the rule set does (PerformanceId excepted).
enum class ShortSinglesSet { Novice, LadiesJunior, MenJunior, LadiesSenior, MenSenior };
void FillShortSinglesRules(ShortSinglesSet set, char gender, ShortProgramRules* rules);

// Checkers: 1 accepts the element (or part), anything else fails it.
int32_t CheckMenShortSenior(int16_t categoryType, int16_t segmentType, char* code,
                            ShortProgramRules* rules, FailedPartMask* mask, int16_t depth,
                            int32_t index);
int32_t CheckMenShortJunior(int16_t categoryType, int16_t segmentType, char* code,
                            ShortProgramRules* rules, FailedPartMask* mask, int16_t depth,
                            int32_t index);
int32_t CheckLadiesShortSenior(int16_t categoryType, int16_t segmentType, char* code,
                               ShortProgramRules* rules, FailedPartMask* mask, int16_t depth,
                               int32_t index);
int32_t CheckLadiesShortJunior(int16_t categoryType, int16_t segmentType, char* code,
                               ShortProgramRules* rules, FailedPartMask* mask, int16_t depth,
                               int32_t index);
int32_t CheckSinglesShortNovice(int16_t categoryType, int16_t segmentType, char* code,
                                ShortProgramRules* rules, FailedPartMask* mask, int16_t depth,
                                int32_t index);

}  // namespace skx::verify
