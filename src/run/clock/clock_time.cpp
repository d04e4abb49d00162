/*
 * Turns stored start times into whole seconds up or down, and seconds into the clock's text and
 * field forms. The counting functions take the current time from the caller and only read the
 * record.
 */
#include "run/clock/clock_time.h"

#include <cstdio>
#include <cstdlib>

#include "core/util/text_copy.h"
#include "platform/os/clock.h"

namespace skx::run {

namespace {
constexpr int32_t kMsPerSecond = 1000;
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kHundredths = 100;
// A remainder above this is a countdown started before midnight.
constexpr int32_t kLongestCountdown = 31199;
}  // namespace

int32_t TimeOfDayMs() {
  const os::LocalTime now = os::NowLocal();
  return ((now.hour * 3600 + now.minute * kSecondsPerMinute + now.second) * kMsPerSecond) +
         now.millisecond;
}

int32_t ClockElapsedSeconds(const block::LiveScoreRecord& live, int32_t nowMs) {
  int32_t seconds = (nowMs - live.ClockStartTime) / kMsPerSecond + live.ElapsedSeconds;
  // Started at 86390000 ms and read at 5000 ms, the difference is -86385; adding a day gives 15
  // seconds.
  if (seconds < 0) seconds += SECONDS_PER_DAY;
  return seconds;
}

int32_t CountdownSeconds(const block::LiveScoreRecord& live, int32_t nowMs) {
  int32_t seconds = (live.CountdownStartTime - nowMs) / kMsPerSecond + live.CountdownSeconds;
  // A 60-second countdown started at 86390000 ms and read at 5000 ms gives 86385 + 60 = 86445;
  // less a day, 45 seconds are left.
  if (seconds > kLongestCountdown) seconds -= SECONDS_PER_DAY;
  return seconds;
}

void FormatClockText(char (&text)[6], int32_t seconds) {
  char full[24];
  std::snprintf(full, sizeof full, "%d.%02d", seconds / kSecondsPerMinute,
                seconds % kSecondsPerMinute);
  CopyText(text, full);
}

int32_t CorrectionSecondsFromField(int32_t hundredths) {
  const int32_t magnitude = std::abs(hundredths);
  // Seconds above 59 are accepted: 175 gives 60 + 75 = 135 seconds, which the inverse writes as
  // 215.
  const int32_t seconds = (magnitude / kHundredths) * kSecondsPerMinute + magnitude % kHundredths;
  return hundredths < 0 ? -seconds : seconds;
}

int32_t CorrectionFieldFromSeconds(int32_t seconds) {
  const int32_t magnitude = std::abs(seconds);
  const int32_t field =
      (magnitude / kSecondsPerMinute) * kHundredths + magnitude % kSecondsPerMinute;
  return seconds < 0 ? -field : field;
}

}  // namespace skx::run
