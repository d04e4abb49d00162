/*
 * Applies the rule slots of a verification group part by part, so that a failing combination can
 * keep its good jumps, and also handles repetitions and deductions. CheckFromGroupUs calls itself
 * for the parts of a combination, gathers failing parts in one shared mask and then walks the
 * slots for the element itself. RulesFromGroupUs writes the resulting code back, marks it from the
 * mask and sums up the deduction. Slots, tallies and the noted combination codes are shared state,
 * so StartGroupRun must come first and the codes must follow in program order.
 */
#include "scoring/verify/rules_from_group_us.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/text_edit.h"
#include "platform/os/cp1252_text.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

// The parts of the current combination that a repetition rule accepted,
// each followed by ';'. Emptied when a program element's check begins.
std::string NotedComboCodes;

bool TakeOne(int16_t& number) {
  if (number <= 0) return false;
  --number;
  return true;
}

// Changes only the work record; RulesFromGroupUs copies it into the live field afterwards.
void AppendRep(ElementWorkRecord* record) {
  StoreCode(record->Code, std::string(record->Code) + "+REP");
}

bool IsComboJumpKind(char kind) { return kind == 'C' || kind == 'L'; }

// Findings that do not end the check at once: failed lets further parts be marked, and repetition
// becomes "+REP" only if the slot loop runs to its end.
struct CheckState {
  bool failed = false;
  bool repetition = false;
};

// Count rule (type 1). False when the element fails.
bool CountRule(GroupRule& slot, ElementWorkRecord* record, const std::string& compared, int pre,
               FailedPartMask* mask, int16_t depth, CheckState* state) {
  // The jump count is the end of the range of parts marked below.
  int32_t n = CountComboJumps(compared);
  if (TakeOne(slot.Number1)) {
    // counted on the first tier
  } else if (TakeOne(slot.Number2)) {
    // The second tier takes a jump as a repetition.
    if (depth == 0 && IsComboJumpKind(record->Kind)) {
      // Part 0 has already failed in its own check, so only parts from index 2 on are added; part
      // 1 keeps the verdict of its own check.
      if (IsBitSet(*mask, 0)) {
        MarkPartsFrom(2, n, mask);
        return false;
      }
      std::string firstPart = SplitParts(compared)[0];
      // The first jump survives only if the slots still allow it as a solo jump and the type 0
      // rules gave a nonzero result. For three jumps this marks parts 1 and 2, otherwise 0 to 2.
      bool keepFirst = RuleSlotsAllowElement("J", firstPart.c_str()) != 0 && pre != 0;
      MarkPartsFrom(keepFirst ? 1 : 0, n, mask);
      // Added even though the element fails; as a marker part it gets no '*' itself.
      if (record->SegmentType == 'F') AppendRep(record);
      return false;
    }
    // A solo jump in a free program still passes on the second tier and is labelled a repetition
    // at the end.
    if (depth == 0 && record->Kind == 'J' && record->SegmentType == 'F') state->repetition = true;
  } else {
    // Both tiers are used up. While the slots for solo jumps still have a count left, the first
    // part is kept and the later ones are marked.
    if (depth == 0 && SumMatchingSlotCounts("J") > 0 &&
        (IsComboJumpKind(record->Kind) || record->Kind == 'X'))
      MarkPartsFrom(1, n, mask);
    // Clears the bits just set, because mask 0 marks the whole element. TakeOne does not lower a
    // count below 0, so a negative value does not come from it.
    if (slot.Number1 < 0) *mask = 0;
    return false;
  }
  // Runs after a tier has been charged, so an element refused here has still used its count; at
  // depth 0 it fails as a whole.
  if (TakeRuleSlotQuota(&slot) == 0) {
    if (depth == 0) *mask = 0;
    return false;
  }
  return true;
}

