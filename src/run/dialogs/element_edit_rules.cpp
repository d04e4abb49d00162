/*
 * Turns values already read from the dialog fields into what the live record stores, without
 * touching a dialog itself.
 */
#include "run/dialogs/element_edit_rules.h"

#include <cstdlib>
#include <cstring>

#include "run/marks/mark_counts.h"

namespace skx::run {

namespace {
constexpr size_t kTimeCodeChars = 4;
}

void CascadeSecondHalf(bool (&checked)[PROGRAM_ELEMENTS], int element) {
  if (element < 0 || element >= PROGRAM_ELEMENTS || !checked[element]) return;
  for (int i = element + 1; i < PROGRAM_ELEMENTS; ++i) checked[i] = true;
}

std::string CheckedElementCode(const std::string& typed, const std::string& shortCode) {
  return shortCode.find("***") == std::string::npos ? shortCode : typed;
}

// Comparing with one blank catches both "" and " ". Two blanks sort after it and give 'X'.
char ElementConfirmationFor(const char* code) { return std::strcmp(code, " ") <= 0 ? ' ' : 'X'; }

int16_t ElementHalfFor(const char* code, bool secondHalf) {
  if (code[0] == '\0') return 0;
  return secondHalf ? 2 : 1;
}

std::string StoredTimeCode(const std::string& field) {
  std::string time = field.substr(0, kTimeCodeChars);
  // The cut comes first: "1:234" becomes "1:23" and is stored as "1.23".
  if (time.size() > 1 && time[1] == ':') time[1] = '.';
  return time;
}

void ApplyShownElementDeductions(block::LiveScoreRecord& live, int element,
                                 const int16_t (&shown)[SHOWN_ELEMENT_DEDUCTIONS]) {
  int16_t* values = live.ElementDeductions[element];
  for (int v = 0; v < SHOWN_ELEMENT_DEDUCTIONS; ++v) values[v] = int16_t(std::abs(shown[v]));
  // Comes last, as the sum is counted from the record with the new values in it.
  values[ELEMENT_DEDUCTION_SUM] = int16_t(ElementDeductionSum(live, element));
}

}  // namespace skx::run
