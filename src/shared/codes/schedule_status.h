// The ODF schedule-status words and the time schedule's status letters, both
// ways (a not needed, b planned, c scheduled, d getting ready, e running,
// g unofficial, h official, j delayed, l cancelled, m protested,
// n postponed, o rescheduled, p interrupted).
#pragma once

#include <string_view>

namespace skx::feeds {

// The letter of a status word, in any letter case; 'a' for any other text,
// an over-long one included.
char ParseScheduleStatus(std::string_view text);

// The status word of a letter; "UNKNOWN" for a letter without one.
const char* GetScheduleStatusName(char letter);

}  // namespace skx::feeds
