/*
 * Lists all events and opens the event dialog on the current one. BrowseEvents binds one EvtRecord
 * to the event table and shares it with the New and edit callbacks, then leaves control to
 * RunBrowseList. Unlike the other lists it asks for no event first.
 */
#include "setup/events/event_browser.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/dates.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/events/event_dialog.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;

// Walks the whole table in EVT_ID order from the top, with no key to limit it; -1 when the table
// is missing or the tag cannot be selected.
int FillEvents(ui::Window* dialog) {
  xbase::Table* rows = store::EvtTable;
  if (rows == nullptr || store::SelectTag(rows, "EVT_ID") < 0) return -1;
  auto row = std::make_unique<store::EvtRecord>();
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    store::EvtAccess(-1, store::ACCESS_READ, row.get());
    AddBrowseLine(dialog, row->EVT_NAME, row->EVT_ID);
  }
  return 0;
}

}  // namespace

void SetNewEventDefaults(store::EvtRecord& event) {
  // Must come first, as it wipes the whole record, including the id.
  std::memset(&event, 0, sizeof event);
  CopyText(event.EVT_R1SIZE, "30m*60m");
  CopyText(event.EVT_R1COND, "very good");
  event.EVT_PLANG = 'E';
  event.EVT_TYPE = 'T';
  event.EVT_CMPTYP = 'P';
  event.EVT_CALCTM = 'B';
  event.EVT_STAT = 'A';
  CopyText(event.EVT_NATTXT, "Nation");
  CopyText(event.EVT_BEGDAT, TodayYmd());
}

intptr_t BrowseEvents() {
  // Starts the list on the loaded event instead of on no row.
  BrowseCurrentId = block::Live->LoadedEventId;
  auto event = std::make_unique<store::EvtRecord>();
  BrowseTable table;
  table.caption = "Working with Events";
  BindBrowseTable(table, &store::EvtTable, "EVT_ID", store::EvtAccess, event.get(),
                  &store::EvtRecord::EVT_ID, store::LastEvtId);
  table.prepareNew = [&event] { SetNewEventDefaults(*event); };
  table.edit = [&event] { return static_cast<intptr_t>(EditEvent(event.get())); };
  table.deleteQuestion = " Are You sure?";
  table.deleteCaption = "Delete event";
  table.tabStop = kTabStop;
  table.fill = FillEvents;
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
