/*
 * Copies a performance's deductions into the report row in three forms: the majority's slots as
 * entered, the positive ones packed and factored, and the total and bonus of each element.
 */
#include "scoring/judges/deduction_columns.h"

#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::scoring {

namespace {

constexpr int MAJORITY_DEDUCTIONS = 3;
constexpr int FALL_DEDUCTION = 4;  // the fifth deduction slot
constexpr int ELEMENT_DEDUCTION_TOTAL = 11;

}  // namespace

bool FillDeductionColumns(const store::CatRecord& category, const store::ScpRecord& segment,
                          const store::PrfRecord& performance, store::JesRecord* row) {
  bool majorityDeducted = false;
  for (int k = 0; k < MAJORITY_DEDUCTIONS; ++k) {
    // A slot number outside the range yields 0, and the value is copied without the segment's
    // factor.
    const int slot = segment.SCP_DEMJnn[k];
    row->JES_JDEDnn[k] =
        slot >= 0 && slot < DEDUCTION_SLOTS ? performance.PRF_DEDnn[slot] : int16_t{0};
    if (row->JES_JDEDnn[k] > 0) majorityDeducted = true;
  }

  const bool countsFalls = category.CAT_TYPE == 'S' && category.CAT_LEVEL == 'S';
  // Never runs ahead of d. Entries behind the last packed one are not touched here, so the row
  // should arrive cleared.
  int next = 0;
  for (int d = 0; d < DEDUCTION_SLOTS; ++d) {
    const int16_t deduction = performance.PRF_DEDnn[d];
    if (deduction <= 0) continue;
    CopyText(row->JES_DnnNAM[next], segment.SCP_DEDUnn[d]);
    // The factor is in hundredths and the 50 rounds halves up: 25 * 50 = 1250, then 1300 / 100 =
    // 13.
    const int32_t value = (deduction * segment.SCP_DEFRnn[d] + 50) / 100;
    row->JES_DnnVAL[next] = static_cast<int16_t>(value);
    row->JES_DnnCOU[next] = countsFalls && d == FALL_DEDUCTION
                                ? static_cast<int16_t>(FallsFromDeduction(value))
                                : int16_t{0};
    ++next;
  }

  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    row->JES_EnnDED[e] = performance.PRF_EnnDnn[e][ELEMENT_DEDUCTION_TOTAL];
    row->JES_ELBOnn[e] = performance.PRF_EnnJBO[e];
  }
  return majorityDeducted;
}

}  // namespace skx::scoring
