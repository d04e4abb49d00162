/*
 * Describes the loaded segment to the judges' system as a fixed sequence of fixed-width lines,
 * built from the current block records. SendIRJudgeInit drives it: event, category, segment and
 * pattern dance go out one at a time with a short wait behind each, then components, deductions,
 * judges and participants follow as one block with a single wait at the end. Names are padded or
 * cut to their column width, so a field keeps its place whatever its length. SendSegmentLine and
 * SendPatternDanceLine can also be called alone with another dance letter.
 */
#include "run/judges_link/segment_lines.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/util/display_name.h"
#include "core/util/setup_lists.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/state_lines.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

constexpr int kInitComponents = 5;
constexpr int kParticipantNameChars = 30;

void SendComponentLines() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int c = 0; c < kInitComponents; ++c) {
    // A component counts only with both a name and a factor above 0. Otherwise its number still
    // goes out with 43 blanks, the width of short name (3) and name (40), so that all five numbers
    // are stated and an unused one is blank.
    if (segment.SCP_CRITnn[c][0] != '\0' && segment.SCP_CRFRnn[c] > 0)
      SendJudgesLine(
          LineText("OC%2.2d%-3.3s%-40s", c + 1, segment.SCP_CRSHnn[c], segment.SCP_CRITnn[c]));
    else
      SendJudgesLine(LineText("OC%2.2d%43s", c + 1, ""));
  }
}

void SendDeductionNameLines() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int slot = 0; slot < DEDUCTION_SLOTS; ++slot) {
    // Unlike the components, an unused deduction is left out entirely. The number is that of the
    // slot, so gaps stay: with slots 0 and 2 in use the lines are "OD01" and "OD03".
    if (segment.SCP_DEDUnn[slot][0] == '\0' || segment.SCP_DEFRnn[slot] <= 0) continue;
    SendJudgesLine(LineText("OD%2.2d%c%c%-40s", slot + 1, segment.SCP_DEEDnn[slot],
                            segment.SCP_DEVCnn[slot], segment.SCP_DEDUnn[slot]));
  }
}

void SendJudgeNameLines() {
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
    const int position = JudgePositionOfSlot(slot);
    if (!JudgeSlotSeated(slot) || position <= 0) continue;
    // The referee's marks column and the referee's seat among the officials have different
    // indexes; for the other slots the two are the same.
    const int seat = slot == REFEREE_COLUMN ? REFEREE_SEAT : slot;
    SendJudgesLine(LineText("J%2.2d%-30.30s", position, block::Officials[seat].PCT_CNAME));
  }
}

void SendParticipantLines() {
  for (int i = 0; i < block::Live->EntryCount && i < block::MAX_ENTRIES; ++i) {
    const int row = block::StartOrder[i].row;
    // A row outside the table, or a start number of 0 below, ends the list: the entries behind it
    // are not sent either. The range test must come before the row is used as an index.
    if (row < 0 || row >= block::MAX_ENTRIES) break;
    const store::PrfRecord& performance = block::Performances[row];
    if (performance.PRF_STNUM == 0) break;
    const store::PctRecord& person = block::EntryPersons[row];
    const DisplayNameFields fields{person.PCT_TYPE,   person.PCT_GNAME,  person.PCT_FNAMEC,
                                   person.PCT_PGNAME, person.PCT_PFNAMC, person.PCT_CNAME};
    SendJudgesLine(LineText("P%2.2d%-30.30s%3.3s", performance.PRF_STNUM,
                            ParticipantDisplayName(fields, kParticipantNameChars),
                            block::Entries[row].PAR_NAT));
  }
}

}  // namespace

bool IsPatternDanceSegment(char segmentType) { return segmentType == 'C' || segmentType == 'D'; }

void SendSegmentLine(char danceLetter) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  SendJudgesLine(LineText("T%c%-40.40s%c", segment.SCP_TYPE, segment.SCP_NAME, danceLetter));
}

bool SendPatternDanceLine(char danceLetter) {
  // An unknown dance is found out before any text is built, so no partial line is sent and the
  // caller can leave out its wait.
  const CompulsoryDance* dance = FindCompulsoryDance(danceLetter);
  if (dance == nullptr) return false;
  std::string line = LineText("U%c", danceLetter);
  // Each code fills exactly ten characters, so with eight codes the name starts at offset 82: two
  // for "U" and the letter, then 80 for the codes.
  for (const auto& code : dance->codes) line += LineText("%-10.10s", code);
  line += dance->name;
  SendJudgesLine(line);
  return true;
}

void SendIRJudgeInit() {
  // The senders check for an open line themselves; this test also spares the waits when nobody is
  // listening.
  if (IRJudgeOpenLines == 0) return;
  const store::EvtRecord& event = *block::LoadedEvent;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  SendJudgesLine(LineText("N%c%-40.40s", event.EVT_TYPE, event.EVT_NAME));
  WaitForJudges(SHORT_WAIT_MS);
  SendJudgesLine(LineText("C%c%c%c%-40.40s", category.CAT_LEVEL, category.CAT_GENDER,
                          category.CAT_TYPE, category.CAT_NAME));
  WaitForJudges(SHORT_WAIT_MS);
  const bool pattern = IsPatternDanceSegment(segment.SCP_TYPE);
  // A pattern dance whose letter is below '0' has no dance chosen yet, so neither its segment line
  // nor its dance line is sent. Other segments send the segment line whatever the letter.
  if (!pattern || segment.SCP_DANCE >= '0') {
    SendSegmentLine(segment.SCP_DANCE);
    WaitForJudges(SHORT_WAIT_MS);
    if (pattern && SendPatternDanceLine(segment.SCP_DANCE)) WaitForJudges(SHORT_WAIT_MS);
  }
  SendJudgesLine("PC00");
  SendComponentLines();
  SendDeductionNameLines();
  SendJudgeNameLines();
  SendParticipantLines();
  WaitForJudges(BLOCK_WAIT_MS);
}

}  // namespace skx::run
