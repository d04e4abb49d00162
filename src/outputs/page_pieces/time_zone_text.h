// The local time-zone offset as the date-time texts of the feeds and pages
// carry it: sign, two-digit hours, colon, two-digit minutes ("+01:00").
#pragma once

#include <cstdint>

namespace skx::outputs {

// The offset in force now (summer time included). Static buffer of 8 bytes.
const char* FormatTimeZoneOffset();

// The offset in force at that moment (seconds since 1970, UTC), so that a
// text describing a summer date-time carries the summer offset.
const char* FormatTimeZoneOffsetAt(int64_t epochSeconds);

}  // namespace skx::outputs
