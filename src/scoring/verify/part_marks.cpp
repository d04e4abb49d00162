/*
 * Rewrites element codes with '*' behind failing parts, takes such marks out again, and offers the
 * bit operations that build the mask of failing parts. Checkers collect bits in a mask, and the
 * marking function then consumes it from bit 0 upwards while it walks the '+' separators.
 */
#include "scoring/verify/part_marks.h"

#include <string>

#include "scoring/verify/code_text.h"

namespace skx::verify {

namespace {
// Separate buffers let a marked and a stripped result be held at the same time.
char markedBuffer[CODE_CHARS + 1];
char strippedBuffer[CODE_CHARS + 1];

bool IsMarkerStart(const std::string& upperText) {
  return BeginsWith(upperText, "SEQ") || BeginsWith(upperText, "COMBO") ||
         BeginsWith(upperText, "REP") || BeginsWith(upperText, "EXEL");
}
}  // namespace

const char* MarkInvalidParts(const char* code, FailedPartMask mask) {
  std::string text = code ? code : "";
  if (text.empty()) return "";  // nothing to mark
  std::string result;
  // With mask 0 no bit ever turns this off again, so it stays true for the whole code.
  bool mark = mask == 0;
  size_t start = 0;
  for (size_t plus; (plus = text.find('+', start)) != std::string::npos; start = plus + 1) {
    // The mask shifts once per separator, marker parts included. For "3Lz+3T+SEQ" with mask 2,
    // part 0 stays plain and part 1 gets the mark, giving "3Lz+3T*+SEQ".
    bool bit = (mask & 1u) != 0;
    mask >>= 1;
    if (bit) mark = true;
    result += text.substr(start, plus - start);
    if (!IsMarkerStart(Upper(std::string_view(text).substr(start))) && mark) result += '*';
    result += '+';
    if (bit) mark = false;
  }
  std::string last = text.substr(start);
  // After the loop, bit 0 of the shifted mask belongs to the last part, which has no '+' behind
  // it.
  if (mask & 1u) mark = true;
  result += last;
  std::string up = Upper(last);
  if (mark && !HasText(up, "SEQ") && !HasText(up, "COMBO") && !HasText(up, "REP") &&
      !HasText(up, "EXEL"))
    result += '*';
  StoreCode(markedBuffer, result);
  return markedBuffer;
}

const char* MarkInvalidPartsOf(const char* code, FailedPartMask mask) {
  return MarkInvalidParts(code, mask);
}

const char* MarkInvalidPartsNone(const char* code) { return MarkInvalidParts(code, 0); }

const char* StripMarksAndTransition(const char* code) {
  std::string text = RemoveEvery(code ? code : "", "*");
  size_t at = text.find("+TRANS");
  if (at != std::string::npos) text.erase(at, 6);
  StoreCode(strippedBuffer, text);
  return strippedBuffer;
}

int32_t IsBitSet(uint32_t value, int32_t n) {
  // Shifting a 32-bit value by a negative count or by more than 31 is undefined, hence the range
  // test first.
  if (n < 0 || n > 31) return 0;
  return (value >> n) & 1u ? 1 : 0;
}

void SetPartBit(FailedPartMask* mask, int32_t k) {
  // The bit is added, not or-ed, so a bit already set must be skipped: adding 1 to mask 1 would
  // give 2 and move the mark to the next part.
  if (k < 0 || k > 31 || IsBitSet(*mask, k)) return;
  *mask += 1u << k;
}

void MarkPartsExcept(int32_t n, int32_t keptPart, FailedPartMask* mask) {
  for (int32_t k = 0; k < n; ++k)
    if (k != keptPart) SetPartBit(mask, k);
}

void MarkPartsFrom(int32_t first, int32_t n, FailedPartMask* mask) {
  for (int32_t k = first < 0 ? 0 : first; k < n; ++k) SetPartBit(mask, k);
}

}  // namespace skx::verify
