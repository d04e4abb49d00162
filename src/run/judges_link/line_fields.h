// Reading the fields of a judges' system line and converting its values.
// Numbers sit at fixed positions (0 is the command letter); a field beyond
// the end of the line is absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace skx::run {

// A decimal integer of at most width characters from pos on, after blanks
// (a sign counts as a character); nothing when no digit is there.
std::optional<int> NumberField(const std::string& line, size_t pos, size_t width = 2);

// The decimal number from pos to the end of the line, read in single
// precision: def when the field is absent (the line ends before it, or
// holds only blanks there); nothing when it holds anything but one decimal
// number between blanks - a sign, digits and at most one point, no exponent
// (7M05017.25, 1e2, 7,25) - which is then never read as a number.
std::optional<float> ValueField(const std::string& line, size_t pos, float def);

// The text from pos up to the first blank (leading blanks skipped), cut to
// at most maxChars characters.
std::string TextField(const std::string& line, size_t pos, size_t maxChars);

// Component mark in hundredths; exactly -9.0 is the empty mark -9.
int16_t ComponentMarkFromValue(float value);
// A deduction given in negative points, in positive hundredths (-1.0: 100).
int16_t DeductionFromValue(float value);
// A judge's deduction vote; exactly -99.0 is the empty vote -99.
int16_t DeductionVoteFromValue(float value);
// Bonus points in hundredths.
int16_t BonusFromValue(float value);

// What a line may carry, in points: a deduction (given negative) or a bonus
// of at most LINE_POINTS_LIMIT hundredths; an element time "m.ss".
inline constexpr int LINE_POINTS_LIMIT = 9999;
[[nodiscard]] bool DeductionInRange(float value);
[[nodiscard]] bool BonusInRange(float value);
[[nodiscard]] bool ElementTimeInRange(const std::string& time);

// Logs that the line was refused because its value is out of range; nothing
// of it is stored.
void LogValueOutOfRange(const std::string& line, const char* what);
// Logs that the line's value is not a number.
void LogValueNotANumber(const std::string& line);

}  // namespace skx::run
