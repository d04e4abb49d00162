/*
 * Derives texts and counts from the schedule of one event. A single walk goes through the schedule
 * table in tag order, joins each of the event's rows with its segment and category, and hands them
 * to a callback that keeps a last value or a count. A missing tag ends the walk at once, and most
 * callers turn that into a result distinct from finding nothing.
 */
#include "setup/schedule/schedule_texts.h"

#include <functional>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/translation.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

// One schedule row of the event with its segment and category; the segment
// and category are zero when they cannot be read.
struct ScheduleRow {
  store::TimRecord schedule;
  store::ScpRecord segment;
  store::CatRecord category;
};

// Calls visit for each of the event's rows in tag order; false when TIM
// lacks the tag.
bool WalkEventSchedule(int32_t eventId, const std::function<void(const ScheduleRow&)>& visit) {
  xbase::Table* table = store::TimTable;
  if (store::SelectTag(table, "TIM_DATETI") < 0) return false;
  // One buffer serves the whole walk and is zeroed for each row, so a failed read does not leave
  // the previous row's segment or category in it.
  auto row = std::make_unique<ScheduleRow>();
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    *row = ScheduleRow{};
    if (store::TimAccess(-1, store::ACCESS_READ, &row->schedule) != 0) continue;
    if (row->schedule.EVT_ID != eventId) continue;
    // The category is reached through the segment, so without a segment both stay zero.
    if (store::ScpAccess(row->schedule.SCP_ID, store::ACCESS_READ, &row->segment) == 0)
      (void)store::CatAccess(row->segment.CAT_ID, store::ACCESS_READ, &row->category);
    visit(*row);
  }
  return true;
}

bool IsResultStatus(char status) { return status == 'g' || status == 'h'; }

}  // namespace

int32_t LastScheduledSegment(int32_t eventId) {
  int32_t last = 0;
  // Each row overwrites the one before, so the last in tag order remains; 0 means no row or no
  // tag.
  WalkEventSchedule(eventId, [&](const ScheduleRow& row) { last = row.schedule.SCP_ID; });
  return last;
}

std::optional<std::string> AfterSegmentTextIn(int32_t eventId, char language) {
  std::string text;
  const bool walked = WalkEventSchedule(eventId, [&](const ScheduleRow& row) {
    // Later matching rows replace the text, so it names the last one with a result status and
    // stays empty when there is none.
    if (!IsResultStatus(row.schedule.TIM_STATUS)) return;
    if (language == ' ') {
      text = std::string("After ") + row.category.CAT_NAME + " " + row.segment.SCP_NAME;
    } else {
      // Only the translated form has a dash: "Men" and "Free" give "After Men Free" for a blank
      // language, but the words for "After", "Men" and "Free" joined as "After Men - Free"
      // otherwise.
      text = std::string(TranslateWord("After", language)) + " " +
             TranslateWord(row.category.CAT_NAME, language) + " - " +
             TranslateWord(row.segment.SCP_NAME, language);
    }
  });
  if (!walked) return std::nullopt;
  if (text.size() > AFTER_TEXT_MAX) text.resize(AFTER_TEXT_MAX);
  return text;
}

std::optional<std::string> AfterSegmentText(int32_t eventId) {
  return AfterSegmentTextIn(eventId, ' ');
}

int32_t CountFreeSegments(int32_t eventId, bool finishedOnly) {
  int32_t count = 0;
  const bool walked = WalkEventSchedule(eventId, [&](const ScheduleRow& row) {
    if (row.segment.SCP_TYPE != 'F') return;
    // Finished is judged by the category's status here, whereas the medal count looks at the
    // schedule row's own status.
    if (finishedOnly && row.category.CAT_STAT != 'D') return;
    ++count;
  });
  return walked ? count : -1;
}

int32_t CountMedalSegments(int32_t eventId, bool doneOnly) {
  int32_t count = 0;
  const bool walked = WalkEventSchedule(eventId, [&](const ScheduleRow& row) {
    // Schedule rows are counted, so a segment scheduled twice counts twice; an unreadable segment
    // has a zero here and is left out.
    if (row.segment.SCP_MED <= 0) return;
    if (doneOnly && !IsResultStatus(row.schedule.TIM_STATUS)) return;
    ++count;
  });
  return walked ? count : -1;
}

}  // namespace skx::setup
