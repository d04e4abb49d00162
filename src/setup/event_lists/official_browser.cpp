/*
 * Shows the officials of a chosen event in the general browse list and runs two commands of its
 * context menu. BrowseEventOfficials sets up a BrowseTable whose callbacks share one OpeRecord.
 * Filling the list reads the event's OPE rows first and then builds a line for each from the
 * person's row. After either command the list is filled again.
 */
#include "setup/event_lists/official_browser.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/winhelp/window_helpers.h"
#include "platform/ui/messages.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/entry_dialogs/official_dialog.h"
#include "setup/event_lists/official_services.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

// EventOfficialLine puts a tab between name and function; this stop sets where the function column
// starts.
constexpr int kTabStop = 180;
constexpr size_t kLineChars = 127;

int FillEventOfficials(ui::Window* dialog, int32_t eventId) {
  xbase::Table* rows = store::OpeTable;
  char key[16];
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  // Only a missing table or tag gives -1; an event without officials gives an empty list and 0.
  if (rows == nullptr ||
      store::SeekByTagKey(rows, "EVTSNAM", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return -1;
  // The lines read persons; the rows are taken first.
  std::vector<store::OpeRecord> officials;
  for (; !rows->Eof(); rows->Skip(1)) {
    store::OpeRecord official{};
    store::OpeAccess(-1, store::ACCESS_READ, &official);
    if (official.EVT_ID != eventId) break;
    officials.push_back(official);
  }
  for (const store::OpeRecord& official : officials)
    AddBrowseLine(dialog, EventOfficialLine(official).c_str(), official.OPE_ID);
  // The list is bound to the table with OPE_ID, so that tag is selected again after the walk in
  // EVTSNAM.
  store::SelectTag(rows, "OPE_ID");
  return 0;
}

bool RunOfficialCommand(ui::Window* dialog, int id, int32_t eventId) {
  // A result of false tells the list that the id was not handled here.
  if (id != CMD_CALCULATE_OFFICIAL_NAMES && id != CMD_SET_OFFICIAL_FUNCTION_IDS) return false;
  (void)BeginBusyCursor();
  if (id == CMD_CALCULATE_OFFICIAL_NAMES)
    (void)CalcEventOfficialNames(eventId);
  else
    SetOfficialsOrisData(eventId);
  (void)EndBusyCursor();
  RefillBrowseList(dialog);
  return true;
}

}  // namespace

std::string EventOfficialLine(const store::OpeRecord& official) {
  store::PctRecord person{};
  if (store::PctAccess(official.PCT_ID, store::ACCESS_READ, &person) < 0)
    return "Judge not assigned";
  std::string line =
      std::string(person.PCT_PLNAME) + " \t" + OfficialFunctionName(official.OPE_TYPE);
  // The cut falls on the end of the line: a name of 120 characters, the blank and tab, and a
  // function of 10 make 132, so the function loses its last five.
  if (line.size() > kLineChars) line.resize(kLineChars);
  return line;
}

intptr_t BrowseEventOfficials() {
  int32_t eventId = block::Live->LoadedEventId;
  // Cancelling leaves the loaded event as it was.
  if (SelectEvent(&eventId, SelectionCaption) != 1) return ui::kIdCancel;
  block::Live->LoadedEventId = BrowseEventId = eventId;
  BrowseCurrentId = BROWSE_NO_ROW;
  // The table keeps the address of this buffer, so prepareNew clears it in place, and it must live
  // until RunBrowseList returns.
  auto official = std::make_unique<store::OpeRecord>();
  BrowseTable table;
  table.caption = "Event Officials";
  BindBrowseTable(table, &store::OpeTable, "OPE_ID", store::OpeAccess, official.get(),
                  &store::OpeRecord::OPE_ID, store::LastOpeId);
  table.prepareNew = [&official, eventId] {
    // Clearing every byte leaves PCT_ID at 0, which stands for no person; the event and the
    // default function are set afterwards.
    std::memset(official.get(), 0, sizeof *official);
    official->EVT_ID = eventId;
    official->OPE_TYPE = DEFAULT_OFFICIAL_TYPE;
  };
  table.edit = [&official] { return static_cast<intptr_t>(EditEventOfficial(official.get())); };
  table.deleteQuestion = " Are You sure?";
  table.deleteCaption = "Delete official";
  table.tabStop = kTabStop;
  table.showSelection = true;
  table.selectFirstWhenUnmatched = true;
  table.fill = [eventId](ui::Window* dialog) { return FillEventOfficials(dialog, eventId); };
  table.contextMenu = "OPE_BROWSE";
  table.command = [eventId](ui::Window* dialog, int id, int) {
    return RunOfficialCommand(dialog, id, eventId);
  };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
