/*
 * Picks the background of a judge slot in the run window from the live score record and the
 * segment record. JudgeSlotColour turns a field number into a judge position and tests the judge's
 * state in a fixed order; for a confirmed judge it asks JudgeEntriesComplete whether the marks are
 * all there. That check depends on the callbacks in gSplitJudges, which SetSplitJudgeQueries
 * replaces as a whole and which may be null.
 */
#include "run/marks/judge_slot_colour.h"

#include "core/util/competition_counts.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

SplitJudgeQueries gSplitJudges;

// A null callback means that no judge is split, so the pointer is tested before the call.
bool SplittingJudgesOn() { return gSplitJudges.splittingOn && gSplitJudges.splittingOn(); }

}  // namespace

Rgb SlotColourRgb(SlotColour colour) {
  switch (colour) {
    case SlotColour::Green:
      return {0, 255, 0};
    case SlotColour::Red:
      return {255, 0, 0};
    case SlotColour::Yellow:
      return {255, 255, 0};
    case SlotColour::Cyan:
      return {0, 255, 255};
    case SlotColour::Magenta:
      return {255, 0, 255};
    case SlotColour::Blue:
      return {0, 0, 255};
    case SlotColour::Black:
      return {0, 0, 0};
    case SlotColour::Default:
      break;
  }
  return {255, 255, 255};
}

void SetSplitJudgeQueries(const SplitJudgeQueries& queries) { gSplitJudges = queries; }

bool JudgeEntriesComplete(const block::LiveScoreRecord& live, int judge) {
  const bool elementsComplete = live.JudgeElementCounts[judge] == live.CountingElementCount;
  if (!SplittingJudgesOn()) {
    return elementsComplete && live.JudgeComponentCounts[judge] == live.ComponentCount;
  }
  const int share = gSplitJudges.componentCount ? gSplitJudges.componentCount(judge)
                                                : scoring::SplitJudgeComponentCount(judge);
  const bool componentsComplete = live.JudgeComponentCounts[judge] == share;
  const bool scoresGoe = gSplitJudges.scoresGoe && gSplitJudges.scoresGoe(judge);
  // A split judge without grades is complete on components alone; a null scoresGoe counts as no
  // grades.
  return scoresGoe ? elementsComplete && componentsComplete : componentsComplete;
}

SlotColour JudgeSlotColour(const block::LiveScoreRecord& live, const store::ScpRecord& segment,
                           int control) {
  if (control == CONFIRMED_ELEMENTS_FIELD) {
    if (live.PanelLocked) return SlotColour::Red;
    if (live.ElementsConfirmed) return SlotColour::Green;
    return SlotColour::Default;
  }
  const int judge = control - FIRST_JUDGE_ELEMENTS_FIELD;
  // Field 5001 gives position 0; component field 5101 gives 100, which must not index the judge
  // arrays.
  if (judge < 0 || judge >= JUDGE_SLOTS) return SlotColour::Default;
  const block::JudgeState& state = live.JudgeStates[judge];
  const int16_t outFrom = segment.SCP_JOUTnn[judge];
  if (state.MarksPending) return SlotColour::Blue;
  if (outFrom > 0 && outFrom <= live.CurrentStartNumber) return SlotColour::Black;
  if (state.Locked) return SlotColour::Red;
  if (state.Confirmed) {
    return JudgeEntriesComplete(live, judge) ? SlotColour::Green : SlotColour::Yellow;
  }
  return SlotColour::Default;
}

}  // namespace skx::run
