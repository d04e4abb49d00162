/*
 * Collects the facts the rule sets are chosen by from the live competition block, then drives a
 * checker over the executed codes and writes marks and flags back into that block.
 * ReadLoadedProgram has to succeed first, because the loop uses the live record without testing
 * it.
 */
#include "scoring/verify/rule_set_run.h"

#include "core/block/competition_block.h"

namespace skx::verify {

bool ReadLoadedProgram(LoadedProgram* program) {
  if (!block::Live || !block::LoadedCategory || !block::CurrentSegment) return false;
  program->CategoryType = block::LoadedCategory->CAT_TYPE;
  program->SegmentType = block::CurrentSegment->SCP_TYPE;
  program->Level = block::LoadedCategory->CAT_LEVEL;
  program->Gender = block::LoadedCategory->CAT_GENDER;
  program->GroupId = block::CurrentSegment->SCP_WBG_ID;
  // A current performance is optional; its absence gives id 0 and does not stop the run.
  program->PerformanceId = block::CurrentPerformance ? block::CurrentPerformance->PRF_ID : 0;
  return true;
}

void RunRuleSet(char elementFailed[PROGRAM_ELEMENTS], const ElementCheck& check,
                FailMarking marking) {
  for (int32_t i = 0; i < PROGRAM_ELEMENTS; ++i) {
    char* code = block::Live->ExecutedElements[i];
    FailedPartMask mask = 0;
    if (check(code, &mask, i) == 1) continue;
    // The marked text sits in a shared buffer, so it is copied into the field before the next code
    // is marked.
    StoreCode(code, marking == FailMarking::Whole ? MarkInvalidPartsNone(code)
                                                  : MarkInvalidPartsOf(code, mask));
    elementFailed[i] = 1;
  }
  CopyFailedFlags(elementFailed);
}

void CopyFailedFlags(const char failed[PROGRAM_ELEMENTS]) {
  // A flag that is already nonzero keeps its value, and a passing element does not clear it.
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    if (block::Live->ElementVerificationFlags[i] == 0)
      block::Live->ElementVerificationFlags[i] = failed[i];
}

}  // namespace skx::verify
