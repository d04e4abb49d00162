/*
 * Sends what the judges have entered, as text documents in part 2. SendOsisJudgeData writes one
 * slot's elements, components and deductions from the live score record, and SendOsisJudgeMarks
 * and OsisJudgeUpdate are that call with reset 0. SendOsisMedians writes the two medians of each
 * component instead. Empty marks are left out, and the Index of a mark is its array position plus
 * one.
 */
#include "osis/osis_judges.h"

#include "core/block/competition_block.h"
#include "core/util/code_tables.h"
#include "osis/osis_current.h"
#include "osis/osis_transport.h"

namespace skx::osis {
namespace {

// Judge slot 14 is the referee's: seat 16.
int SeatOfSlot(int slot) { return slot == REFEREE_COLUMN ? REFEREE_SEAT : slot; }

float Points(int hundredths) { return static_cast<float>(hundredths) / 100.0f; }

}  // namespace

// Returns 1 without sending when the slot is out of range or its seat has no official, and 0 after
// sending.
int SendOsisJudgeData(int slot, int reset) {
  if (slot < 0 || slot >= JUDGE_SLOTS) return 1;
  // The official is looked up by seat, while all marks below are indexed by slot; the two differ
  // for the referee, so they must not be exchanged.
  if (block::CurrentSegment->SCP_JIDnn[SeatOfSlot(slot)] == 0) return 1;
  const block::LiveScoreRecord& live = *block::Live;
  const OsisEntry current = CurrentOsisEntry();

  BeginOsisDocument(2, "N01");
  AppendOsisText(2, "<Segment_Running Segment_ID=\"%d\">\r\n", block::CurrentSegment->SCP_ID);
  AppendOsisText(2, "<Action Current_Participant_ID=\"%s\"/>\r\n",
                 PersonIdText(current.person).c_str());
  AppendOsisText(2, "<Judge_Data ");
  // Slots count from 0 and judge numbers from 1, so slot 0 goes out as judge 1.
  AppendOsisText(2, "Judge_No=\"%d\" ", slot + 1);
  AppendOsisText(2, "Judge_Elements=\"%d\" ", live.JudgeElementCounts[slot]);
  AppendOsisText(2, "Judge_Criteria=\"%d\" ", live.JudgeComponentCounts[slot]);
  // Confirmed can hold values other than 0 and 1; only 1 is reported as entered.
  AppendOsisText(2, "Judge_Enter=\"%d\" ", live.JudgeStates[slot].Confirmed == 1 ? 1 : 0);
  AppendOsisText(2, "Reset=\"%d\" ", reset);
  AppendOsisText(2, ">\r\n");
  AppendOsisText(2, "<Judge_Element_List>\r\n");
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    const int16_t code = live.GoeMarks[e][slot];
    // Skipping leaves gaps in the numbering: with marks on the first and third element only, the
    // Index values are 1 and 3.
    if (code == block::GOE_EMPTY) continue;
    AppendOsisText(2, "<Element Index=\"%d\" GOE=\"%d\" />\r\n", e + 1, GoeOfCode(code));
  }
  AppendOsisText(2, "</Judge_Element_List>\r\n");
  AppendOsisText(2, "<Judge_Criteria_List>\r\n");
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    const int16_t mark = live.ComponentMarks[c][slot];
    if (mark == block::COMPONENT_EMPTY) continue;
    // Component marks are stored in hundredths, so 825 goes out as 8.25. The attribute is named
    // GOE here too, although it carries a component mark.
    AppendOsisText(2, "<Criteria Index=\"%d\" GOE=\"%3.2f\" />\r\n", c + 1, Points(mark));
  }
  AppendOsisText(2, "</Judge_Criteria_List>\r\n");
  AppendOsisText(2, "<Judge_Deduction_List>\r\n");
  for (int d = 0; d < 3; ++d) {
    const int16_t vote = live.JudgeDeductions[d][slot];
    if (vote == block::JUDGE_DEDUCTION_EMPTY) continue;
    // The vote is stored times 100, and the integer division gives the count: 200 goes out as 2.
    AppendOsisText(2, "<Deduction Index=\"%d\" Ded_Count=\"%d\" />\r\n", d + 1, vote / 100);
  }
  AppendOsisText(2, "</Judge_Deduction_List>\r\n");
  AppendOsisText(2, "</Judge_Data>\r\n");
  AppendOsisText(2, "</Segment_Running>\r\n");
  EndOsisDocument(2);
  return 0;
}

int SendOsisJudgeMarks(int slot) { return SendOsisJudgeData(slot, 0); }

int OsisJudgeUpdate(int slot) { return SendOsisJudgeMarks(slot); }

int SendOsisMedians() {
  const block::LiveScoreRecord& live = *block::Live;
  const OsisEntry current = CurrentOsisEntry();
  BeginOsisDocument(2, "A01");
  AppendOsisText(2, "<Segment_Running Segment_ID=\"%d\" >\r\n", block::CurrentSegment->SCP_ID);
  AppendOsisText(2,
                 "<Action Command=\"MED\" Current_Participant_ID=\"%s\" "
                 "Current_Start_Number=\"%d\" /> \r\n",
                 PersonIdText(current.person).c_str(), live.CurrentStartNumber);
  AppendOsisText(2, "<Med_Criteria_List>\r\n");
  // The smaller of the two counts is taken, so that a larger ComponentCount cannot lead past the
  // median arrays.
  const int count =
      live.ComponentCount < PROGRAM_COMPONENTS ? live.ComponentCount : PROGRAM_COMPONENTS;
  for (int c = 0; c < count; ++c) {
    // Both medians of a component share one line, and a value of 0 is sent as 0.00 and not
    // skipped.
    AppendOsisText(2, "<Criteria Index=\"%d\" Median1=\"%3.2f\" Median2=\"%3.2f\"/>\r\n", c + 1,
                   Points(live.ComponentMedians[0][c]), Points(live.ComponentMedians[1][c]));
  }
  AppendOsisText(2, "</Med_Criteria_List>\r\n");
  AppendOsisText(2, "</Segment_Running>\r\n");
  EndOsisDocument(2);
  return 0;
}

}  // namespace skx::osis
