/*
 * Fills the grade columns of an element from its calculation base value. Each discipline call
 * checks the element's group, picks a scale and lets ApplyScale run SovStepValue over the columns
 * other than the base. The singles, pairs and synchronized calls settle ELM_CALCBV before that,
 * because every column is computed from it.
 */
#include "scoring/calc/scale_of_values.h"

#include <cstring>

#include "core/log/log.h"
#include "core/store/letter_codes.h"
#include "platform/os/cp1252.h"

namespace skx::scoring {
namespace {

constexpr int kBase = 5;

// Percent of each grade column; column 5 (grade 0) is never used.
using Scale = double[11];

constexpr Scale kSinglesPairs = {50, 40, 30, 20, 10, 0, 10, 20, 30, 40, 50};
constexpr Scale kSinglesPairsChoreo = {
    83.33333333333333,  66.66666666666667,  50, 33.333333333333336, 16.666666666666668, 0,
    16.666666666666668, 33.333333333333336, 50, 66.66666666666667,  83.33333333333333};
constexpr Scale kDance = {75, 60, 45, 30, 15, 0, 15, 30, 45, 60, 75};
// Unlike the other scales this one is not symmetric: a base value of 110 gives -110 in column 0
// but 415 in column 10.
constexpr Scale kDanceChoreo = {100,
                                80,
                                60,
                                40,
                                20,
                                0,
                                75.45454545454545,
                                150.9090909090909,
                                226.36363636363637,
                                301.8181818181818,
                                377.27272727272725};
constexpr Scale kSynchro = {50, 40, 30, 20, 10, 0, 10, 20, 30, 40, 50};

void ApplyScale(store::ElmRecord* element, const Scale& scale) {
  for (int column = 0; column < 11; ++column) {
    if (column != kBase) SovStepValue(element, column, scale[column]);
  }
}

bool IsChoreographic(const store::ElmRecord& element, char type) {
  return element.ELM_TYPE == type &&
         std::strstr(os::UpperCase1252(element.ELM_SNAMWL).c_str(), "CH") != nullptr;
}

bool InGroups(const store::ElmRecord& element, const char* groups) {
  // The empty test has to come first, since strchr also finds the terminating NUL and an element
  // without a group would otherwise match.
  return !store::IsEmptyCode(element.ELM_GROUP) &&
         std::strchr(groups, element.ELM_GROUP) != nullptr;
}

}  // namespace

void SovStepValue(store::ElmRecord* element, int column, double percent) {
  if (column == kBase) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "No SOV calculation for base value!");
    return;
  }
  if (column < 0 || column > 10) return;
  const auto product = static_cast<int32_t>(element->ELM_CALCBV * percent);
  // Rounding is done on the positive amount and the sign is set afterwards, so both sides round
  // alike: 325 at 10 percent gives 3250, then 3300 / 100 = 33, and -33 in the matching negative
  // column.
  int32_t value = (product + 50) / 100;
  if (column < kBase) value = -value;
  element->ELM_VAL[column] = static_cast<int16_t>(value);
}

void CalcSinglesPairsSov(store::ElmRecord* element) {
  if (!InGroups(*element, "SP")) return;
  // The substitute is stored in the element, so it remains its calculation base after this call.
  if (element->ELM_CALCBV <= 0) element->ELM_CALCBV = element->ELM_VAL[kBase];
  ApplyScale(element, IsChoreographic(*element, 'S') ? kSinglesPairsChoreo : kSinglesPairs);
}

void CalcDanceSov(store::ElmRecord* element) {
  if (!InGroups(*element, "CDORI")) return;
  ApplyScale(element, IsChoreographic(*element, 'M') ? kDanceChoreo : kDance);
}

void CalcSynchroSov(store::ElmRecord* element) {
  if (!InGroups(*element, "TU")) return;
  if (element->ELM_CALCBV <= 0) element->ELM_CALCBV = element->ELM_VAL[kBase];
  ApplyScale(element, kSynchro);
}

}  // namespace skx::scoring
