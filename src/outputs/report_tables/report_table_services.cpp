/*
 * Hands this folder's fill functions to the scoring, which can then call them without depending on
 * the outputs.
 */
#include "outputs/report_tables/report_table_services.h"

#include "outputs/report_tables/anonymous_seat_order.h"
#include "outputs/report_tables/panel_tables.h"
#include "outputs/report_tables/performance_tables.h"
#include "scoring/judges/report_services.h"
#include "scoring/segment/segment_services.h"

namespace skx::outputs {

void RegisterReportTableServices() {
  scoring::SetJudgesReportServices({FillPprfTable, DrawAnonymousSeatOrder});
  // The current set is read, changed and put back, so services registered by others survive.
  scoring::SegmentServices services = scoring::CurrentSegmentServices();
  services.fillSegmentPanelTable = FillSegmentPanelTable;
  scoring::SetSegmentServices(services);
}

}  // namespace skx::outputs
