#include "scoring/judges/report_services.h"

#include "scoring/judges/report_services_standins.h"

namespace skx::scoring {

namespace {

JudgesReportServices services = {StandInFillPprfTable, StandInDrawAnonymousSeatOrder};

}  // namespace

void SetJudgesReportServices(const JudgesReportServices& replacement) {
  // Each member is chosen on its own and never left null, so callers can use the pointers without
  // a check.
  services.fillPprfTable =
      replacement.fillPprfTable != nullptr ? replacement.fillPprfTable : StandInFillPprfTable;
  services.drawAnonymousSeatOrder = replacement.drawAnonymousSeatOrder != nullptr
                                        ? replacement.drawAnonymousSeatOrder
                                        : StandInDrawAnonymousSeatOrder;
}

const JudgesReportServices& CurrentJudgesReportServices() { return services; }

}  // namespace skx::scoring
