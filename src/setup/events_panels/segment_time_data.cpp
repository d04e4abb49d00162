/*
 * Gives a segment a row in the time schedule and opens that row for editing. EditSegmentTimeData
 * stores the segment first and then looks up the schedule row by segment id. On a miss it builds
 * one with NewScheduleRow, appends it and reads it back by its new id, so the dialog works on a
 * stored row in either case.
 */
#include "setup/events_panels/segment_time_data.h"

#include <cstdio>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/events_panels/schedule_entry_dialog.h"
#include "setup/schedule/warm_up_defaults.h"

namespace skx::setup {
namespace {

constexpr int32_t kJudgingSeconds = 120;
constexpr int32_t kResurfaceSeconds = 900;

// The id -1 addresses the table's current record, which after AppendBlank is the new one. A failed
// append must return before the write, or another row would be overwritten.
bool AppendScheduleRow(store::TimRecord& row) {
  if (store::TimTable->AppendBlank() != xbase::kOk) return false;
  return store::TimAccess(-1, store::ACCESS_WRITE_NO_SYNC, &row) == 0;
}

}  // namespace

store::TimRecord NewScheduleRow(const store::CatRecord& category, const store::ScpRecord& segment) {
  store::TimRecord row{};
  row.TIM_ID = store::LastTimId() + 1;
  row.SCP_ID = segment.SCP_ID;
  row.EVT_ID = category.EVT_ID;
  row.TIM_JDW = 'F';
  row.TIM_WARMUP = DefaultWarmUpSeconds(category, segment);
  row.TIM_INTROD = 0;
  row.TIM_JUDFST = kJudgingSeconds;
  row.TIM_JUDLST = kJudgingSeconds;
  row.TIM_RESURF = kResurfaceSeconds;
  row.TIM_PERFOR = segment.SCP_OFPTIM;
  row.TIM_LSTWGR = DefaultLastGroupSeconds(category);
  const os::LocalTime now = os::NowLocal();
  // Zero padding keeps the text at eight digits with the year first, so 7 March ends in "0307".
  char today[16];
  std::snprintf(today, sizeof today, "%04d%02d%02d", now.year, now.month, now.day);
  CopyText(row.TIM_DATE, sizeof row.TIM_DATE, today);
  row.TIM_STATUS = 'c';
  row.TIM_INTCAT = 'b';
  return row;
}

int EditSegmentTimeData(store::ScpRecord& segment) {
  // A failed write is only logged; editing of the schedule goes on with the record in memory.
  if (store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Time data: the segment %d could not be written.", static_cast<int>(segment.SCP_ID));
  store::CatRecord category{};
  (void)store::CatAccess(BrowseCategoryId, store::ACCESS_READ, &category);
  // This check stands ahead of the lookup because a nonzero result there is taken as "no row yet"
  // and leads to an append.
  if (store::TimTable == nullptr || store::TimTable->FindTag("SCP_ID") < 0) return 0;
  store::TimRecord schedule{};
  if (store::TimAccessBySegment(segment.SCP_ID, store::ACCESS_READ, &schedule) != 0) {
    store::TimRecord row = NewScheduleRow(category, segment);
    if (!AppendScheduleRow(row) ||
        store::TimAccess(row.TIM_ID, store::ACCESS_READ, &schedule) != 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                 "Time data: no schedule row could be made for the segment %d.",
                 static_cast<int>(segment.SCP_ID));
      return 0;
    }
  }
  return ShowScheduleEntryDialog(schedule);
}

}  // namespace skx::setup
