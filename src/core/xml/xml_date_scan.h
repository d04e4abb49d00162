// Reading a date typed in the user's short-date style, as the attribute
// reader of dates needs it.
#pragma once

#include <string>
#include <string_view>

namespace skx::xml {

// Reads number, separator, number, separator, number from the text; with
// monthByName the middle part is a month name of up to three letters,
// matched without regard to case against the user's abbreviated month
// names (0 when none matches). Only the separator's first character counts;
// a blank separator matches any run of blanks, as a scan format does.
// Parts that cannot be read stay 0. The three values come back in the order
// they appear.
void ScanDateParts(std::string_view text, std::string_view separator, bool monthByName,
                   int parts[3]);

// Year, month and day from the parts by the order code ('0' month-day-year,
// '1' day-month-year, '2' year-month-day), two-digit years widened (below 20
// to 20xx, 20 to 99 to 19xx), as "yyyyMMdd"; empty when a part is not
// positive, the order code is unknown or there is no such day.
std::string DatePartsToYmd(const int parts[3], char order);

}  // namespace skx::xml
