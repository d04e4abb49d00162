/*
 * Writes test rules into the global rule slots and marks them as loaded, so that verification
 * takes them as they stand.
 */
#include "group_rules_fixture.h"

#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "scoring/verify/code_text.h"

namespace skx::verify::test {

namespace {
// Empty pieces are dropped and the next one moves up, so a code meant for the second place needs a
// filler in front: "-;NORIC" fills places 0 and 1.
int16_t SplitInto(const char* text, char (*codes)[16]) {
  int16_t n = 0;
  for (const std::string& piece : SplitParts(text, ';'))
    if (!piece.empty() && n < 20) CopyText(codes[n++], 16, piece.c_str());
  return n;
}
}  // namespace

void LoadRules(const std::vector<RuleRow>& rows) {
  // Clears the rules of an earlier test; slots behind the new rows stay zero, and rows after the
  // thirtieth are ignored.
  std::memset(LoadedRuleSlots, 0, sizeof LoadedRuleSlots);
  for (size_t i = 0; i < rows.size() && i < 30; ++i) {
    const RuleRow& r = rows[i];
    GroupRule& slot = LoadedRuleSlots[i];
    slot.Priority = r.priority;
    slot.RuleType = r.ruleType;
    CopyText(slot.ElementType, r.elementType);
    slot.HasElementCodes = SplitInto(r.codes, slot.ElementCodes) > 0 ? 1 : 0;
    SplitInto(r.conditions, slot.ConditionCodes);
    slot.Number1 = r.number1;
    slot.Number2 = r.number2;
    slot.Number3 = r.number3;
    slot.Level = r.level;
    slot.RuleLevel = r.ruleLevel;
  }
  // Set for an empty list too, which then stands for a group without rules.
  RuleSlotsLoaded = 1;
}

}  // namespace skx::verify::test
