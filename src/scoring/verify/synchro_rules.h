// Synchronized skating under the built-in rules: elements counted by kind,
// with feature groups that may take elements beyond their kind's limit.
#pragma once

#include <cstdint>

#include "scoring/verify/program_rules.h"

namespace skx::verify {

void RulesSynchroShort();
void RulesSynchroFree();

// Fill the records as the rule sets do; false for a level without rules.
bool FillSynchroShortRules(char level, SynchroProgramRules* rules);
bool FillSynchroFreeRules(char level, SynchroProgramRules* rules);

int32_t CheckSynchroFree(int16_t categoryType, int16_t segmentType, const char* code,
                         SynchroProgramRules* rules);
int32_t CheckSynchroShort(int16_t categoryType, int16_t segmentType, const char* code,
                          SynchroProgramRules* rules);

// The first feature group holding the kind counts one more: 1 while within
// its limit, else 0; 0 when no group holds the kind.
int32_t CountSynchroFeature(SynchroProgramRules* rules, char kind);
// All 20 synchronized-skating element flags of the live record.
void SetSynchroElementFlags(char value);

}  // namespace skx::verify
