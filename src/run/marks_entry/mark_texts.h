// The texts of the marks fields: grades of execution as signed whole
// numbers, component marks and deduction votes as numbers with two decimals.
#pragma once

#include <cstdint>

namespace skx::run {

inline constexpr int GOE_TEXT_SIZE = 8;  // "-5" and its end, with room to spare

// True when every character is below '!' (the empty text too).
bool IsBlankText(const char* text);

// Not blank, and every character a digit, a '+' or '-' in the first place,
// or the first '.'.
bool IsNumberText(const char* text);

// The GOE code of the grade in the text: 9 (no mark) for a blank text or a
// text without a whole number ("+", "-"), else the code of the grade, 9 for
// a grade outside -5..+5.
int16_t GoeTextToCode(const char* text);

// A whole grade from -5 to +5 with or without its sign, and nothing else
// ("+" or "-" alone, "3." or "45" are no grade).
bool IsGradeText(const char* text);

// The grade of the code as a signed number ("-5".."5"); empty for 9 or a
// code that is no grade.
void GoeCodeToText(int16_t code, char (&text)[GOE_TEXT_SIZE]);

}  // namespace skx::run
