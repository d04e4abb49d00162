// Times of day and durations. Times are "%02d:%02d:%02d" texts; element times
// within a program are "m.ss". The time buffer is shared by SecondsToHms and
// SecondsToMinSec and valid until the next call of either.
#pragma once

#include <cstdint>

namespace skx {

// "h:m:s" -> h * 3600 + m * 60 + s; missing parts count 0; a time beyond
// what 32 bits hold gives the nearest they hold.
int32_t HmsToSeconds(const char* text);

// Whether "h:m:s" is a time the tables keep: no part negative, and less than
// 100 hours, which "%02d:%02d:%02d" writes in a time field's eight places.
bool HmsFits(const char* text);

// Whether HmsToSeconds reads all of the text: one to three numbers separated
// by ':', blanks before each and after the last ("10:30" is ten hours and a
// half; "xx:yy:zz" and "10:3o:00" are no time).
bool HmsReadsWhole(const char* text);

// "m.ss" -> m * 60 + ss, ss read as a whole number ("1.5" gives 65).
int32_t MinSecToSeconds(const char* text);

// "%02d:%02d:%02d"; negative values count as 0.
const char* SecondsToHms(int32_t seconds);

// "%02d:%02d" of whole minutes (may exceed 59) and seconds; negative count as 0.
const char* SecondsToMinSec(int32_t seconds);

// The seconds of a typed time field (at most 11 characters are read) in the
// form "%d:%d:%d": nothing read or all three 0 gives 0; exactly two numbers
// a:b give a * 60 + b; otherwise h * 3600 + m * 60 + s (one number: hours).
int32_t TimeFieldToSeconds(const char* text);

// 2 when 0 < halfTimePoint < t (the element came after the half), else 1 when
// t > 0, else 0, with t the seconds of the element time "m.ss".
int ElementHalfByTime(int16_t halfTimePoint, const char* elementTime);

}  // namespace skx
