/*
 * Turns numbers, dates, logical values and text into key bytes whose unsigned byte order follows
 * the order of the values, and compares such keys. Dates become a day number and then a numeric
 * key, so both kinds share one encoding. No state is kept between calls, and a bad date ends as
 * day 0 instead of an error.
 */
#include "platform/xbase/cdx_key.h"

#include <cstring>

namespace skx::xbase {

char CdxKeyFiller(CdxKeyType type) { return type == CdxKeyType::Character ? ' ' : '\0'; }

std::string CdxNumericKey(double value) {
  if (value == 0) value = 0;  // -0 sorts and stores as +0
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // A set sign bit means a negative value; inverting every bit makes larger magnitudes give
  // smaller keys. 1.0 (3FF0...) becomes BF F0 00..., -1.0 (BFF0...) becomes 40 0F FF..., so -1.0
  // sorts first.
  if (bits & (uint64_t{1} << 63)) {
    bits = ~bits;
  } else {
    bits |= uint64_t{1} << 63;
  }
  std::string key(8, '\0');
  for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(bits >> (56 - 8 * i));
  return key;
}

double CdxNumericKeyValue(std::string_view key) {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8 && i < key.size(); ++i) {
    bits = (bits << 8) | static_cast<unsigned char>(key[i]);
  }
  if (bits & (uint64_t{1} << 63)) {
    bits &= ~(uint64_t{1} << 63);
  } else {
    bits = ~bits;
  }
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int32_t CdxJulianDay(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > last) return 0;
  // Years are counted from March here, which puts the leap day at the end of a year: January 2000
  // is month 10 of year 6799, and its first day gives 2451545.
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

std::string CdxDateKey(std::string_view yyyymmdd) {
  int parts[3] = {0, 0, 0};
  const int widths[3] = {4, 2, 2};
  size_t at = 0;
  for (int p = 0; p < 3; ++p) {
    for (int i = 0; i < widths[p]; ++i, ++at) {
      if (at >= yyyymmdd.size() || yyyymmdd[at] < '0' || yyyymmdd[at] > '9') {
        return CdxNumericKey(0);
      }
      parts[p] = parts[p] * 10 + (yyyymmdd[at] - '0');
    }
  }
  return CdxNumericKey(CdxJulianDay(parts[0], parts[1], parts[2]));
}

std::string CdxLogicalKey(bool value) { return value ? "T" : "F"; }

std::string CdxCharacterKey(std::string_view text, int key_length) {
  std::string key(text.substr(0, static_cast<size_t>(key_length)));
  key.resize(static_cast<size_t>(key_length), ' ');
  return key;
}

int CdxCompareKeys(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  // The call is skipped when either key is empty, since an empty view may have a null data
  // pointer.
  const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace skx::xbase
