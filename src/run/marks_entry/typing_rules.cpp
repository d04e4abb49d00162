/*
 * Judges single keystrokes in the mark fields and the text they lead to. GoeKey and ComponentKey
 * filter the character, TextAfterKey builds the text an edit holds after it, and GoeFieldComplete
 * or ComponentAfterKey decides on that whole text. No state is kept between keys, so an answer
 * depends on the arguments alone.
 */
#include "run/marks_entry/typing_rules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/fields/number_fields.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "run/marks_entry/mark_texts.h"

namespace skx::run {

namespace {

constexpr int32_t kHighestTyped = 9700;  // "97" is 9.75 typed without its point
constexpr int32_t kPointsLimit = 10;     // whole points above this were typed without a point
constexpr int32_t kScaleTop = 1000;      // 10.00, the highest mark
constexpr double kHundredthsThreshold = -0.001;

bool IsSign(char ch) { return ch == '+' || ch == '-'; }

// The typed value in hundredths, held in 32 bits so that five digits do not
// wrap around into a valid mark.
int32_t TypedHundredths(const char* text) {
  return skx::CutTypedValue(std::strtod(text, nullptr), kHundredthsThreshold, 100);
}

}  // namespace

KeyVerdict GoeKey(char ch) {
  if (IsSign(ch)) return KeyVerdict::ClearFirst;
  if ((ch >= '0' && ch <= '5') || ch == '\b') return KeyVerdict::Accept;
  return KeyVerdict::Refuse;
}

KeyVerdict ComponentKey(char ch) {
  if ((ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == '\b') return KeyVerdict::Accept;
  return KeyVerdict::Refuse;
}

bool GoeFieldComplete(const char* text) {
  if (std::strcmp(text, "+") == 0 || std::strcmp(text, "-") == 0) return false;
  if (IsBlankText(text)) return false;
  return IsGoeCode(GoeTextToCode(text)) != 0;
}

// Works in whole hundredths. Typing 97 gives 9700, is cut to 970 because 97 exceeds 10, and its
// ending 70 is completed to 975, shown as 9.75. Typing 10 stays at 1000, while 11 becomes 110 and
// is refused for its ending 10.
ComponentStep ComponentAfterKey(const char* typed) {
  ComponentStep step;
  const bool fourTyped = std::strlen(typed) == COMPONENT_ADVANCE_LENGTH;
  if (IsNumberText(typed)) {
    int32_t v = TypedHundredths(typed);
    bool valid = v >= 0 && v <= kHighestTyped;
    if (valid && v / 100 > kPointsLimit) {
      v /= 10;
      step.replace = step.advance = true;
    }
    const int32_t hundredths = v % 100;
    if (!valid) {
    } else if (hundredths == 25 || hundredths == 50 || hundredths == 75) {
      step.advance = true;
    } else if (hundredths == 20 || hundredths == 70) {
      v += 5;
      step.replace = step.advance = true;
    } else if (hundredths != 0) {
      valid = false;
    }
    // Catches 10.25, whose whole part 10 is not above the limit, so it is still 1025 here.
    if (v > kScaleTop) valid = false;
    if (valid) {
      if (step.replace) CopyText(step.text, skx::HundredthsText(static_cast<int16_t>(v)));
    } else {
      // Starting afresh drops a replace and advance set earlier, as for 83, which was cut to 830
      // before its ending failed.
      step = ComponentStep{};
      step.refuse = true;
    }
  }
  if (fourTyped) step.advance = true;
  return step;
}

std::string TextAfterKey(const std::string& text, int from, int to, char ch) {
  const int size = static_cast<int>(text.size());
  // The end is clamped first because it bounds the start; a start beyond the end collapses onto
  // it.
  to = std::clamp(to, 0, size);
  from = std::clamp(from, 0, to);
  if (ch == '\b') {
    if (from == to && from > 0) --from;
    return text.substr(0, from) + text.substr(to);
  }
  return text.substr(0, from) + ch + text.substr(to);
}

}  // namespace skx::run
