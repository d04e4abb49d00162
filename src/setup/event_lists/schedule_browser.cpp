/*
 * Sets up the schedule list by filling a BrowseTable with callbacks and handing it to
 * RunBrowseList. The event is chosen first, because its id is captured by value for the row fill
 * and for the closing step. A single TimRecord is bound to the table and shared by the append and
 * edit callbacks, so the entry just appended is the one the dialog gets.
 */
#include "setup/event_lists/schedule_browser.h"

#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/ui/messages.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/event_lists/schedule_rows.h"
#include "setup/events_panels/schedule_entry_dialog.h"
#include "setup/events_panels/segment_time_data.h"
#include "setup/schedule/team_schedule.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

constexpr char kOutputActive = 'A';
constexpr char kFirstGroup = 'a';

// The new entry is in the table as soon as its segment is chosen; a Cancel
// in its dialog keeps it with the defaults.
bool AppendScheduleEntry(store::TimRecord& schedule) {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  int32_t segmentId = block::Live->LoadedSegmentId;
  if (SelectSegment(&eventId, &categoryId, &segmentId, nullptr) != 1) return false;
  // Both records start zeroed because the read results are ignored and the defaults are built from
  // them in any case.
  store::ScpRecord segment{};
  store::CatRecord category{};
  (void)store::ScpAccess(segmentId, store::ACCESS_READ, &segment);
  (void)store::CatAccess(categoryId, store::ACCESS_READ, &category);
  schedule = NewScheduleEntry(category, segment);
  // The chosen ids are set after the defaults, so they hold whatever NewScheduleEntry put into
  // these fields.
  schedule.EVT_ID = eventId;
  schedule.SCP_ID = segmentId;
  // AppendBlank makes the new row the current one, and the write with id -1 goes to the current
  // row, so nothing may move the table in between.
  if (store::TimTable == nullptr || store::TimTable->AppendBlank() != xbase::kOk) return false;
  if (store::TimAccess(-1, store::ACCESS_WRITE, &schedule) != 0) return false;
  // Reached only after append and write have succeeded; a failure leaves the list's current id
  // alone.
  BrowseCurrentId = schedule.TIM_ID;
  return true;
}

}  // namespace

store::TimRecord NewScheduleEntry(const store::CatRecord& category,
                                  const store::ScpRecord& segment) {
  store::TimRecord schedule = NewScheduleRow(category, segment);
  schedule.TIM_OUTSTA = kOutputActive;
  schedule.TIM_GROUP = kFirstGroup;
  return schedule;
}

intptr_t BrowseTimeSchedule() {
  BrowseCurrentId = BROWSE_NO_ROW;
  int32_t eventId = block::Live->LoadedEventId;
  if (SelectEvent(&eventId, SelectionCaption) != 1) return ui::kIdCancel;
  block::Live->LoadedEventId = BrowseEventId = eventId;
  // The callbacks capture this pointer by reference, so it has to live until RunBrowseList
  // returns.
  auto schedule = std::make_unique<store::TimRecord>();
  BrowseTable table;
  table.caption = "Working with Time Schedule";
  BindBrowseTable(table, &store::TimTable, "TIM_ID", store::TimAccess, schedule.get(),
                  &store::TimRecord::TIM_ID, store::LastTimId);
  table.appendNew = [&schedule](ui::Window*) { return AppendScheduleEntry(*schedule); };
  table.edit = [&schedule] { return static_cast<intptr_t>(ShowScheduleEntryDialog(*schedule)); };
  table.deleteQuestion = "Are You sure ?";
  table.deleteCaption = "Delete record";
  table.columns = TIME_SCHEDULE_COLUMNS;
  table.rowCapacity = TIME_SCHEDULE_ROWS;
  table.itemCount = TIME_SCHEDULE_ITEMS;
  table.fillRows = [eventId](BrowseRows& rows) { FillTimeScheduleRows(rows, eventId); };
  table.closing = [eventId](ui::Window*) { OrderTeamSegmentsBySchedule(eventId); };
  return RunBrowseList("DBF_BROWSE1", table);
}

}  // namespace skx::setup
