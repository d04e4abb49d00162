#include "core/util/times.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/util/text_copy.h"

namespace skx {
namespace {

char TimeBuffer[15];

}  // namespace

namespace {

// Beyond any time a part can mean; a longer number saturates here.
constexpr int64_t kPartLimit = 1000000000000LL;
// What "%02d:%02d:%02d" keeps in the eight places of a time field.
constexpr int64_t kFittingSeconds = 100LL * 3600;

// The parts of "h:m:s" read as sscanf("%d:%d:%d") reads them (blanks before
// a number, a sign, digits; reading stops at the first mismatch), each
// saturated rather than overflowing; the count read. *end, when given, is
// where the last number read ends.
int ReadHms(const char* text, int64_t parts[3], const char** end = nullptr) {
  int count = 0;
  const char* p = text;
  while (count < 3) {
    if (count > 0) {
      if (*p != ':') break;
      ++p;
    }
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') break;
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = std::min(kPartLimit, value * 10 + (*p - '0'));
    parts[count++] = negative ? -value : value;
    if (end != nullptr) *end = p;
  }
  return count;
}

int64_t HmsSeconds(const char* text) {
  int64_t parts[3] = {0, 0, 0};
  (void)ReadHms(text, parts);
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace

int32_t HmsToSeconds(const char* text) {
  const int64_t seconds = HmsSeconds(text);
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

bool HmsFits(const char* text) {
  int64_t parts[3] = {0, 0, 0};
  (void)ReadHms(text, parts);
  if (parts[0] < 0 || parts[1] < 0 || parts[2] < 0) return false;
  return parts[0] * 3600 + parts[1] * 60 + parts[2] < kFittingSeconds;
}

bool HmsReadsWhole(const char* text) {
  int64_t parts[3] = {0, 0, 0};
  const char* end = text;
  if (ReadHms(text, parts, &end) == 0) return false;
  while (*end == ' ') ++end;
  return *end == '\0';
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
