/*
 * Assembles one JES row from a performance by running the column fillers in turn and gathering the
 * footnote bits, which become letters in the last step. PanelPositionOrder must already match the
 * performance, since the mark columns are read through it.
 */
#include "scoring/judges/judges_scores_row.h"

#include <cstring>

#include "scoring/judges/deduction_columns.h"
#include "scoring/judges/footnotes.h"
#include "scoring/judges/judges_marks_columns.h"
#include "scoring/judges/judges_report_numbers.h"

namespace skx::scoring {

namespace {

constexpr int16_t EMPTY_VOTE = -99;

bool AnyDeductionVote(const store::PrfRecord& performance) {
  for (const auto& votes : performance.PRF_DnnJnn) {
    for (int16_t vote : votes) {
      if (vote != 0 && vote != EMPTY_VOTE) return true;
    }
  }
  return false;
}

}  // namespace

void BuildJudgesScoresRow(int32_t report, const CorridorSettings& settings,
                          const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance, store::JesRecord* row) {
  // The mark columns raise their spread flags to 1 but do not lower them, so a reused row would
  // otherwise keep the flags of the performance before.
  std::memset(static_cast<void*>(row), 0, sizeof *row);
  row->JES_ID = performance.PRF_ID;
  row->PAR_ID = performance.PAR_ID;
  row->SCP_ID = performance.SCP_ID;
  row->JES_STNUM = performance.PRF_STNUM;
  row->JES_STGNUM = performance.PRF_STGNUM;
  row->JES_PLACE = performance.PRF_PLACE;
  row->JES_INDEX = performance.PRF_INDEX;

  FillJudgesMarkColumns(category, segment, performance, row);
  uint32_t flags = 0;
  if (report == REPORT_JUDGES_SCORES_WITH_REFEREE && AnyDeductionVote(performance))
    flags |= FootnoteBit('P');
  FillCorridorColumns(report, settings, segment, performance, row);
  // The deduction columns are filled for every report; just the footnote drawn from the result is
  // limited to report 120.
  const bool majorityDeducted = FillDeductionColumns(category, segment, performance, row);
  if (report == REPORT_JUDGES_SCORES && majorityDeducted) flags |= FootnoteBit('P');
  flags |= ElementFootnotes(category, segment, performance);
  FootnoteLetters(flags, row->JES_NOTEFL, sizeof row->JES_NOTEFL);
}

}  // namespace skx::scoring
