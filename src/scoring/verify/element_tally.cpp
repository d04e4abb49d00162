/*
 * Counts codes in a small table that is searched from the top and filled without gaps. A checker
 * registers a code, looks at the row's total and, if that breaks its limit, takes the count back
 * with the same depth, so that the table reflects accepted elements.
 */
#include "scoring/verify/element_tally.h"

#include <cstring>
#include <string>

#include "scoring/verify/code_text.h"

namespace skx::verify {

int32_t RegisterElement(const char* code, ElementTally* tally, int16_t depth) {
  if (!code || !*code) return -1;
  if (std::strchr(code, '*')) return 0;
  std::string up = Upper(code);
  for (int32_t row = 0; row < TALLY_ROWS; ++row) {
    TallyEntry& entry = tally->Rows[row];
    // Rows are never emptied again, so the first free row proves that the code is not further
    // down.
    if (entry.Code[0] == '\0') {
      StoreCode(entry.Code, up);
      CountElement(tally, row, depth);
      return row;
    }
    if (up == entry.Code) {
      CountElement(tally, row, depth);
      return row;
    }
  }
  return -1;
}

void CountElement(ElementTally* tally, int32_t row, int16_t depth) {
  if (row < 0 || row >= TALLY_ROWS) return;
  tally->Rows[row].Total += 1;
  if (depth == 0) tally->Rows[row].Outside += 1;
}

void UnregisterElement(ElementTally* tally, int32_t row, int16_t depth) {
  if (row < 0 || row >= TALLY_ROWS) return;
  // The code stays in its row even at a count of 0, which keeps the filled rows contiguous.
  TallyEntry& entry = tally->Rows[row];
  if (entry.Total > 0) entry.Total -= 1;
  if (depth == 0 && entry.Outside > 0) entry.Outside -= 1;
}

int32_t CountOnce(const std::string& code, ElementTally* tally, int16_t depth) {
  int32_t row = RegisterElement(code.c_str(), tally, depth);
  if (row < 0) return 0;
  if (tally->Rows[row].Total > 1) {
    UnregisterElement(tally, row, depth);
    return 0;
  }
  return 1;
}

int32_t FilledRows(const ElementTally& tally) {
  int32_t n = 0;
  while (n < TALLY_ROWS && tally.Rows[n].Code[0] != '\0') ++n;
  return n;
}

}  // namespace skx::verify
