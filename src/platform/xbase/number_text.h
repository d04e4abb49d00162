// Numbers as the text of N fields and of STR(): right aligned, rounded half
// away from zero, the whole width in '*' when the number does not fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::xbase {

// `value` as a text of exactly `width` characters with `decimals` digits
// after the point. A value that rounds to zero has no minus sign.
std::string FormatNumber(double value, int width, int decimals);

// The number at the start of a field text: blanks skipped, an optional sign,
// digits, an optional point and digits; reading stops at anything else. A
// blank text (or one without digits) is 0.
double LeadingNumber(std::string_view text);

// The whole part of LeadingNumber, without going through a double, clamped
// to the 32-bit range.
int32_t LeadingInt(std::string_view text);

// A text that is one number and nothing else (blanks around it allowed).
// False for blank texts and for anything else in the text.
bool ParseNumber(std::string_view text, double* value);

}  // namespace skx::xbase
