// Dates of D fields: "yyyyMMdd", or 8 blanks for an empty date.
#pragma once

#include <string_view>

namespace skx::xbase {

// True for 8 digits that name a real Gregorian date (years 1..9999).
bool IsValidDateText(std::string_view yyyymmdd);

// True for an empty date: only blanks (or nothing).
bool IsBlankText(std::string_view text);

}  // namespace skx::xbase
