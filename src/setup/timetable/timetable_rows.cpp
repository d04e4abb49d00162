/*
 * Provides the time arithmetic and the table access from which a timetable is put together. The
 * calculations depend only on the schedule row and the numbers passed in, while the functions that
 * touch TTM take the segment from the live record. A plan clears the old rows first, then fills
 * copies of a template row through TimetableWriter, which either stores them or collects them in
 * memory.
 */
#include "setup/timetable/timetable_rows.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::setup {

int32_t WrapDaySeconds(int32_t seconds) {
  return seconds < DAY_SECONDS ? seconds : seconds % DAY_SECONDS;
}

int AppendTimetableRow(store::TtmRecord& row) {
  xbase::Table* table = store::TtmTable;
  const int32_t last = store::LastTtmId();
  if (table == nullptr || last < 0 || table->AppendBlank() != xbase::kOk) return -1;
  // The id is taken before the append, and the write with -1 goes to the current record, the blank
  // one just added.
  row.TTM_ID = last + 1;
  row.SCP_ID = block::Live->LoadedSegmentId;
  return store::TtmAccess(-1, store::ACCESS_WRITE, &row) == 0 ? 0 : -1;
}

int RemoveSegmentTimetable() {
  xbase::Table* table = store::TtmTable;
  if (table == nullptr) return -1;
  const int32_t segmentId = block::Live->LoadedSegmentId;
  store::TtmRecord row{};
  // Record order: a deleted row leaves the tags but not the file.
  table->SelectTag(-1);
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::TtmAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.SCP_ID == segmentId) (void)store::DeleteCurrentRecord(table, 0, row.TTM_ID, 0);
  }
  // Deleting only marks the records; packing removes them from the file.
  if (table->Pack() != xbase::kOk) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Timetable: TTM could not be packed.");
    return -1;
  }
  return 0;
}

double JudgingStep(const store::TimRecord& schedule, int participants) {
  if (participants <= 0) return 0.0;
  // The cast keeps the fraction: from 60 s to 120 s over 16 participants the step is 3.75, where
  // whole numbers would give 3. A last judging time below the first gives 0, so the time stays
  // constant.
  const double step = static_cast<double>(schedule.TIM_JUDLST - schedule.TIM_JUDFST) / participants;
  return std::max(step, 0.0);
}

int ResurfacingSlotAfter(const store::TimRecord& schedule, int group) {
  // Without this a slot holding 0 would match group 0. The slot found also indexes the duration in
  // TIM_RESDRn.
  if (group <= 0) return -1;
  for (int i = 0; i < static_cast<int>(std::size(schedule.TIM_RAGNMn)); ++i)
    if (schedule.TIM_RAGNMn[i] == group) return i;
  return -1;
}

int32_t PerformanceSeconds(const store::TimRecord& schedule, int k, double step,
                           bool introduction) {
  // The growth is cut to whole seconds only after multiplying, so rounding does not add up: step
  // 3.75 at k = 3 gives 11, not 9.
  return TIMETABLE_PAUSE_SECONDS + schedule.TIM_PERFOR + schedule.TIM_JUDFST +
         (introduction ? schedule.TIM_LSTWGR : 0) + static_cast<int32_t>(k * step);
}

bool GetsIntroduction(const store::TimRecord& schedule, int group, int lastGroup) {
  return schedule.TIM_INTCAT != 'c' || group == lastGroup;
}

store::TtmRecord TimetableTemplateRow(const store::TimRecord& schedule) {
  store::TtmRecord row{};
  row.SCP_ID = block::Live->LoadedSegmentId;
  row.TIM_ID = schedule.TIM_ID;
  CopyText(row.TTM_DATE, schedule.TIM_DATE);
  return row;
}

void TimetableWriter::Append(store::TtmRecord& row) {
  row.TTM_SORT = sort_++;
  if (collected_ != nullptr) {
    // sort_ has already moved on, so the first row has TTM_SORT 0 and TTM_ID 1.
    row.TTM_ID = sort_;
    collected_->push_back(row);
    return;
  }
  // Later rows are still tried after a failure, but only the first failure of a plan is logged.
  if (AppendTimetableRow(row) != 0 && !failed_) {
    failed_ = true;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Timetable: a row of segment %d could not be written.",
               static_cast<int>(row.SCP_ID));
  }
}

}  // namespace skx::setup
