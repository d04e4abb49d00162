// The table in which a checker counts the jumps, spins and sequences it has
// accepted, to enforce the rules on repetition. Rows fill from the top; a
// row with an empty code is free and ends the search.
#pragma once

#include <cstdint>
#include <string>

namespace skx::verify {

inline constexpr int TALLY_ROWS = 25;

struct TallyEntry {
  char Code[101];   // upper case; empty = free row
  int32_t Total;    // times the code was counted
  int32_t Outside;  // times counted at depth 0, as an element of its own
};

struct ElementTally {
  TallyEntry Rows[TALLY_ROWS];
};

// The row of the code, counted once more (Outside too at depth 0). Empty
// code: -1. A code holding '*': 0 and nothing counted. A new code with no
// free row left: -1.
int32_t RegisterElement(const char* code, ElementTally* tally, int16_t depth);
void CountElement(ElementTally* tally, int32_t row, int16_t depth);
// Takes one count back, never below 0.
void UnregisterElement(ElementTally* tally, int32_t row, int16_t depth);
// Registers the code and accepts it only the first time: a full tally
// fails, and a second count is taken back and fails. 1 or 0.
int32_t CountOnce(const std::string& code, ElementTally* tally, int16_t depth);
// Number of rows in use.
int32_t FilledRows(const ElementTally& tally);

}  // namespace skx::verify
