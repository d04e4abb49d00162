// The loop that every built-in rule set shares: each of the 20 executed
// codes of the current performance goes through the rule set's checker in
// program order, so allowances go to the earliest elements; a failing code
// is marked and its verification flag set.
#pragma once

#include <cstdint>
#include <functional>

#include "scoring/verify/code_text.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/program_rules.h"

namespace skx::verify {

// What the rules are chosen by: the loaded category and segment.
struct LoadedProgram {
  int16_t CategoryType;   // CAT_TYPE
  int16_t SegmentType;    // SCP_TYPE
  char Level;             // CAT_LEVEL
  char Gender;            // CAT_GENDER
  int32_t GroupId;        // SCP_WBG_ID
  int32_t PerformanceId;  // PRF_ID of the current performance, 0 without one
};

// False when no category, segment or live record is there to verify.
bool ReadLoadedProgram(LoadedProgram* program);

// Checks one code field (read and rewritten); 1 accepts, anything else fails.
using ElementCheck = std::function<int32_t(char* code, FailedPartMask* mask, int32_t index)>;

enum class FailMarking {
  ByMask,  // '*' behind the parts of the mask (every part with mask 0)
  Whole,   // '*' behind every part
};

// Runs the checker over the 20 codes, marks failures and sets elementFailed,
// then copies the failures into the verification flags that are still 0.
void RunRuleSet(char elementFailed[PROGRAM_ELEMENTS], const ElementCheck& check,
                FailMarking marking);

// Each flag goes into the live verification flags where that one is still 0.
void CopyFailedFlags(const char failed[PROGRAM_ELEMENTS]);

}  // namespace skx::verify
