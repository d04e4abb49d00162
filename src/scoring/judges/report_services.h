// Services of the outputs that the judges' evaluation rows call: the
// performance print table and the anonymous judges' order. The outputs sit
// above the scoring, so they register their functions here at start-up
// (outputs/report_tables fills drawAnonymousSeatOrder); until then
// stand-ins log the call and do the least that keeps the rows usable.
#pragma once

#include <cstdint>

namespace skx::scoring {

struct JudgesReportServices {
  // Rebuilds the performance print table (PPRF) of the loaded segment for
  // a report. 0.
  int32_t (*fillPprfTable)(int32_t report);
  // Fills an empty 15-letter judges' order text of a performance (letter p
  // names the judge column shown at position p, 'a' the first, the grave
  // accent none). 1 when a new order was drawn, else 0.
  int32_t (*drawAnonymousSeatOrder)(char* order);
};

// Null members restore their stand-ins.
void SetJudgesReportServices(const JudgesReportServices& services);
const JudgesReportServices& CurrentJudgesReportServices();

}  // namespace skx::scoring