// Repetition rule (type 4) on one tally row. False when the element fails.
bool RepetitionRowRule(const GroupRule& slot, const ElementTally& tally, int32_t row,
                       const ElementWorkRecord& record, const std::string& compared, int16_t depth,
                       CheckState* state) {
  const TallyEntry& entry = tally.Rows[row];
  // A part whose code was accepted earlier in the same combination may exceed the total: in 3T+3T
  // the second 3T is not refused for this limit once the first is noted.
  if (entry.Total > slot.Number1 && !(IsCodeInList(compared, NotedComboCodes) && depth > 0))
    return false;
  if (entry.Outside > slot.Number2) {
    // Exactly one over the limit is tolerated for a solo jump in a free program. With Number2 at
    // 1, an Outside of 2 passes as a repetition and 3 fails.
    if (depth == 0 && record.Kind == 'J' && record.SegmentType == 'F' &&
        entry.Outside == slot.Number2 + 1)
      state->repetition = true;
    else
      return false;
  }
  return true;
}

bool RepetitionRule(const GroupRule& slot, const ElementWorkRecord& record,
                    const std::string& compared, int32_t rowA, int32_t rowB, int16_t depth,
                    CheckState* state) {
  // Stays 0 unless Number3 is positive, so a Number3 of 0 sets no limit on hits.
  int32_t hits = 0;
  if (!slot.HasElementCodes && rowA >= 0) {
    if (slot.Number3 > 0) hits = CountTallyAHits(slot);
    if (!RepetitionRowRule(slot, TallyA, rowA, record, compared, depth, state)) return false;
  } else if (rowB >= 0) {
    if (slot.Number3 > 0) hits = CountTallyBHits(slot);
    if (!RepetitionRowRule(slot, TallyB, rowB, record, compared, depth, state)) return false;
  }
  if (hits > slot.Number3) return false;
  // Noted only after all limits have passed, and only for parts, so that a later part with the
  // same code can refer to it.
  if (depth > 0 && !HasText(slot.ConditionCodes[1], "NORIC")) NotedComboCodes += compared + ";";
  return true;
}

// Rotation classes of the jumps of a combination (type 7): each jump must
// find its class in the condition codes.
void RotationClassRule(const GroupRule& slot, const ElementWorkRecord& record,
                       const std::string& clean, FailedPartMask* mask, CheckState* state) {
  // Works on copies because classes are blanked out as jumps use them, while the slot must keep
  // its conditions for the next combination.
  std::vector<std::string> copies;
  for (const auto& condition : slot.ConditionCodes) {
    // The dash keeps an unused condition from looking like one that has been used up, which would
    // end the loop after the first jump that found its class.
    std::string copy = condition[0] ? condition : "-";
    // Shortens "2<<" to "2", so a class takes one character and a used condition can become
    // entirely blank.
    for (const char* mark : {"1<<", "2<<", "3<<", "4<<", "S<<", "D<<", "T<<", "Q<<"})
      copy = ReplaceText(copy.c_str(), mark, std::string(1, mark[0]).c_str());
    copies.push_back(copy);
  }
  struct Recorded {
    int32_t part;
    char cls;
    int32_t value;
  };
  std::vector<Recorded> recorded;
  std::vector<std::string> parts = SplitParts(clean);
  for (int32_t p = 0; p < static_cast<int32_t>(parts.size()); ++p) {
    const store::ElmRecord* element = ElementOf(record.CategoryType, record.SegmentType, parts[p]);
    char cls = JumpRotationClass(*element, parts[p].c_str());
    int32_t value = BaseValueOf(*element);
    bool held = false;
    // Each condition holding the class gives up one place, so alternative conditions are followed
    // side by side. A class '2' jump turns "23" into " 3"; a second one then needs another copy
    // that still has a 2.
    for (std::string& copy : copies) {
      size_t at = copy.find(cls);
      if (at == std::string::npos) continue;
      copy[at] = ' ';
      held = true;
    }
    if (!held) {
      int32_t failing = p;
      if (record.SegmentType == 'S') {
        // In a short program the weaker earlier jump of the class goes.
        Recorded* weakest = nullptr;
        // Looks for the lowest value among recorded jumps of the same class that are worth less
        // than this one; on a tie the current jump fails.
        for (Recorded& r : recorded)
          if (r.cls == cls && r.value < value && (!weakest || r.value < weakest->value))
            weakest = &r;
        if (weakest) {
          // Read before the entry is overwritten. If part 0 is worth 400 and part 1 of the same
          // class 500, part 0 fails and the entry now stands for part 1.
          failing = weakest->part;
          *weakest = Recorded{p, cls, value};
        }
      }
      SetPartBit(mask, failing);
      state->failed = true;
      continue;
    }
    recorded.push_back(Recorded{p, cls, value});
    bool used = false;
    for (const std::string& copy : copies)
      if (os::Trim(copy).empty()) used = true;
    // Once a condition is used up, later parts are not tested for class; surplus jumps are left to
    // the count test in CheckFromGroupUs.
    if (used) break;
  }
}

}  // namespace

