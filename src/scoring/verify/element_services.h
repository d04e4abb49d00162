// What program verification uses of the element lists and the code
// analysis: kinds, lookups, canonical codes, base values and the rules of a
// verification group. Kept in one place so the checkers name the operations
// by their own names and nothing else.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::verify::elements {

inline constexpr int16_t ANY_CALC_GROUP = -1;
inline constexpr int ELEMENT_LIST_SLOTS = 4000;
extern store::ElmRecord ElementList[ELEMENT_LIST_SLOTS];

const store::ElmRecord* FindElement(int16_t categoryType, int16_t segmentType, const char* code,
                                    int16_t calcGroup);
char ClassifyElement(int16_t categoryType, int16_t segmentType, const char* code, int16_t danceCode);
const char* CanonicalElementCode(int16_t categoryType, int16_t segmentType, const char* code,
                                 int16_t calcGroup);
const char* ElementShortCode(int16_t categoryType, int16_t segmentType, const char* code,
                             int16_t calcGroup);
int16_t ElementBaseValue(int16_t categoryType, int16_t segmentType, const char* code,
                         int16_t danceCode, char kind, int16_t halfPercent, int16_t dancePercent);
int16_t DanceElementFactor(const store::CatRecord& category, const store::ScpRecord& segment,
                           char kind);

inline constexpr int RULE_SLOTS = 30;
inline constexpr int RULE_CODES = 20;

struct GroupRule {
    int32_t Priority;
    char ElementGroup;
    char ElementType[11];
    char CalcGroup;
    char ElementCodes[RULE_CODES][16];
    int16_t HasElementCodes;
    int16_t Level;
    int16_t Number1;
    int16_t Number2;
    int16_t Number3;
    char ConditionCodes[RULE_CODES][16];
    int16_t RuleType;
    int16_t RuleLevel;
    int16_t UsedCount;
};

int32_t FindVerificationRules(GroupRule rules[RULE_SLOTS], int32_t groupId);

}  // namespace skx::verify::elements
