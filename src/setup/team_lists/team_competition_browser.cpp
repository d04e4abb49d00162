/*
 * Asks for an event and runs the shared browse list over its team competitions. The chosen event
 * goes into the live block and the browse context, then a BrowseTable is given callbacks that work
 * on one shared record. The list presets that record through prepareNew and has it edited through
 * edit.
 */
#include "setup/team_lists/team_competition_browser.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/ui/messages.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/rows/rows_by_key.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/team_lists/team_competition_dialog.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;
constexpr char kOlympicType = 'A';
constexpr char kNewStatus = 'A';

int FillTeamCompetitions(ui::Window* dialog, int32_t eventId) {
  std::vector<store::TecRecord> rows;
  if (ReadRowsByNumber(store::TecTable, "EVT_ID", &store::TecRecord::EVT_ID, eventId,
                       store::TecAccess, rows) < 0)
    return -1;
  for (const store::TecRecord& row : rows) AddBrowseLine(dialog, row.TEC_NAME, row.TEC_ID);
  // The rows were looked up over EVT_ID; this selects TEC_ID again, the tag the browse table is
  // bound with.
  store::SelectTag(store::TecTable, "TEC_ID");
  return 0;
}

}  // namespace

intptr_t BrowseTeamCompetitions() {
  int32_t eventId = block::Live->LoadedEventId;
  if (SelectEvent(&eventId, SelectionCaption) != 1) return ui::kIdCancel;
  // Reached only after OK, so a cancelled choice leaves the loaded event as it was.
  block::Live->LoadedEventId = BrowseEventId = eventId;
  BrowseCurrentId = BROWSE_NO_ROW;
  auto competition = std::make_unique<store::TecRecord>();
  BrowseTable table;
  table.caption = "List of Team Competitions";
  BindBrowseTable(table, &store::TecTable, "TEC_ID", store::TecAccess, competition.get(),
                  &store::TecRecord::TEC_ID, store::LastTecId);
  table.prepareNew = [&competition, eventId] {
    // Clears what the row handled before left in the shared record, its TEC_ID included.
    std::memset(competition.get(), 0, sizeof *competition);
    competition->EVT_ID = eventId;
    competition->TEC_TYPE = kOlympicType;
    competition->TEC_STAT = kNewStatus;
  };
  // The callbacks refer to the local competition, so the table must not be used after this
  // function returns.
  table.edit = [&competition] {
    return static_cast<intptr_t>(EditTeamCompetition(competition.get()));
  };
  table.deleteCaption = "Team Competition";
  table.tabStop = kTabStop;
  table.fill = [eventId](ui::Window* dialog) { return FillTeamCompetitions(dialog, eventId); };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
