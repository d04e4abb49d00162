/*
 * Formats the local offset from UTC at a given moment, by default the present one.
 */
#include "outputs/page_pieces/time_zone_text.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace skx::outputs {

const char* FormatTimeZoneOffset() { return FormatTimeZoneOffsetAt(std::time(nullptr)); }

const char* FormatTimeZoneOffsetAt(int64_t epochSeconds) {
  static char text[8];
  // localtime_r need not read the time-zone setting itself.
  tzset();
  const time_t moment = static_cast<time_t>(epochSeconds);
  struct tm local {};
  localtime_r(&moment, &local);
  const long east = local.tm_gmtoff / 60;  // minutes east of UTC, daylight saving included
  const long size = std::labs(east);
  // The sign comes from the whole minute count: -210 gives "-03:30", and -30 keeps its minus
  // although its hours are 0.
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", east >= 0 ? '+' : '-', size / 60 % 100,
                size % 60);
  return text;
}

}  // namespace skx::outputs
