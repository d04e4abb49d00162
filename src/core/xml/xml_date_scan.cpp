/*
 * Turns a typed date into "yyyyMMdd" in two steps. ScanDateParts walks the text with one index
 * that its helpers move forward, and leaves three numbers in the order they were typed.
 * DatePartsToYmd then assigns them to year, month and day and checks them against the calendar. A
 * part that could not be read stays 0, which the second step refuses, so the scan needs no result
 * of its own.
 */
#include "core/xml/xml_date_scan.h"

#include <cctype>
#include <cstdio>

#include "core/util/locale_dates.h"

namespace skx::xml {
namespace {

// The cast matters: isspace is undefined for a negative char, which a letter above 0x7F can be.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipBlanks(std::string_view text, size_t& i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
}

// A decimal number after blanks and an optional sign; false when no digit.
bool ScanNumber(std::string_view text, size_t& i, int& value) {
  SkipBlanks(text, i);
  // Works on a copy of the index, so a sign without a digit after it is not consumed.
  size_t j = i;
  bool negative = false;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
  if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) return false;
  long long n = 0;
  for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j) {
    if (n < 1000000000) n = n * 10 + (text[j] - '0');
  }
  value = static_cast<int>(negative ? -n : n);
  i = j;
  return true;
}

bool ScanSeparator(std::string_view text, size_t& i, char separator) {
  // A blank separator succeeds even when no blank is there, so "12May" still reads with one.
  if (IsBlank(separator)) {
    SkipBlanks(text, i);
    return true;
  }
  if (i >= text.size() || text[i] != separator) return false;
  ++i;
  return true;
}

// Up to three characters other than blanks, after blanks.
bool ScanWord(std::string_view text, size_t& i, std::string& word) {
  SkipBlanks(text, i);
  word.clear();
  while (i < text.size() && !IsBlank(text[i]) && word.size() < 3) word.push_back(text[i++]);
  return !word.empty();
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

void ScanDateParts(std::string_view text, std::string_view separator, bool monthByName,
                   int parts[3]) {
  parts[0] = parts[1] = parts[2] = 0;
  // An empty separator becomes a NUL, which ordinary text does not contain, so the scan then ends
  // after the first number.
  const char sep = separator.empty() ? '\0' : separator[0];
  size_t i = 0;
  if (!ScanNumber(text, i, parts[0]) || !ScanSeparator(text, i, sep)) return;
  if (monthByName) {
    std::string word;
    if (!ScanWord(text, i, word)) return;
    parts[1] = MonthFromLocaleName(word.c_str());
  } else if (!ScanNumber(text, i, parts[1])) {
    return;
  }
  if (!ScanSeparator(text, i, sep)) return;
  ScanNumber(text, i, parts[2]);
}

std::string DatePartsToYmd(const int parts[3], char order) {
  int year = 0, month = 0, day = 0;
  switch (order) {
    case '0':
      month = parts[0];
      day = parts[1];
      year = parts[2];
      break;
    case '1':
      day = parts[0];
      month = parts[1];
      year = parts[2];
      break;
    case '2':
      year = parts[0];
      month = parts[1];
      day = parts[2];
      break;
    default:
      return {};
  }
  // Must come before the widening, which would turn an unread year of 0 into 2000.
  if (year <= 0 || month <= 0 || day <= 0) return {};
  if (year < 20) {
    year += 2000;
  } else if (year < 100) {
    year += 1900;
  }
  // The month is tested before DaysInMonth uses it as an index. With order '1', the parts 29, 2,
  // 24 give 1924, a leap year, and so "19240229"; 29, 2, 23 give an empty text.
  if (year > 9999 || month > 12 || day > DaysInMonth(year, month)) return {};
  char ymd[40];
  std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", year, month, day);
  return ymd;
}

}  // namespace skx::xml
