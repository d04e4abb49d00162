// Key bytes of compound index tags: how a value becomes the fixed-length byte
// string that sorts by plain unsigned byte comparison.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::xbase {

enum class CdxKeyType { Character, Numeric, Date, Logical };

// Numeric and date keys are 8 bytes, logical keys 1, character keys 1..240.
constexpr int kCdxNumericKeyLength = 8;
constexpr int kCdxMaxKeyLength = 240;

// The byte a leaf trims from the end of its keys: blanks for text, zero
// bytes for the binary keys.
char CdxKeyFiller(CdxKeyType type);

// A double as 8 big-endian bytes that sort in numeric order: sign bit
// flipped for values >= 0 (negative zero counts as zero), every bit inverted
// for negative values.
std::string CdxNumericKey(double value);
double CdxNumericKeyValue(std::string_view key);

// Julian day number of a Gregorian date; 0 for a date that is not valid.
int32_t CdxJulianDay(int year, int month, int day);

// Date key of a "yyyyMMdd" text: its Julian day as a numeric key. Blank or
// invalid dates are day 0 and sort first.
std::string CdxDateKey(std::string_view yyyymmdd);

// Logical key: 'T' for true, 'F' otherwise.
std::string CdxLogicalKey(bool value);

// Character key: the text cut or blank-padded to the key length.
std::string CdxCharacterKey(std::string_view text, int key_length);

// Unsigned byte comparison of two keys (-1, 0, 1).
int CdxCompareKeys(std::string_view a, std::string_view b);

}  // namespace skx::xbase
