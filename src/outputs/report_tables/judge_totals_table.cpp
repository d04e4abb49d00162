/*
 * Computes the totals of each judge for each performance of the loaded segment, ranks them per
 * judge and stores the rows. The work runs in passes over shared arrays of the competition block:
 * first the rows are filled, then one order per kind of total and judge slot is ranked, and last
 * the rows are written. The seat order drawn for the segment decides which judge's id and nation
 * appear at a position.
 */
#include "outputs/report_tables/judge_totals_table.h"

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/judges_report_rows.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "outputs/report_tables/anonymous_seat_order.h"
#include "scoring/calc/judge_panel.h"
#include "scoring/calc/judge_totals.h"
#include "scoring/calc/report_rankings.h"
#include "scoring/segment/segment_load.h"

namespace skx::outputs {

namespace {

constexpr int kTotalKinds = 3;

// Judge slot printed at each position: the order's letter for positions
// 0-13, position 14 always slot 14.
void BuildJudgePositionMap(const char* order, int map[JUDGE_SLOTS]) {
  // Letter 'a' gives slot 0 and 'c' slot 2; the grave accent, one before 'a', gives -1 for no
  // judge.
  for (int p = 0; p < JUDGE_SLOTS - 1; ++p) map[p] = order[p] - 'a';
  map[JUDGE_SLOTS - 1] = JUDGE_SLOTS - 1;
}

}  // namespace

int32_t FillJevTable() {
  const block::LiveScoreRecord& live = *block::Live;
  // Loading comes first because all that follows reads the block; a failure leaves before an order
  // is drawn or a row changed.
  if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
    return -1;
  store::ScpRecord& segment = *block::CurrentSegment;
  // Only a newly drawn order is stored, so that later runs find it and print the same seats.
  if (DrawAnonymousSeatOrder(segment.SCP_RJORD) & 0xFFFF)
    (void)store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);
  int map[JUDGE_SLOTS];
  BuildJudgePositionMap(segment.SCP_RJORD, map);

  const store::CatRecord& category = *block::LoadedCategory;
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    const store::PrfRecord& performance = block::Performances[n];
    store::JevRecord& row = block::JudgeTotalRows[n];
    // Clearing comes before the check for an empty performance, so a row left from another segment
    // ends with JEV_ID 0 and is skipped when writing.
    row = store::JevRecord{};
    if (performance.PRF_ID == 0) continue;
    row.JEV_ID = performance.PRF_ID;
    row.PAR_ID = performance.PAR_ID;
    row.SCP_ID = performance.SCP_ID;
    row.JEV_STNUM = performance.PRF_STNUM;
    row.JEV_STGNUM = performance.PRF_STGNUM;
    row.JEV_PLACE = performance.PRF_PLACE;
    row.JEV_INDEX = performance.PRF_INDEX;
    for (int j = 0; j < JUDGE_SLOTS; ++j) {
      // Slots without a judge keep zero totals.
      if (segment.SCP_JIDnn[j] <= 0) continue;
      const int16_t technical = scoring::JudgeTechnicalTotal(category, segment, performance, j);
      const int16_t components = scoring::JudgeComponentTotal(segment, performance, j);
      row.JEV_TESnn[j] = technical;
      row.JEV_TCSnn[j] = components;
      row.JEV_TSSnn[j] = scoring::JudgeSegmentTotal(segment, performance, technical, components);
      const int16_t seat = scoring::JudgeSlotForPosition(static_cast<int16_t>(map[j]));
      // A negative seat means no judge to name: id and nation stay cleared while the totals above
      // remain.
      if (seat < 0) continue;
      row.JEV_JIDnn[j] = segment.SCP_JIDnn[seat];
      CopyText(row.JEV_JNATnn[j], segment.SCP_JNATnn[seat]);
    }
  }
  const int count = block::Live->EntryCount;
  for (int kind = 0; kind < kTotalKinds; ++kind) {
    for (int j = 0; j < JUDGE_SLOTS; ++j) {
      block::SortItem* order = block::JudgeTotalOrder[kind][j];
      for (int i = 0; i < count && i < block::MAX_ENTRIES; ++i) order[i] = block::SortItem{};
      // Each order starts as 0, 1, 2 and so on, one item per entry, and must be reset for every
      // kind and judge because the ranking works on this shared array.
      for (int i = 0; i < count && i < block::MAX_ENTRIES; ++i)
        order[i].row = static_cast<int16_t>(i);
      scoring::RankJudgeTotals(kind, j);
    }
  }
  // Writing waits until all rankings are done, so that what they enter in the rows is stored as
  // well.
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    store::JevRecord& row = block::JudgeTotalRows[n];
    if (row.JEV_ID != 0) (void)store::WriteJevRecord(row.JEV_ID, store::ACCESS_WRITE, &row);
  }
  return 0;
}

}  // namespace skx::outputs
