/*
 * Rebuilds the JES table for the judges' scores reports. For each performance it settles the order
 * in which the judges are shown and builds the row in the block; a second pass writes the rows.
 * PanelPositionOrder is shared state, so it has to be right for a performance before its row is
 * built.
 */
#include "scoring/judges/element_corridor.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/judges_report_rows.h"
#include "core/store/table_handles.h"
#include "core/util/competition_counts.h"
#include "scoring/judges/corridor_analysis.h"
#include "scoring/judges/judges_report_numbers.h"
#include "scoring/judges/judges_scores_row.h"
#include "scoring/judges/panel_position_order.h"
#include "scoring/judges/report_services.h"
#include "scoring/judges/report_table_emptying.h"

namespace skx::scoring {

namespace {

constexpr int16_t FLUSH = 1;

bool ShowsAnonymousOrder(int32_t report) {
  return report == REPORT_OWG_JUDGES_SCORES || report == REPORT_JUDGES_SCORES ||
         report == REPORT_JUDGES_SCORES_WITH_REFEREE;
}

// Draws the performance's anonymous order when it has none and keeps the
// drawn order with the performance, so that every later print shows the
// same one.
void ShowAnonymousOrder(int32_t report, store::PrfRecord& performance) {
  // A return of 1 means that PRF_RJORD received a new order; only then is the performance saved.
  if (CurrentJudgesReportServices().drawAnonymousSeatOrder(performance.PRF_RJORD) == 1) {
    store::PrfAccess(performance.PRF_ID, store::ACCESS_WRITE, &performance, FLUSH);
  }
  SetPanelPositionOrder(performance.PRF_RJORD);
  if (report == REPORT_JUDGES_SCORES_WITH_REFEREE)
    PanelPositionOrder[REFEREE_COLUMN] = REFEREE_COLUMN;
}

}  // namespace

void OacElementCorridor(int32_t report) {
  CurrentJudgesReportServices().fillPprfTable(report);
  // Reports without an anonymous order show every performance in this reset order.
  ResetPanelPositionOrder();
  EmptyReportTable(store::JesTable);
  // This report gets the PPRF table filled above but no rows in JES.
  if (report == REPORT_JEV_JUDGES_SCORES) return;

  const CorridorSettings settings = ReadCorridorSettings(IniFilePath);
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    // A reference, so that a drawn order also stays in the loaded block.
    store::PrfRecord& performance = block::Performances[n];
    store::JesRecord& row = block::ElementCorridorRows[n];
    // Marks the row as unused; otherwise a row of an earlier run would be written again for an
    // empty slot.
    row.JES_ID = 0;
    if (performance.PRF_ID == 0) continue;
    if (ShowsAnonymousOrder(report)) ShowAnonymousOrder(report, performance);
    BuildJudgesScoresRow(report, settings, *block::LoadedCategory, *block::CurrentSegment,
                         performance, &row);
  }
  for (int n = 0; n < block::MAX_ENTRIES; ++n) {
    store::JesRecord& row = block::ElementCorridorRows[n];
    if (row.JES_ID != 0) store::WriteJesRecord(row.JES_ID, store::ACCESS_WRITE, &row);
  }
}

}  // namespace skx::scoring
