/*
 * Turns the schedule entries of one event into the text rows of the list. FillTimeScheduleRows
 * first collects the entries through the date-time tag, then looks up the segment and category of
 * each and lets TimeScheduleRowTexts format them. The order of the texts must match
 * TIME_SCHEDULE_COLUMNS, which also sets their number.
 */
#include "setup/event_lists/schedule_rows.h"

#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/util/locale_dates.h"
#include "core/util/times.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

constexpr int32_t kSecondsPerDay = 86400;

// The capacity counts a terminating zero as a C buffer would: 11 keeps at most 10 characters.
std::string Cut(std::string text, size_t capacity) {
  if (text.size() >= capacity) text.resize(capacity - 1);
  return text;
}

}  // namespace

const std::vector<BrowseColumn> TIME_SCHEDULE_COLUMNS = {
    {"Date", 80, ui::ColumnAlign::Right},       {"Time", 65, ui::ColumnAlign::Right},
    {"Category", 100, ui::ColumnAlign::Left},   {"Segment", 100, ui::ColumnAlign::Left},
    {"Description", 75, ui::ColumnAlign::Left}, {"Status", 75, ui::ColumnAlign::Left},
    {"Duration", 55, ui::ColumnAlign::Right},   {"Participants", 30, ui::ColumnAlign::Right},
};

// Begin 82800 (23:00) and end 3600 (01:00) give 3600 - 82800 + 86400 = 7200 seconds. Equal times
// give a full day, 86400.
int32_t ScheduleDuration(int32_t begin, int32_t end) {
  return end > begin ? end - begin : end - begin + kSecondsPerDay;
}

std::vector<std::string> TimeScheduleRowTexts(const store::TimRecord& schedule,
                                              const store::ScpRecord& segment,
                                              const store::CatRecord& category) {
  std::vector<std::string> texts(TIME_SCHEDULE_COLUMNS.size());
  texts[0] = Cut(DateToLocaleText(schedule.TIM_DATE), 11);
  texts[1] = Cut(SecondsToHms(schedule.TIM_BEGTIM), 9);
  if (segment.SCP_ID != schedule.SCP_ID) {
    texts[2] = "Segment deleted";
    return texts;
  }
  texts[2] = Cut(category.CAT_NAME, 51);
  texts[3] = Cut(segment.SCP_NAME, 41);
  texts[4] = Cut(schedule.TIM_NAME, 41);
  texts[5] = Cut(ScheduleStatusText(schedule.TIM_STATUS, 0), 32);
  texts[6] = Cut(SecondsToHms(ScheduleDuration(schedule.TIM_BEGTIM, schedule.TIM_ENDTIM)), 9);
  texts[7] = Cut(std::to_string(schedule.TIM_NUMPAR), 4);
  return texts;
}

void FillTimeScheduleRows(BrowseRows& rows, int32_t eventId) {
  xbase::Table* table = store::TimTable;
  char key[16];
  // The key is right-aligned in eight places to match the index: event 42 becomes six blanks and
  // "42".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  if (table == nullptr ||
      store::SeekByTagKey(table, "TIM_DATETI", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return;
  // The segments and categories are read after the entries: the reads move
  // the current row of TIM.
  std::vector<store::TimRecord> entries;
  for (; !table->Eof() && entries.size() < static_cast<size_t>(TIME_SCHEDULE_ROWS);
       table->Skip(1)) {
    store::TimRecord schedule{};
    store::TimAccess(-1, store::ACCESS_READ, &schedule);
    // The seek lands on the event's first entry and its entries lie together in the tag, so the
    // first row of another event ends the list.
    if (schedule.EVT_ID != eventId) break;
    entries.push_back(schedule);
  }
  for (const store::TimRecord& schedule : entries) {
    store::ScpRecord segment{};
    store::CatRecord category{};
    // The category is found through the segment, so it stays zeroed when the segment cannot be
    // read.
    if (store::ScpAccess(schedule.SCP_ID, store::ACCESS_READ, &segment) == 0)
      (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category);
    (void)rows.Add(TimeScheduleRowTexts(schedule, segment, category), schedule.TIM_ID);
  }
  store::SelectTag(table, "TIM_ID");
}

}  // namespace skx::setup
