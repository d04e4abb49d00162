// Values shown in and read from the fields of edit dialogs: points in tenths
// or hundredths, with a comma accepted as the decimal point. A typed value is
// cut to the unit after a tenth of a unit has been added away from zero, so
// 1.15 reads as 115 hundredths, 1.159 as 116 and -0.5 as -50.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx {

inline constexpr int VALUE_TEXT_SIZE = 20;  // the buffers of the value texts
inline constexpr int NUMBER_FIELD_CHARS = 20;

// Each text lives in a buffer of its own helper until that helper's next call.
const char* CharText(char value);           // "%c"
const char* TenthsText(int16_t tenths);     // "%4.1f" of tenths / 10
const char* HundredthsText(int16_t value);  // "%5.2f" of hundredths / 100
const char* IntText(int32_t value);         // "%d"
const char* LongText(int32_t value);        // "%ld"

// The cut rule on a number that was typed: (value x factor) cut toward zero
// after 0.1 is added (value above threshold) or taken away (otherwise).
int32_t CutTypedValue(double value, double threshold, int factor);

// The hundredths of a text (at most 20 characters used): an empty text or a
// single blank gives 0, a text without a number 0.
int16_t ParseHundredths(const char* text);

// The number a text holds as a number field reads it (at most 20 characters
// used, the first comma read as a point, 0 for a text without a number);
// false for an empty text or a single blank, which hold none.
[[nodiscard]] bool TypedNumber(const char* typed, double* value);
// A typed number of points in hundredths, by the cut rule; the caller keeps
// the value within what 32 bits hold.
int32_t TypedHundredths(double points);

void SetCharField(ui::Window* dialog, int id, char value);
void SetTenthsField(ui::Window* dialog, int id, int16_t tenths);
void SetHundredthsField(ui::Window* dialog, int id, int16_t hundredths);
void SetHundredthsFieldInt(ui::Window* dialog, int id, int32_t hundredths);
void SetLongField(ui::Window* dialog, int id, int32_t value);

// An empty field or a single blank gives the default; the result is held in
// 16 bits (32 for the "Int" variant): the caller keeps to the range.
int16_t ReadTenthsField(ui::Window* dialog, int id, float fallback);
int16_t ReadHundredthsField(ui::Window* dialog, int id, double fallback);
int32_t ReadHundredthsFieldInt(ui::Window* dialog, int id, double fallback);

}  // namespace skx