// Returns 1 to accept and 0 to fail. The mask belongs to the program element and is passed on to
// the calls for its parts, so it must be 0 at depth 0.
int32_t CheckFromGroupUs(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                         DanceProgramRules* rules, FailedPartMask* mask, int16_t depth) {
  if (record->Code[0] == '\0') return 1;
  // Charged here and failed before a tally or slot is touched, so such an element uses up no
  // allowance.
  if (HasText(Upper(record->Code), "+EXEL")) {
    rules->VerificationDeduction = static_cast<int16_t>(rules->VerificationDeduction + 100);
    return 0;
  }
  if (depth == 0) NotedComboCodes.clear();
  // A "+REP" from an earlier run is removed before the element is judged, so it neither doubles
  // nor survives a changed verdict.
  StoreCode(record->Code, RemoveEvery(record->Code, "+REP"));
  PrepareElementRecord(record);
  if (IsMarkerCode(record->CleanCode)) return 1;
  CheckState state;
  int32_t rowA = -1, rowB = -1;
  if (!record->IsCombined) {
    rowA = RegisterElement(record->CleanCode, &TallyA, depth);
    rowB = RegisterElement(record->BaseCode, &TallyB, depth);
  } else {
    bool jumps = IsComboJumpKind(record->Kind);
    bool dance = record->Kind == 'X' || record->Kind == 'c' || record->Kind == 'j';
    if (jumps || dance) {
      std::vector<std::string> parts = SplitParts(record->Code);
      bool marker = false;
      for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
        ElementWorkRecord part = MakeWorkRecord(parts[k].c_str(), categoryType, segmentType);
        // The loop does not stop at a failure, so that later parts are tallied and marked too.
        int32_t result = CheckFromGroupUs(categoryType, segmentType, &part, rules, mask,
                                          static_cast<int16_t>(depth + 1));
        bool bit;
        if (dance) {
          bit = result == 0;
        } else if (result == 1) {
          std::string up = Upper(parts[k]);
          // A jump that passes is still marked if it follows SEQ or COMBO. In 3Lz+COMBO+2T the
          // marker itself stays unmarked, because the flag is set after its bit is decided, and
          // bit 2 is set for the 2T.
          bit = marker;
          if (up == "SEQ" || up == "COMBO") marker = true;
        } else {
          bit = true;
        }
        if (bit) {
          SetPartBit(mask, k);
          state.failed = true;
        }
      }
    }
  }
  int pre = 1;
  if (depth == 0) pre = TakeTypeZeroRules(categoryType, segmentType, record, depth);
  for (GroupRule& slot : WorkingRuleSlots) {
    ReadDowngradeFlags(slot);
    if (!SlotIsActive(slot)) continue;
    std::string compared = ComparedText(slot, *record);
    std::string clean = record->CleanCode;
    switch (slot.RuleType) {
      case 1:
        if (SlotApplies(slot, *record, depth, compared) &&
            !CountRule(slot, record, compared, pre, mask, depth, &state))
          return 0;
        break;
      case 2: {
        if (!SlotApplies(slot, *record, depth, clean)) break;
        int32_t n = CountComboJumps(clean);
        if (n > slot.Number1) {
          // Only the surplus is marked: with Number1 at 2 and three jumps, bit 2 is set and the
          // first two stay.
          MarkPartsFrom(slot.Number1, n, mask);
          return 0;
        }
        break;
      }
      case 3:
        if (SlotApplies(slot, *record, depth, compared)) return 0;
        break;
      case 4:
        if (!record->IsCombined && SlotApplies(slot, *record, depth, compared) &&
            !RepetitionRule(slot, *record, compared, rowA, rowB, depth, &state))
          return 0;
        break;
      case 7: {
        int32_t n = CountComboJumps(clean);
        // A slot with no uses left is passed over here and does not reject the element.
        if (!SlotApplies(slot, *record, depth, clean) || n < slot.Number1 || slot.Number2 <= 0)
          break;
        // Taken before the class and length tests, so a combination that fails them has still used
        // the slot.
        slot.Number2 -= 1;
        if (depth == 0 && IsComboJumpKind(record->Kind) && slot.ConditionCodes[1][0] != '\0')
          RotationClassRule(slot, *record, clean, mask, &state);
        if (slot.Number1 < n) {
          MarkPartsFrom(slot.Number1, n, mask);
          return 0;
        }
        return state.failed ? 0 : 1;  // later slots and the repetition are not looked at
      }
      case 8: {
        if (!SlotApplies(slot, *record, depth, compared)) break;
        // TallyC collects the distinct codes seen and Number1 limits how many there may be. With 2
        // allowed, the codes A, B, A pass and a following C fails.
        bool known = false;
        for (const TallyEntry& row : TallyC.Rows)
          if (row.Code[0] != '\0' && compared == row.Code) known = true;
        if (known) break;
        if (FilledRows(TallyC) < slot.Number1) {
          RegisterElement(compared.c_str(), &TallyC, depth);
          break;
        }
        return 0;
      }
      default:
        break;
    }
  }
  if (state.repetition) AppendRep(record);
  return state.failed ? 0 : 1;
}

