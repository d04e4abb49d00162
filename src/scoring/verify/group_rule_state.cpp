/*
 * Matches elements against the table rules of a verification group and keeps the state that a run
 * shares: rule slots, tallies and downgrade flags. StartGroupRun has to come first, as it clears
 * the tallies and copies the loaded slots over the working ones, whose Number1 TakeTypeZeroRules
 * then counts down. An element travels as an ElementWorkRecord, and matching reads its Kind,
 * CleanCode and BaseCode, so PrepareElementRecord must have filled them. The sums over the working
 * slots therefore depend on which elements were taken before.
 */
#include "scoring/verify/group_rule_state.h"

#include <cstring>

#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"

namespace skx::verify {

GroupRule LoadedRuleSlots[RULE_SLOTS];
int32_t RuleSlotsLoaded = 0;
GroupRule WorkingRuleSlots[RULE_SLOTS];
ElementTally TallyA;
ElementTally TallyB;
ElementTally TallyC;
char DowngradeFlags[4];

namespace {

// An empty string shares nothing, so a slot without an element type adds to none of the sums
// below, whereas SlotApplies lets such a slot fit every kind.
bool SharesLetter(const char* a, const char* b) {
  for (; *a; ++a)
    if (std::strchr(b, *a)) return true;
  return false;
}

bool IsCombinationKind(char kind) {
  return kind == 'C' || kind == 'L' || kind == 'X' || kind == 'c' || kind == 'j';
}

std::string JumpCleaned(std::string text) {
  text = WithoutEdgeMarks(text);
  // The marks with a digit go before the bare letter: with "B" first, "2LOB1" would become "2LO1"
  // and the stray 1 would spoil the comparison.
  for (const char* p : {"b1", "B1", "b2", "B2", "b3", "B3", "b", "B", "q", "Q"})
    text = RemoveEvery(text, p);
  return text;
}

// Number1 is a threshold here, not a remainder: at 2, a row with Total 2 is a hit and one with
// Total 1 is not. Unused entries and unused rows are both empty text and compare equal, so a
// Number1 of at least 1 is what keeps them out.
int32_t CountHits(const GroupRule& slot, const ElementTally& tally) {
  int32_t hits = 0;
  for (const auto& code : slot.ElementCodes)
    for (const TallyEntry& row : tally.Rows)
      if (std::strcmp(code, row.Code) == 0 && row.Total >= slot.Number1) ++hits;
  return hits;
}

}  // namespace

void ForgetVerificationRules() { RuleSlotsLoaded = 0; }

ElementWorkRecord MakeWorkRecord(const char* code, char categoryType, int16_t segmentType) {
  ElementWorkRecord record{};
  StoreCode(record.Code, code ? code : "");
  record.CategoryType = categoryType;
  record.SegmentType = segmentType;
  return record;
}

int32_t PrepareElementRecord(ElementWorkRecord* r) {
  if (r->IsPrepared || r->Code[0] == '\0') return 1;
  std::string clean = Upper(r->Code);
  r->Kind = KindOf(r->CategoryType, r->SegmentType, clean);
  r->IsCombined = std::strchr(r->Code, '+') && r->CategoryType != 'T' ? 1 : 0;
  std::string base;
  if (!IsCombinationKind(r->Kind)) {
    base = CanonicalUpper(r->CategoryType, r->SegmentType, clean);
    // Without the revolutions a name such as "3LZ" becomes "LZ", so a slot of level 1 covers the
    // jump at any number of turns.
    if (r->Kind == 'J' && !base.empty() && base[0] >= '1' && base[0] <= '9') base.erase(0, 1);
  }
  // Removing "<" also removes "<<", so a downgrade can be seen only in Code, not in the cleaned
  // texts.
  for (const char* p : {"<", "!"}) {
    clean = RemoveEvery(clean, p);
    base = RemoveEvery(base, p);
  }
  if (r->Kind == 'J') {
    clean = JumpCleaned(clean);
    base = JumpCleaned(base);
  }
  StoreCode(r->CleanCode, clean);
  StoreCode(r->BaseCode, base);
  r->IsPrepared = 1;
  return 1;
}

bool SlotIsActive(const GroupRule& slot) { return slot.Priority >= 1; }

int32_t SlotAcceptsCode(const GroupRule& slot, const char* text) {
  if (!text || !*text || !slot.HasElementCodes) return 1;
  for (const auto& code : slot.ElementCodes)
    if (code[0] != '\0' && std::strcmp(code, text) == 0) return 1;
  return 0;
}

std::string ComparedText(const GroupRule& slot, const ElementWorkRecord& record) {
  return slot.Level == 1 ? record.BaseCode : record.CleanCode;
}

bool SlotApplies(const GroupRule& slot, const ElementWorkRecord& record, int16_t depth,
                 const std::string& compared) {
  if (!SlotIsActive(slot)) return false;
  // Rule levels count from 1 and depths from 0: level 1 means a whole element, level 2 a part of a
  // combination, level 0 either.
  if (slot.RuleLevel != 0 && slot.RuleLevel != depth + 1) return false;
  // The test for kind 0 is needed because strchr finds the terminating zero of any string, which
  // would make an unprepared record fit every type.
  if (slot.ElementType[0] != '\0' &&
      (record.Kind == 0 || !std::strchr(slot.ElementType, record.Kind)))
    return false;
  return SlotAcceptsCode(slot, compared.c_str()) == 1;
}

int32_t TakeTypeZeroRules(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                          int16_t depth) {
  if (record->Code[0] == '\0') return 1;
  PrepareElementRecord(record);
  if (IsMarkerCode(record->CleanCode)) return 1;
  bool taken = false;
  // The loop does not stop at the first match; one element lowers every slot it fits.
  for (GroupRule& slot : WorkingRuleSlots) {
    if (slot.RuleType != 0) continue;
    std::string compared = ComparedText(slot, *record);
    // SlotAcceptsCode takes an empty text as accepted, so without the first test a combination,
    // which has no BaseCode, would use up slots of level 1.
    if (compared.empty() || !SlotApplies(slot, *record, depth, compared) || slot.Number1 <= 0)
      continue;
    slot.Number1 -= 1;
    taken = true;
  }
  if (record->Kind == 'C' || record->Kind == 'L') {
    std::vector<std::string> parts = SplitParts(record->Code);
    for (size_t k = 0; k < parts.size(); ++k) {
      ElementWorkRecord part = MakeWorkRecord(parts[k].c_str(), categoryType, segmentType);
      // A first part lowers slot numbers as well, but only parts from the second on can turn the
      // result to 0.
      if (TakeTypeZeroRules(categoryType, segmentType, &part, static_cast<int16_t>(depth + 1)) ==
              0 &&
          k >= 1)
        taken = true;
    }
  }
  return taken ? 0 : 1;
}

void ClearGroupTallies() {
  std::memset(&TallyA, 0, sizeof TallyA);
  std::memset(&TallyB, 0, sizeof TallyB);
  std::memset(&TallyC, 0, sizeof TallyC);
}

// Answers 1 once the matching required elements are used up: remaining numbers 1 and 0 add up to 1
// and give 0.
int32_t RuleSlotsAllowElement(const char* kinds, const char* code) {
  int32_t sum = 0;
  for (const GroupRule& slot : WorkingRuleSlots)
    if (SlotIsActive(slot) && slot.RuleType == 0 && slot.RuleLevel == 1 &&
        SharesLetter(slot.ElementType, kinds) && SlotAcceptsCode(slot, code))
      sum += slot.Number1;
  return sum <= 0 ? 1 : 0;
}

// With Number1 1 and a sum of 2, the first call raises UsedCount to 1 and returns 0; the second
// finds 2 < 2 false and returns 1.
int32_t TakeRuleSlotQuota(GroupRule* slot) {
  if (slot->ElementType[0] == '\0') return 1;
  int32_t sum = 0;
  for (const GroupRule& other : WorkingRuleSlots)
    if (SlotIsActive(other) && other.RuleType == 0 &&
        SharesLetter(other.ElementType, slot->ElementType))
      sum += other.Number1;
  if (slot->Number1 + slot->UsedCount < sum) {
    slot->UsedCount += 1;
    return 0;
  }
  return 1;
}

int32_t SumMatchingSlotCounts(const char* kinds) {
  int32_t sum = 0;
  for (const GroupRule& slot : WorkingRuleSlots)
    if (slot.RuleType == 1 && SharesLetter(slot.ElementType, kinds)) sum += slot.Number1;
  return sum;
}

int32_t CountTallyAHits(const GroupRule& slot) { return CountHits(slot, TallyA); }
int32_t CountTallyBHits(const GroupRule& slot) { return CountHits(slot, TallyB); }

// The flags describe the slot read last, so this must run before JumpRotationClass is asked about
// that slot. "T<<" or "3<<" in a condition sets flag 2.
void ReadDowngradeFlags(const GroupRule& slot) {
  std::memset(DowngradeFlags, 0, sizeof DowngradeFlags);
  const char* marks[4][2] = {{"S<<", "1<<"}, {"D<<", "2<<"}, {"T<<", "3<<"}, {"Q<<", "4<<"}};
  for (const auto& condition : slot.ConditionCodes)
    for (int f = 0; f < 4; ++f)
      if (std::strstr(condition, marks[f][0]) || std::strstr(condition, marks[f][1]))
        DowngradeFlags[f] = 1;
}

char JumpRotationClass(const store::ElmRecord& element, const char* code) {
  std::string c = code ? code : "";
  bool downgraded = HasText(c, "<<");
  // By revolutions: the Axel's class, the class one lower when downgraded,
  // the class of other jumps.
  struct Classes {
    char digit;
    const char* axel;
    char axelClass, downgradedAxel, downgradedOther, other;
  };
  static const Classes kClasses[4] = {
      {'1', "1A", '1', '1', 'S', 'S'},
      {'2', "2A", '2', '1', 'S', 'D'},
      {'3', "3A", '3', '2', 'D', 'T'},
      {'4', "4A", '4', '3', 'T', 'Q'},
  };
  // The leading digit picks the row and the flag of the same index. With flag 2 set, "3T<<" gives
  // 'D' and "3A<<" gives '2'; a plain "3A" gives '3'.
  for (int f = 0; f < 4; ++f) {
    const Classes& k = kClasses[f];
    if (c.empty() || c[0] != k.digit) continue;
    bool axel = HasText(c, k.axel);
    if (axel && !downgraded) return k.axelClass;
    if (DowngradeFlags[f] && downgraded) return axel ? k.downgradedAxel : k.downgradedOther;
    return k.other;
  }
  return element.ELM_TYPE == 'J' && BaseValueOf(element) <= 0 ? 'S' : ' ';
}

void StartGroupRun(int32_t groupId) {
  // The group id matters only while nothing is loaded; to switch groups, ForgetVerificationRules
  // must be called first.
  if (!RuleSlotsLoaded) {
    elements::FindVerificationRules(LoadedRuleSlots, groupId);
    RuleSlotsLoaded = 1;
  }
  ClearGroupTallies();
  std::memcpy(WorkingRuleSlots, LoadedRuleSlots, sizeof WorkingRuleSlots);
}

}  // namespace skx::verify
