// Conversions between numbers and texts. Results marked "conv" live in the
// shared ConvResult text, valid until the next conv call (user-interface
// thread only).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skx {

extern std::string ConvResult;

const char* CharToText(char c);                            // conv
const char* IntToText(int32_t value, bool emptyForZero);   // conv
const char* LongToText(int32_t value, bool emptyForZero);  // conv
// The value formatted with a printf format for one int; at most 23 characters.
const char* IntToTextFmt(int32_t value, const char* format, bool emptyForZero);  // conv
const char* FormatInt(int32_t value, const char* format);                        // conv
// Six significant digits, no trailing zeros (the stream's default notation).
const char* FloatToText(float value, bool emptyForZero);  // conv
// The value formatted as a double with a printf format; at most 23 characters.
const char* FloatToTextFmt(float value, const char* format, bool emptyForZero);  // conv
// Each character through the C library's upper-case conversion (ASCII only).
const char* UpperText(const char* text);  // conv
// The text without the run of c at its start.
const char* StripLeadingChar(const char* text, char c);  // conv

// A decimal number after optional blanks and sign; 0 when there is none.
int32_t TextToInt(const char* text);

// The pieces between delimiters, empty ones included ("" gives one empty
// piece, "a," gives "a" and ""): n delimiters give n + 1 pieces. After a
// delimiter the scan goes on one character after its start, so a delimiter of
// more than one character leaves its rest at the start of the next piece.
std::vector<std::string_view> SplitTextViews(std::string_view text, std::string_view delimiter);
std::vector<std::string_view> SplitTextViews(std::string_view text, char separator);

// Appends the pieces of SplitTextViews as texts.
void SplitText(const char* text, const char* delimiter, std::vector<std::string>& pieces);

// Formats into a target of 9 characters (at most 8 are kept).
void FormatText9(char target[9], const char* format, ...) __attribute__((format(printf, 2, 3)));

// Absolute value of a 32-bit number.
int32_t AbsLong(int32_t value);

}  // namespace skx
