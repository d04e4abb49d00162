// The rows of the judges' scores reports: before such a report is printed,
// the JES table is rebuilt from the loaded segment, one row per performance.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Fills the performance print table, empties JES and, except for report
// 121 (which prints no rows), writes a row for every loaded performance.
// Reports 104, 120 and 127 show the judges in each performance's anonymous
// order (drawn and stored with the performance when it has none yet; 127
// shows the referee's column last); the others in column order. The
// settings are read from the INI file on every call.
void OacElementCorridor(int32_t report);

}  // namespace skx::scoring
