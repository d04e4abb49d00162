/*
 * Applies the rule slots of a verification group to each executed code and fails an element as a
 * whole. CheckFromGroup prepares the record, enters single elements in two tallies, checks the
 * parts of jump combinations by calling itself, and then walks the slots until one rejects. Slots
 * and tallies are shared state that changes with each check, so StartGroupRun must come first and
 * the codes must be taken in program order.
 */
#include "scoring/verify/rules_from_group.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

bool TakeOne(int16_t& number) {
  if (number <= 0) return false;
  --number;
  return true;
}

// The elements still allowed by a general count must leave room for the
// required elements still missing.
bool LeavesRoomForRequired(GroupRule& slot) {
  // Only a slot limited to element types without naming codes has to reserve room.
  if (slot.ElementType[0] == '\0' || slot.HasElementCodes) return true;
  int32_t sum = 0;
  for (const GroupRule& other : WorkingRuleSlots)
    if (SlotIsActive(other) && other.RuleType == 0 && other.HasElementCodes &&
        std::strpbrk(other.ElementType, slot.ElementType))
      sum += other.Number1;
  // The caller has already taken one from Number1, and UsedCount gives back what rejected elements
  // took. With 3 allowed and 2 still required, the first element leaves 2 and passes; the second
  // leaves 1 and fails.
  if (slot.Number1 + slot.UsedCount < sum) {
    slot.UsedCount += 1;
    return false;
  }
  return true;
}

bool RepeatedTooOften(const GroupRule& slot, const ElementTally& tally, int32_t row) {
  // A combined element has no tally row and cannot fail here. Both limits are inclusive: with
  // Number1 at 2, a total of 2 passes and 3 fails.
  if (row < 0) return false;
  return tally.Rows[row].Total > slot.Number1 || tally.Rows[row].Outside > slot.Number2;
}

}  // namespace

// Depth 0 is an element of the program, greater depths are parts of a combination. The first
// rejecting slot ends the check, and counts taken by earlier slots stay taken.
int32_t CheckFromGroup(char categoryType, int16_t segmentType, ElementWorkRecord* record,
                       int16_t depth) {
  if (record->Code[0] == '\0') return 1;
  // Must precede the reads of CleanCode, BaseCode, Kind and IsCombined below.
  PrepareElementRecord(record);
  if (IsMarkerCode(record->CleanCode)) return 1;
  int32_t rowA = -1, rowB = -1;
  if (!record->IsCombined) {
    rowA = RegisterElement(record->CleanCode, &TallyA, depth);
    rowB = RegisterElement(record->BaseCode, &TallyB, depth);
  } else if (record->Kind == 'C' || record->Kind == 'L') {
    // A combination fails as a whole at its first failing part.
    for (const std::string& part : SplitParts(record->Code)) {
      // Parts run through the same slots before the combination does, so they can use up counts of
      // their own.
      ElementWorkRecord partRecord = MakeWorkRecord(part.c_str(), categoryType, segmentType);
      if (CheckFromGroup(categoryType, segmentType, &partRecord, static_cast<int16_t>(depth + 1)) !=
          1)
        return 0;
    }
  }
  if (depth == 0) TakeTypeZeroRules(categoryType, segmentType, record, depth);
  for (GroupRule& slot : WorkingRuleSlots) {
    if (!SlotIsActive(slot)) continue;
    std::string compared = ComparedText(slot, *record);
    std::string clean = record->CleanCode;
    switch (slot.RuleType) {
      case 1:
        if (!SlotApplies(slot, *record, depth, compared)) break;
        if (!TakeOne(slot.Number1)) return 0;
        if (!LeavesRoomForRequired(slot)) return 0;
        break;
      case 4:
        if (record->IsCombined || !SlotApplies(slot, *record, depth, compared)) break;
        // Level 0 compares by the clean code, other levels by the base code.
        if (slot.Level == 0 ? RepeatedTooOften(slot, TallyA, rowA)
                            : RepeatedTooOften(slot, TallyB, rowB))
          return 0;
        break;
      case 3:
        if (SlotApplies(slot, *record, depth, compared)) return 0;
        break;
      case 2:
        // Number1 is the highest number of jumps allowed: at 2, a combination of three fails.
        if (SlotApplies(slot, *record, depth, clean) && slot.Number1 < CountComboJumps(clean))
          return 0;
        break;
      case 7:
        // Number1 is the exact jump count and Number2 how many such combinations may occur. The
        // order of the conditions matters, as TakeOne must run only on a match: with 3 and 1, the
        // second three-jump combination fails.
        if (SlotApplies(slot, *record, depth, clean) && CountComboJumps(clean) == slot.Number1 &&
            !TakeOne(slot.Number2))
          return 0;
        break;
      default:
        break;
    }
  }
  return 1;
}

void RulesFromGroup() {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  StartGroupRun(program.GroupId);
  char failed[PROGRAM_ELEMENTS] = {};
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    char* code = block::Live->ExecutedElements[i];
    ElementWorkRecord record =
        MakeWorkRecord(code, static_cast<char>(program.CategoryType), program.SegmentType);
    if (CheckFromGroup(static_cast<char>(program.CategoryType), program.SegmentType, &record, 0) !=
        1) {
      StoreCode(code, MarkInvalidPartsNone(code));
      failed[i] = 1;
    }
  }
  CopyFailedFlags(failed);
}

}  // namespace skx::verify
