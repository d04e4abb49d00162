/*
 * Turns the fields of one received line into numbers and words, and points into the hundredths
 * that are stored. The readers take a position in the line and tell a missing or malformed field
 * from a real value. The range checks work on points, before the converters scale them to 16 bits,
 * so a caller can refuse and log a line without storing anything.
 */
#include "run/judges_link/line_fields.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/block/live_score_record.h"
#include "core/log/log.h"

namespace skx::run {

namespace {

size_t SkipBlanks(const std::string& line, size_t pos) {
  while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
  return pos;
}

// Values beyond what a mark field holds are never valid marks.
int16_t Clamp16(double value) {
  // Only NaN differs from itself; casting it to an integer would be undefined, so it becomes 0.
  // The limits below keep the cast defined for large values.
  if (!(value == value)) return 0;
  constexpr double low = std::numeric_limits<int16_t>::min();
  constexpr double high = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::trunc(value < low ? low : value > high ? high : value));
}

}  // namespace

// The width cuts the field before it is read: "-12" with width 2 gives -1. Digits end at the first
// other character, so "7M" gives 7. Up to nine digits fit an int.
std::optional<int> NumberField(const std::string& line, size_t pos, size_t width) {
  pos = SkipBlanks(line, pos);
  if (pos >= line.size()) return std::nullopt;
  const std::string field = line.substr(pos, width);
  size_t i = 0;
  bool negative = false;
  if (field[0] == '-' || field[0] == '+') {
    negative = field[0] == '-';
    i = 1;
  }
  if (i >= field.size() || !std::isdigit(static_cast<unsigned char>(field[i]))) return std::nullopt;
  int value = 0;
  for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i)
    value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

std::optional<float> ValueField(const std::string& line, size_t pos, float def) {
  const size_t from = SkipBlanks(line, pos);
  if (from >= line.size()) return def;
  size_t to = line.size();
  while (to > from && std::isspace(static_cast<unsigned char>(line[to - 1]))) --to;
  const auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(line[i])); };
  size_t i = from;
  if (line[i] == '-' || line[i] == '+') ++i;
  size_t digits = 0;
  for (; i < to && digit(i); ++i) ++digits;
  if (i < to && line[i] == '.')
    for (++i; i < to && digit(i); ++i) ++digits;
  // A sign or point alone has no digits and is refused, while "5." and ".5" both pass.
  if (digits == 0 || i != to) return std::nullopt;
  return std::strtof(line.substr(from, to - from).c_str(), nullptr);
}

std::string TextField(const std::string& line, size_t pos, size_t maxChars) {
  pos = SkipBlanks(line, pos);
  if (pos >= line.size()) return "";
  size_t end = pos;
  while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
  return line.substr(pos, std::min(end - pos, maxChars));
}

int16_t ComponentMarkFromValue(float value) {
  if (value == -9.0f) return block::COMPONENT_EMPTY;
  // The added 0.1 lifts a product that falls just short of a whole hundredth: 724.99994 becomes
  // 725.09994 and is cut to 725, not 724.
  return Clamp16(static_cast<double>(value * 100.0f) + 0.1);
}

int16_t DeductionFromValue(float value) {
  // The nudge points away from zero before the sign is turned: -1.0 gives -100.1, then 100.1, cut
  // to 100.
  return Clamp16(-(static_cast<double>(value * 100.0f) - 0.1));
}

int16_t DeductionVoteFromValue(float value) {
  // Tested first, since the conversion would make 9900 hundredths of it.
  if (value == -99.0f) return block::JUDGE_DEDUCTION_EMPTY;
  return DeductionFromValue(value);
}

int16_t BonusFromValue(float value) { return Clamp16(static_cast<double>(value * 100.0f)); }

namespace {

// The most points a value may carry, and half a hundredth for the rounding.
constexpr float kMostPoints = LINE_POINTS_LIMIT / 100.0f + 0.005f;

}  // namespace

// The bound is 99.995 points, so -99.99 passes and -100.0 fails; zero passes and a positive value
// does not.
bool DeductionInRange(float value) {
  // NaN fails both comparisons.
  return value <= 0.0f && value > -kMostPoints;
}

bool BonusInRange(float value) { return value >= 0.0f && value < kMostPoints; }

bool ElementTimeInRange(const std::string& time) {
  const auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(time[i])); };
  // An empty time is accepted. The size is tested before the characters are indexed, and the tens
  // of seconds stay below 6: "2.59" passes, "2.60" does not.
  return time.empty() ||
         (time.size() == 4 && digit(0) && time[1] == '.' && digit(2) && digit(3) && time[2] < '6');
}

void LogValueNotANumber(const std::string& line) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "FromIVR >%s< refused: its value is not a number",
             line.c_str());
}

void LogValueOutOfRange(const std::string& line, const char* what) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "FromIVR >%s< refused: %s out of range",
             line.c_str(), what);
}

}  // namespace skx::run
