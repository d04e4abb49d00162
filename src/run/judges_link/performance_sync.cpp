/*
 * Brings the judges' system up to date with the current performance at three levels: everything,
 * what one judge needs, or the elements that changed. All three read the global live record,
 * segment, performance and category, which must be set before a call, and they send nothing while
 * no line is open. The full resend goes from the segment down to elements, grades, component marks
 * and deductions, pausing between blocks. The element update also writes to the live record,
 * storing info marks and clearing pending flags.
 */
#include "run/judges_link/performance_sync.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/setup_lists.h"
#include "run/judges_link/info_marks.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/judges_link/segment_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/state_lines.h"
#include "scoring/calc/element_kind.h"

namespace skx::run {

namespace {

void SendAll(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) SendJudgesLine(line);
}

bool Confirmed(int element) { return block::Live->ElementConfirmations[element] == 'X'; }

char CategoryType() { return block::LoadedCategory->CAT_TYPE; }

// Type 'T' counts only on request: the resend to one judge leaves it out, the full resend and the
// element update include it.
bool InfoCategory(bool withSynchro) {
  const char type = CategoryType();
  return type == 'S' || type == 'P' || type == 'D' || (withSynchro && type == 'T');
}

char EffectiveDance() {
  return scoring::EffectiveDanceCode(*block::CurrentSegment, *block::CurrentPerformance);
}

void SendConfirmedElements(bool infoWithSynchro) {
  const char dance = EffectiveDance();
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e)
    if (Confirmed(e)) SendAll(ElementLines(e, dance, InfoCategory(infoWithSynchro)));
}

// Any one reason is enough: a pending change, a forced resend of a confirmed element, a
// verification flag of 1, or "+CE" in a 'T' category. Only the pending flag is cleared after
// sending, so the last two make the element go out again on each call, confirmed or not.
bool ElementNeedsUpdate(int e, int16_t force) {
  const block::LiveScoreRecord& live = *block::Live;
  const bool synchroCe =
      CategoryType() == 'T' && std::strstr(live.ExecutedElements[e], "+CE") != nullptr;
  return live.ElementUpdatePending[e] != 0 || (Confirmed(e) && force == 1) ||
         live.ElementVerificationFlags[e] == 1 || synchroCe;
}

void UpdateInfoMark(int e) {
  if (!InfoCategory(true)) return;
  block::LiveScoreRecord& live = *block::Live;
  // The mark is built as a separate string first, because its source is also the field it is
  // written back to; snprintf then cuts it to the field's size.
  const std::string info = ElementInfoMark(live.ExecutedElements[e], live.ElementInfos[e],
                                           CategoryType(), LinkSettings.multiChar);
  std::snprintf(live.ElementInfos[e], sizeof live.ElementInfos[e], "%s", info.c_str());
}

}  // namespace

void ResyncIRJudge() {
  if (IRJudgeOpenLines == 0) return;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const store::PrfRecord& performance = *block::CurrentPerformance;
  if (IsPatternDanceSegment(segment.SCP_TYPE) && performance.PRF_DANCE > '0') {
    SendSegmentLine(EffectiveDance());
    SendPatternDanceLine(EffectiveDance());
    WaitForJudges(SHORT_WAIT_MS);
  }
  // Two digits with a leading zero: start number 7 gives "PC07".
  SendJudgesLine(LineText("PC%2.2d", performance.PRF_STNUM));
  SendConfirmedElements(true);
  const SlotChoice everyone;
  WaitForJudges(BLOCK_WAIT_MS);
  SendAll(GradeLines(everyone));
  WaitForJudges(BLOCK_WAIT_MS);
  SendAll(ComponentMarkLines(everyone));
  WaitForJudges(BLOCK_WAIT_MS);
  SendAll(DeductionLines(true));
  WaitForJudges(BLOCK_WAIT_MS);
  SendAll(DeductionVoteLines(everyone));
}

void ResendToJudge(int position) {
  if (IRJudgeOpenLines == 0) return;
  const int slot = JudgeSlotOfPosition(position);
  // A position without a slot is turned away before the slot number is used for the other two
  // checks.
  if (slot < 0 || !JudgeSlotSeated(slot) || JudgePositionOfSlot(slot) <= 0) return;
  SendConfirmedElements(false);
  SlotChoice one;
  one.onlySlot = slot;
  SendAll(GradeLines(one));
  SendAll(ComponentMarkLines(one));
  SendAll(DeductionVoteLines(one));
}

void SendElementUpdate(int16_t force) {
  if (IRJudgeOpenLines == 0) {
    // The info marks belong to the performance, not to the lines: an
    // instance without an open line (a backup replaying the primary's
    // lines) keeps them as the primary does.
    for (int e = 0; e < PROGRAM_ELEMENTS; ++e)
      if (ElementNeedsUpdate(e, force)) UpdateInfoMark(e);
    // The pending flags stay set on this path, so a later call with an open line can still send
    // these elements.
    return;
  }
  block::LiveScoreRecord& live = *block::Live;
  const char type = CategoryType();
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    if (ElementNeedsUpdate(e, force)) {
      live.ElementUpdatePending[e] = 0;
      // Stored before the lines are built, so that whatever ElementLines reads from the live
      // record is current.
      UpdateInfoMark(e);
      SendAll(ElementLines(e, block::CurrentSegment->SCP_DANCE, InfoCategory(true)));
    } else if (Confirmed(e)) {
      // A confirmed element that needs no update still has its value state reported: the third
      // element gives "D03N" without a value and "D03V" with one.
      bool noValue = false;
      (void)CanonicalLine(e, live.ExecutedElements[e], block::CurrentSegment->SCP_DANCE, &noValue);
      SendJudgesLine(LineText("D%2.2d%c", e + 1, noValue ? 'N' : 'V'));
    }
    // Reached after either branch, so the "XE" line follows the element's own lines. A
    // verification flag other than 0 holds it back.
    if (Confirmed(e) && live.SynchroElementFlags[e] == 1 && type == 'T' &&
        live.ElementVerificationFlags[e] == 0)
      SendJudgesLine(LineText("XE%2.2d", e + 1));
  }
}

}  // namespace skx::run
