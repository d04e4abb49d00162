// Dates held as "yyyyMMdd" texts. An empty date has year, month and day all 0
// or not readable. Results live in buffers of their own operation, valid
// until that operation is called again (user-interface thread only).
#pragma once

#include <cstdint>

namespace skx {

// Reads "yyyyMMdd"; false for an empty date.
bool ReadYmd(const char* date, int* year, int* month, int* day);

// Whole years from birth to reference date as decimal text (one year less
// before the birthday); empty when either date is empty.
const char* AgeOnDate(const char* birthDate, const char* referenceDate);

// The following day as "%04d%02d%02d" (Gregorian leap years); empty for an
// empty date.
const char* NextDay(const char* date);

// Today's local date (the program's clock) as "%04d%02d%02d".
const char* TodayYmd();

// The year, 0 when not readable.
int32_t YearOfDate(const char* date);

// The weekday abbreviation of the C locale (Sun .. Sat) for the date at 12:00
// local time; empty for an empty date.
const char* WeekdayName(const char* date);

}  // namespace skx
