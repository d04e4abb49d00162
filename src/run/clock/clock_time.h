// The clock's arithmetic on times of day in milliseconds: the elapsed and
// remaining seconds, the text the clock shows and the typed correction.
#pragma once

#include <cstdint>

#include "core/block/live_score_record.h"

namespace skx::run {

inline constexpr int32_t SECONDS_PER_DAY = 86400;

// Milliseconds since local midnight, from the program's clock source.
int32_t TimeOfDayMs();

// Seconds counted up since the start, plus the seconds kept over a pause; a
// count that passed midnight stays positive.
int32_t ClockElapsedSeconds(const block::LiveScoreRecord& live, int32_t nowMs);

// Seconds left of the countdown; a countdown started before midnight still
// ends after it.
int32_t CountdownSeconds(const block::LiveScoreRecord& live, int32_t nowMs);

// "%d.%02d" of minutes and seconds, cut to the 5 characters of ClockText.
void FormatClockText(char (&text)[6], int32_t seconds);

// The correction field holds minutes.seconds as hundredths: 1.30 (130) is
// 90 seconds, -0.05 is -5 seconds; the sign applies to the whole.
int32_t CorrectionSecondsFromField(int32_t hundredths);
// The inverse, for filling the field: 90 seconds give 130.
int32_t CorrectionFieldFromSeconds(int32_t seconds);

}  // namespace skx::run
