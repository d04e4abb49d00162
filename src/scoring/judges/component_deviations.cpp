/*
 * Rebuilds the JE4 table for the reports that set each judge's own total against the official
 * result. OacComponentDeviations empties the table, builds a row for each entry of the block,
 * ranks the finished rows and then writes those that hold a performance. The report number decides
 * which total is compared: technical, component, segment or grades of execution.
 */
#include "scoring/judges/component_deviations.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/field_transfer.h"
#include "core/store/judges_report_rows.h"
#include "core/store/table_handles.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "scoring/calc/judge_totals.h"
#include "scoring/calc/report_rankings.h"
#include "scoring/judges/judges_report_numbers.h"
#include "scoring/judges/report_table_emptying.h"

namespace skx::scoring {

namespace {

constexpr int OWN_TOTAL_SLOT = 0;  // the table's slot 1

// Reports outside this list leave JE4 empty, and OacComponentDeviations still returns 0 for them.
bool BuildsRows(int32_t report) {
  return report == REPORT_JEV_TES_AND_PLACES || report == REPORT_JEV_TCS_AND_PLACES ||
         report == REPORT_JEV_TSS_AND_PLACES || report == REPORT_JEV_ELEMENT_GOE ||
         report == REPORT_JEV_GOE_ELEMENTS || report == REPORT_JEV_GOE_COMPONENTS ||
         report == REPORT_JEV_GOE_ELEMENTS_WN || report == REPORT_JEV_GOE_COMPONENTS_WN;
}

// The sheets of each judge's component marks rank the performances by their
// program component score, as the sheet of the component totals does.
bool RanksByComponents(int32_t report) {
  return report == REPORT_JEV_TCS_AND_PLACES || report == REPORT_JEV_GOE_COMPONENTS ||
         report == REPORT_JEV_GOE_COMPONENTS_WN;
}

int32_t JudgeTotal(int32_t report, const store::CatRecord& category,
                   const store::ScpRecord& segment, const store::PrfRecord& performance,
                   int column) {
  if (RanksByComponents(report)) return JudgeComponentTotal(segment, performance, column);
  switch (report) {
    case REPORT_JEV_TES_AND_PLACES:
      return JudgeTechnicalTotal(category, segment, performance, column);
    case REPORT_JEV_TSS_AND_PLACES:
      return JudgeSegmentTotal(segment, performance,
                               JudgeTechnicalTotal(category, segment, performance, column),
                               JudgeComponentTotal(segment, performance, column));
    // A report without a case of its own gets the grade of execution total.
    default:
      return JudgeGoeTotal(category, segment, performance, column);
  }
}

void SetOfficialValues(int32_t report, const store::CatRecord& category,
                       const store::ScpRecord& segment, const store::PrfRecord& performance,
                       store::Je4Record* row) {
  int32_t score = 0;
  int32_t compared = 0;
  // Changes only the local copy, so that the reports of the judges' component marks share the case
  // of the component totals.
  if (RanksByComponents(report)) report = REPORT_JEV_TCS_AND_PLACES;
  switch (report) {
    case REPORT_JEV_TES_AND_PLACES:
      score = compared = performance.PRF_M1RES;
      break;
    case REPORT_JEV_TCS_AND_PLACES:
      score = compared = performance.PRF_M2RES;
      break;
    case REPORT_JEV_TSS_AND_PLACES:
      score = compared = performance.PRF_POINTS;
      break;
    default:
      // The row is scored by the technical score but compared through the trimmed GOE total, since
      // the judges' own totals in these reports are GOE totals too.
      score = performance.PRF_M1RES;
      compared = TrimmedGoeTotal(category, segment, performance);
      break;
  }
  row->JE4_SCORE = static_cast<int16_t>(score);
  row->JE4_DIFFVn[OWN_TOTAL_SLOT] = static_cast<int16_t>(compared);
}

}  // namespace

void BuildComponentDeviationRow(int32_t report, const store::CatRecord& category,
                                const store::ScpRecord& segment,
                                const store::PrfRecord& performance, store::Je4Record* row) {
  std::memset(static_cast<void*>(row), 0, sizeof *row);
  // The id left at 0 tells OacComponentDeviations not to write this row.
  if (performance.PRF_ID == 0) return;
  row->JE4_ID = performance.PRF_ID;
  row->PAR_ID = performance.PAR_ID;
  row->SCP_ID = performance.SCP_ID;
  row->JE4_STNUM = performance.PRF_STNUM;
  row->JE4_STGNUM = performance.PRF_STGNUM;
  SetOfficialValues(report, category, segment, performance, row);
  for (int column = 0; column < JUDGE_SLOTS; ++column) {
    // The referee's column reads the referee's seat instead of the seat of the same index.
    // JudgeTotal still gets the column, not the seat.
    const int seat = column == REFEREE_COLUMN ? REFEREE_SEAT : column;
    // Columns of empty seats keep the zeros from the memset.
    if (segment.SCP_JIDnn[seat] <= 0) continue;
    row->JE4_JIDnn[column] = segment.SCP_JIDnn[seat];
    CopyText(row->JE4_JNATnn[column], segment.SCP_JNATnn[seat]);
    row->JE4_SCRnnn[OWN_TOTAL_SLOT][column] =
        static_cast<int16_t>(JudgeTotal(report, category, segment, performance, column));
  }
}

int32_t OacComponentDeviations(int32_t report) {
  // Emptied before the checks, so an early return cannot leave rows of an earlier report to be
  // printed.
  EmptyReportTable(store::Je4Table);
  if (!BuildsRows(report)) return 0;
  // The rows come from the block as it stands: loading the segment again
  // would throw away marks that are entered but not saved yet.
  if (block::Live->LoadedSegmentId <= 0) return -1;

  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    // Slots without a performance are built too, which clears rows left from an earlier run.
    BuildComponentDeviationRow(report, *block::LoadedCategory, *block::CurrentSegment,
                               block::Performances[n], &block::ComponentDeviationRows[n]);
  }
  // Ranking compares the rows with each other and the places belong in the written rows, so it
  // stands between the two loops.
  RankOacDeviations();
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    store::Je4Record& row = block::ComponentDeviationRows[n];
    if (row.JE4_ID != 0) store::WriteJe4Record(row.JE4_ID, store::ACCESS_WRITE, &row);
  }
  return 0;
}

}  // namespace skx::scoring
