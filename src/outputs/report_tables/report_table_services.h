// The report tables serve the scoring's segment and judges' rows through
// hooks: start-up (and every harness that loads segments) registers them.
#pragma once

namespace skx::outputs {

// The panel table of a segment, the performance print table and the
// anonymous judges' order.
void RegisterReportTableServices();

}  // namespace skx::outputs
