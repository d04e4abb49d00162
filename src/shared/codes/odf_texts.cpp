/*
 * Maps seats, categories, genders and dates to the feeds' notation through pure functions that
 * keep no state and report unknown input by a fallback value.
 */
#include "shared/codes/odf_texts.h"

namespace skx::feeds {

char SeatFunctionCode(int seat) {
  // Indexed from seat 14 on: seat 14 gives '7', seat 15 '3' and seat 21 'a'.
  static const char kCodes[] = {'7', '3', '4', '5', '6', 'b', '9', 'a'};
  constexpr int kJudgeSeats = 14;
  constexpr int kSeats = kJudgeSeats + static_cast<int>(sizeof kCodes);
  if (seat >= 0 && seat < kJudgeSeats) return '8';
  if (seat >= kJudgeSeats && seat < kSeats) return kCodes[seat - kJudgeSeats];
  return '\0';
}

const char* GetDisciplineName(char categoryType, char gender) {
  switch (categoryType) {
    case 'D':
      return "Ice Dance";
    case 'P':
      return "Pairs";
    case 'S':
      if (gender == 'M') return "Men";
      if (gender == 'F') return "Women";
      return "???";
    case 'T':
      return "Team";
    default:
      return "???";
  }
}

const char* OdfGenderCode(char gender) {
  switch (gender) {
    case 'F':
      return "W";
    case 'M':
      return "M";
    case 'T':
    case 'X':
      return "X";
    default:
      return "";
  }
}

std::string FormatOdfDate(std::string_view date) {
  std::string formatted;
  for (size_t i = 0; i < date.size(); ++i) {
    // Dashes go in before the fifth and seventh characters, so "20240315" becomes "2024-03-15" and
    // "202403" becomes "2024-03".
    if (i == 4 || i == 6) formatted += '-';
    formatted += date[i];
  }
  return formatted;
}

}  // namespace skx::feeds
