/*
 * Turns stored tenths and hundredths into field text, and typed text back into whole units.
 * Reading goes from the control through TypedNumber, which accepts a comma, to CutTypedValue,
 * which scales and cuts; the field readers supply a fallback when nothing was typed. Writing
 * formats into a buffer and sets the control's text. The narrowing to 16 bits comes last and is
 * not range checked.
 */
#include "core/fields/number_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/util/text_copy.h"
#include "platform/ui/controls.h"

namespace skx {
namespace {

constexpr double kTenthsThreshold = -0.01;
constexpr double kHundredthsThreshold = -0.001;
// Typed decimals such as 1.159 are not exact in binary: the product with the
// factor may land a hair below the whole number it means (115.99999...).
// A nudge far below any typed digit keeps the cut where the decimals put it.
constexpr double kBinaryNudge = 1e-7;

// The fallback is in points like a typed number, because the callers scale it too: 1.5 comes back
// as 15 tenths or 150 hundredths.
double ReadField(ui::Window* dialog, int id, double fallback) {
  char text[NUMBER_FIELD_CHARS + 1];
  ui::GetItemText(dialog, id, text, sizeof text);
  double value = fallback;
  if (!TypedNumber(text, &value)) return fallback;
  return value;
}

}  // namespace

const char* CharText(char value) {
  static char text[2];
  text[0] = value;
  text[1] = '\0';
  return text;
}

const char* TenthsText(int16_t tenths) {
  static char text[VALUE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%4.1f", tenths / 10.0);
  return text;
}

const char* HundredthsText(int16_t value) {
  static char text[VALUE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%5.2f", value / 100.0);
  return text;
}

const char* IntText(int32_t value) {
  static char text[VALUE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

const char* LongText(int32_t value) {
  static char text[VALUE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

int32_t CutTypedValue(double value, double threshold, int factor) {
  const double scaled = value > threshold ? value * factor + 0.1 : value * factor - 0.1;
  // With factor 10, 2.49 becomes 24.9, then 25.0, and is cut to 25, while 2.48 reaches only 24.9
  // and gives 24. The nudge takes the sign of the scaled value, so it points away from zero for
  // negative numbers as well.
  return static_cast<int32_t>(std::trunc(scaled + std::copysign(kBinaryNudge, scaled)));
}

// On false the caller's value stays untouched. strtod stops at the first character that does not
// fit, so "1,5 pt" gives 1.5, and "abc" gives 0 with a true result.
bool TypedNumber(const char* typed, double* value) {
  char text[NUMBER_FIELD_CHARS + 1];
  CopyText(text, typed);
  if (char* comma = std::strchr(text, ',')) *comma = '.';
  // Only one blank counts as empty; two blanks go on to strtod and read as 0 instead of the
  // fallback.
  if (text[0] == '\0' || std::strcmp(text, " ") == 0) return false;
  *value = std::strtod(text, nullptr);
  return true;
}

int32_t TypedHundredths(double points) { return CutTypedValue(points, kHundredthsThreshold, 100); }

int16_t ParseHundredths(const char* text) {
  double value = 0;
  if (!TypedNumber(text ? text : "", &value)) return 0;
  return static_cast<int16_t>(CutTypedValue(value, kHundredthsThreshold, 100));
}

void SetCharField(ui::Window* dialog, int id, char value) {
  ui::SetItemText(dialog, id, CharText(value));
}

void SetTenthsField(ui::Window* dialog, int id, int16_t tenths) {
  ui::SetItemText(dialog, id, TenthsText(tenths));
}

void SetHundredthsField(ui::Window* dialog, int id, int16_t hundredths) {
  ui::SetItemText(dialog, id, HundredthsText(hundredths));
}

// HundredthsText takes 16 bits and so ends at 327.67; the wider value is formatted here, and 40000
// shows as 400.00.
void SetHundredthsFieldInt(ui::Window* dialog, int id, int32_t hundredths) {
  char text[VALUE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%5.2f", hundredths / 100.0);
  ui::SetItemText(dialog, id, text);
}

void SetLongField(ui::Window* dialog, int id, int32_t value) {
  ui::SetItemText(dialog, id, LongText(value));
}

int16_t ReadTenthsField(ui::Window* dialog, int id, float fallback) {
  return static_cast<int16_t>(CutTypedValue(ReadField(dialog, id, fallback), kTenthsThreshold, 10));
}

int16_t ReadHundredthsField(ui::Window* dialog, int id, double fallback) {
  return static_cast<int16_t>(
      CutTypedValue(ReadField(dialog, id, fallback), kHundredthsThreshold, 100));
}

int32_t ReadHundredthsFieldInt(ui::Window* dialog, int id, double fallback) {
  return CutTypedValue(ReadField(dialog, id, fallback), kHundredthsThreshold, 100);
}

}  // namespace skx
