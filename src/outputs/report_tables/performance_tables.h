// PPRF and POAC: print copies of the loaded segment's performances, the
// first with the elements, marks and deductions the protocols print, the
// second with the components' values of the outlying-marks analysis.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Empties the table and writes one row per loaded performance. 0.
int32_t FillPprfTable(int32_t report);
int32_t FillPoacTable(int32_t report);

}  // namespace skx::outputs
