#include "core/util/times.h"

#include <cstdio>

#include "core/util/text_copy.h"

namespace skx {
namespace {

char TimeBuffer[15];

}  // namespace

int32_t HmsToSeconds(const char* text) {
  int h = 0, m = 0, s = 0;
  std::sscanf(text, "%d:%d:%d", &h, &m, &s);
  return h * 3600 + m * 60 + s;
}

int32_t MinSecToSeconds(const char* text) {
  int m = 0, s = 0;
  std::sscanf(text, "%d.%d", &m, &s);
  return m * 60 + s;
}

const char* SecondsToHms(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  std::snprintf(TimeBuffer, sizeof TimeBuffer, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return TimeBuffer;
}

const char* SecondsToMinSec(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  std::snprintf(TimeBuffer, sizeof TimeBuffer, "%02d:%02d", seconds / 60, seconds % 60);
  return TimeBuffer;
}

int32_t TimeFieldToSeconds(const char* text) {
  char field[12];
  CopyText(field, text);
  int h = 0, m = 0, s = 0;
  const int read = std::sscanf(field, "%d:%d:%d", &h, &m, &s);
  if (read <= 0 || (h == 0 && m == 0 && s == 0)) return 0;
  if (read == 2) return h * 60 + m;
  return h * 3600 + m * 60 + s;
}

int ElementHalfByTime(int16_t halfTimePoint, const char* elementTime) {
  const int32_t t = MinSecToSeconds(elementTime);
  if (halfTimePoint > 0 && halfTimePoint < t) return 2;
  return t > 0 ? 1 : 0;
}

}  // namespace skx
