/*
 * Finds the schedule row of a segment or appends one filled with defaults. An existing row is
 * returned as stored, and the defaults are built only after the lookup by segment has failed.
 * Creating a row goes from a new id through the append and the write to a read by that id, and a
 * failure in any of the last three gives -1.
 */
#include "setup/events/segment_schedule_row.h"

#include <cstdio>
#include <cstring>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/dates.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/schedule/warm_up_defaults.h"

namespace skx::setup {
namespace {

constexpr char kNoJudgingInWarmUp = 'F';
constexpr char kScheduled = 'c';
constexpr char kAllSkaters = 'b';

}  // namespace

void SetNewScheduleRow(const store::CatRecord& category, const store::ScpRecord& segment,
                       int32_t id, store::TimRecord& schedule) {
  // Whatever the caller or a failed lookup left in the record is wiped, so fields not set below
  // are 0 or empty.
  std::memset(&schedule, 0, sizeof schedule);
  schedule.TIM_ID = id;
  schedule.SCP_ID = segment.SCP_ID;
  schedule.EVT_ID = category.EVT_ID;
  schedule.TIM_JDW = kNoJudgingInWarmUp;
  schedule.TIM_WARMUP = DefaultWarmUpSeconds(category, segment);
  schedule.TIM_INTROD = 0;
  schedule.TIM_JUDFST = JUDGING_DEFAULT_SECONDS;
  schedule.TIM_JUDLST = JUDGING_DEFAULT_SECONDS;
  schedule.TIM_RESURF = RESURFACING_DEFAULT_SECONDS;
  // The performance time is taken from the segment itself, unlike the fixed judging and
  // resurfacing times.
  schedule.TIM_PERFOR = segment.SCP_OFPTIM;
  schedule.TIM_LSTWGR = DefaultLastGroupSeconds(category);
  CopyText(schedule.TIM_DATE, TodayYmd());
  schedule.TIM_STATUS = kScheduled;
  schedule.TIM_INTCAT = kAllSkaters;
}

int ReadOrCreateScheduleRow(const store::CatRecord& category, const store::ScpRecord& segment,
                            store::TimRecord& schedule) {
  xbase::Table* rows = store::TimTable;
  if (rows == nullptr || store::SelectTag(rows, "SCP_ID") < 0) return -1;
  // This lookup prevents a second row for a segment that already has one.
  if (store::TimAccessBySegment(segment.SCP_ID, store::ACCESS_READ, &schedule) == 0) return 0;
  const int32_t id = store::LastTimId() + 1;
  SetNewScheduleRow(category, segment, id, schedule);
  // The blank row has to exist before the write, which passes -1 instead of an id.
  if (rows->AppendBlank() != xbase::kOk) return -1;
  if (store::TimAccess(-1, store::ACCESS_WRITE_NO_SYNC, &schedule) != 0) return -1;
  // Reading by the new id proves that the row can be found and leaves in schedule what the table
  // holds.
  return store::TimAccess(id, store::ACCESS_READ, &schedule) == 0 ? 0 : -1;
}

}  // namespace skx::setup