void RulesFromGroupUs() {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  DanceProgramRules rules{};
  rules.PerformanceId = program.PerformanceId;
  StartGroupRun(program.GroupId);
  char flags[PROGRAM_ELEMENTS] = {};
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    char* code = block::Live->ExecutedElements[i];
    ElementWorkRecord record =
        MakeWorkRecord(code, static_cast<char>(program.CategoryType), program.SegmentType);
    FailedPartMask mask = 0;
    int32_t result = CheckFromGroupUs(static_cast<char>(program.CategoryType), program.SegmentType,
                                      &record, &rules, &mask, 0);
    // Stored before marking, because the check may have removed or added "+REP" and the mask
    // applies to that text.
    StoreCode(code, record.Code);
    std::string up = Upper(code);
    if (result == 1) {
      // An accepted repetition sets the flag but gets no '*'.
      if (HasText(up, "+REP")) flags[i] = 1;
      continue;
    }
    StoreCode(code, MarkInvalidPartsOf(code, mask));
    flags[i] = 1;
    // Elements with "+EXEL" were charged inside the check; skipping them here keeps it at 100
    // each. Three failing dance elements, one of them with "+EXEL", come to 300.
    if (!HasText(up, "+EXEL") && program.CategoryType == 'D')
      rules.VerificationDeduction = static_cast<int16_t>(rules.VerificationDeduction + 100);
  }
  CopyFailedFlags(flags);
  // Overwrites the previous value, so a new run without chargeable failures resets it to 0.
  block::Live->Deductions[5] = rules.VerificationDeduction;
}

}  // namespace skx::verify
