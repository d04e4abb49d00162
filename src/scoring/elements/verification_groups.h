// Verification groups (WBG) and their rules (WBP): the group a segment is
// verified by, by name and id, and the rules of a group prepared for the
// table-driven rule sets of the program verification.
#pragma once

#include <cstdint>

namespace skx::scoring {

inline constexpr int RULE_SLOTS = 30;
inline constexpr int RULE_CODES = 20;
inline constexpr int RULE_CODE_SIZE = 16;  // 15 characters

// One rule of a verification group, copied from its WBP row. The numbers,
// the rule type and the rule level mean what the rule sets that read them
// make of them.
struct GroupRule {
  int32_t Priority;                                 // WBP_PRIO
  char ElementGroup;                                // ELM_GROUP
  char ElementType[11];                             // ELM_TYPE
  char CalcGroup;                                   // ELM_CALCGR
  char ElementCodes[RULE_CODES][RULE_CODE_SIZE];    // ELM_SNAME split at ';', upper case
  int16_t HasElementCodes;                          // 1 when a code was taken
  int16_t Level;                                    // ELM_WOLVL
  int16_t Number1;                                  // WBP_NUM
  int16_t Number2;                                  // WBP_NUM2
  int16_t Number3;                                  // WBP_NUM3
  char ConditionCodes[RULE_CODES][RULE_CODE_SIZE];  // WBP_COND split at ';', upper case
  int16_t RuleType;                                 // WBP_RTYPE
  int16_t RuleLevel;                                // WBP_RLEVEL
  int16_t UsedCount;                                // counted in by the rule sets
};

inline constexpr int32_t NO_VERIFICATION = 0;
inline constexpr int32_t BUILT_IN_RULES = 1;

// "No verification" 0, "QEV rules" and the empty name 1; any other name the
// WBG_ID of the WBG row of exactly that name, or 1 when none has it.
int32_t VerificationGroupIdByName(const char* name);

// "No verification" for 0, the group's WBG_NAME for an id above 1 whose row
// exists, else "QEV rules". A shared buffer of 40 characters.
const char* VerificationGroupName(int32_t id);

// Clears the 30 slots and copies into them, in WBP_PRIO order, the first 30
// rules of the group. 1, or -1 (slots empty) without the tag "WBP_PRIO".
int32_t FindVerificationRules(GroupRule rules[RULE_SLOTS], int32_t groupId);

}  // namespace skx::scoring
