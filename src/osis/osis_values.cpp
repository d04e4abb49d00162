/*
 * Turns stored values into the short texts that the live feed's messages carry, and reads two
 * settings from the INI file afresh at each call, so a changed setting counts from the next call
 * on. Nothing is remembered between calls. JoinWithBars builds its result through AppendText256,
 * which cuts what does not fit.
 */
#include "osis/osis_values.h"

#include <cstdio>
#include <cstring>

#include "core/settings/settings.h"
#include "core/util/conversions.h"
#include "platform/os/ini.h"

namespace skx::osis {

int32_t ReadKeepAlive(const char* section) {
  return os::IniReadInt(IniFilePath, section, "KeepAlive", 0);
}

bool UsOsisEnabled() { return os::IniReadInt(IniFilePath, "General", "US_OSIS", 0) != 0; }

const char* CategoryTypeCode(char categoryType) {
  switch (categoryType) {
    case 'D':
      return "IDC";
    case 'P':
      return "PRS";
    case 'S':
      return "SGL";
    case 'T':
      return "SYN";
    default:
      return "???";
  }
}

std::string JoinWithBars(const char* a, const char* b, const char* c) {
  char joined[256] = "";
  if (a == nullptr || *a == '\0') return joined;
  AppendText256(joined, a);
  // c is looked at only when b has text: "A", "" and "C" give "A", not "A|C".
  if (b != nullptr && *b != '\0') {
    AppendText256(joined, "|");
    AppendText256(joined, b);
    if (c != nullptr && *c != '\0') {
      AppendText256(joined, "|");
      AppendText256(joined, c);
    }
  }
  return joined;
}

std::string JumpBonusText(const store::PrfRecord& performance, int element,
                          int16_t secondHalfFactor) {
  // Checked before either array is read, since both are indexed by element.
  if (element < 0 || element >= PROGRAM_ELEMENTS) return "0";
  const char kind = performance.ElementKinds[element];
  const bool jump = kind == 'J' || kind == 'C' || kind == 'L';
  if (!jump || performance.PRF_EnnWBP[element] != 1 || secondHalfFactor == 0) return "0";
  // The base value is in hundredths with the factor already in it, so the bonus is its share (f -
  // 10) / f. With 550 and factor 11, 550 * 1 / 1100 gives "0.50", the part that 1.1 added to 5.00.
  // Factor 0 has returned above, which keeps the divisor from being zero.
  const float bonus = static_cast<float>(performance.PRF_XBVEnn[element]) *
                      static_cast<float>(secondHalfFactor - 10) /
                      static_cast<float>(secondHalfFactor * 100);
  char text[48];
  std::snprintf(text, sizeof text, "%3.2f", bonus);
  return text;
}

void AppendText256(char* destination, const char* text) {
  // Counting at most 255 keeps room from going below zero, even if the buffer has no terminator
  // yet. With 250 characters used, a text of 10 loses its last 5.
  const size_t used = strnlen(destination, 255);
  const size_t room = 255 - used;
  const size_t take = text == nullptr ? 0 : strnlen(text, room);
  if (take > 0) std::memcpy(destination + used, text, take);
  destination[used + take] = '\0';
}

std::string PointsText(int32_t hundredths) {
  char text[48];
  std::snprintf(text, sizeof text, "%3.2f", static_cast<float>(hundredths) / 100.0f);
  return text;
}

std::string IntText(int32_t value) { return std::to_string(value); }

std::string SecondHalfFactorText(int16_t tenths) {
  return FloatToText(static_cast<float>(tenths) / 10.0f, false);
}

}  // namespace skx::osis
