// Small values the live feed's builders share: two settings, the category
// type code, joined name variants, the second-half bonus of an element, a
// bounded append, and the number pictures of the messages.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::osis {

// [section] "KeepAlive" of the program's INI file, default 0.
int32_t ReadKeepAlive(const char* section);

// [General] "US_OSIS" is not 0; read at every call.
bool UsOsisEnabled();

// "IDC" (D), "PRS" (P), "SGL" (S), "SYN" (T); "???" for any other letter.
const char* CategoryTypeCode(char categoryType);

// a, then "|" b when b is not empty, then "|" c when b and c are not
// empty; empty when a is empty. At most 255 characters.
std::string JoinWithBars(const char* a, const char* b, const char* c);

// The second-half bonus inside the base value of element 0-19 in points
// ("%3.2f"), for a jump kind whose base value carries the bonus; else "0".
// secondHalfFactor is SCP_ELFRH2 (the factor times ten).
std::string JumpBonusText(const store::PrfRecord& performance, int element,
                          int16_t secondHalfFactor);

// Appends text to a 256-byte buffer; it never holds more than 255
// characters and its terminating zero.
void AppendText256(char* destination, const char* text);

// The second-half factor of a segment (SCP_ELFRH2, the factor times ten) as
// the shortest decimal text: 11 gives "1.1", 10 "1", 0 "0".
std::string SecondHalfFactorText(int16_t tenths);

// Hundredths as points with two decimals ("%3.2f" of the value / 100):
// 1234 "12.34", -150 "-1.50", 0 "0.00".
std::string PointsText(int32_t hundredths);
std::string IntText(int32_t value);

}  // namespace skx::osis
