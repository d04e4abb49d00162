// Dates as the user writes them, in the short date format of the user's
// locale (platform/os/locale.h), and "yyyyMMdd" texts. Both conversions share
// one date buffer, valid until the next call of either.
#pragma once

namespace skx {

// The date in the user's short date format; empty for an empty or
// impossible date.
const char* DateToLocaleText(const char* date);

// A date typed by the user as "yyyyMMdd": three numbers (or number, month
// abbreviation, number when the format shows month names) between the
// locale's separators, assigned by the locale's order. Two-digit years below
// 20 are 20xx, from 20 to 99 19xx. Empty when a value is 0 or less or the
// date is impossible.
const char* LocaleDateToYmd(const char* text);

// 1..12 when text equals one of the user's abbreviated month names (case
// ignored), else 0.
int MonthFromLocaleName(const char* text);

}  // namespace skx
