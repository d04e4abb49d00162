// State and operations shared by the two table rule sets: the rule slots of
// the segment's verification group, the working copy whose numbers a run
// uses up, the tallies, and the record of the element under check.
//
// User-interface thread only; one verification at a time.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"
#include "scoring/verify/element_services.h"
#include "scoring/verify/element_tally.h"

namespace skx::verify {

using elements::GroupRule;
using elements::RULE_SLOTS;

extern GroupRule LoadedRuleSlots[RULE_SLOTS];
// 1 while LoadedRuleSlots hold the rules of the loaded segment.
extern int32_t RuleSlotsLoaded;
extern GroupRule WorkingRuleSlots[RULE_SLOTS];
extern ElementTally TallyA;  // by CleanCode
extern ElementTally TallyB;  // by BaseCode
extern ElementTally TallyC;  // distinct elements (US variant)
extern char DowngradeFlags[4];

// Loading a segment makes the next table-rule run read the rules again.
void ForgetVerificationRules();

struct ElementWorkRecord {
  char Code[101];
  char CleanCode[101];  // upper case, without '<' and '!' (jumps: without edge and bonus marks too)
  char BaseCode[101];   // short name without level (jumps: without revolutions); empty for
                        // combinations
  char Kind;
  char CategoryType;
  int16_t SegmentType;
  char IsCombined;  // a '+' in a code that is not synchronized
  char IsPrepared;
};

// A zeroed record for a code.
ElementWorkRecord MakeWorkRecord(const char* code, char categoryType, int16_t segmentType);

// Fills CleanCode, BaseCode, Kind and IsCombined once. 1.
int32_t PrepareElementRecord(ElementWorkRecord* record);

bool SlotIsActive(const GroupRule& slot);
// 1 when the text is empty, the slot has no element codes, or the text is
// one of them.
int32_t SlotAcceptsCode(const GroupRule& slot, const char* text);
// BaseCode for a slot of level 1, else CleanCode.
std::string ComparedText(const GroupRule& slot, const ElementWorkRecord& record);
// Active, its rule level fits the depth, its element type holds the kind,
// and it accepts the compared text.
bool SlotApplies(const GroupRule& slot, const ElementWorkRecord& record, int16_t depth,
                 const std::string& compared);

// Takes the required-element rules (type 0) that an element fulfils: 0 when
// one was taken, else 1.
int32_t TakeTypeZeroRules(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                          int16_t depth);
void ClearGroupTallies();

int32_t RuleSlotsAllowElement(const char* kinds, const char* code);
int32_t TakeRuleSlotQuota(GroupRule* slot);
int32_t SumMatchingSlotCounts(const char* kinds);
int32_t CountTallyAHits(const GroupRule& slot);
int32_t CountTallyBHits(const GroupRule& slot);
void ReadDowngradeFlags(const GroupRule& slot);
// S, D, T, Q single to quadruple jumps, 1 to 4 single to quadruple Axels;
// a downgraded jump counts one revolution less when the slot allows it.
char JumpRotationClass(const store::ElmRecord& element, const char* code);

// Start of a run: the rules of the group read when not yet loaded, the
// tallies cleared and the working copy taken.
void StartGroupRun(int32_t groupId);

}  // namespace skx::verify
