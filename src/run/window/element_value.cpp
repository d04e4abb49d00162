/*
 * Classifies an element code for the category, segment and dance, then asks the scoring rules for
 * its base value and for parts outside the element list.
 */
#include "run/window/element_value.h"

#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"

namespace skx::run {

namespace {
constexpr int kFullPercent = 100;
}

bool ElementValueMissing(const store::CatRecord& category, const store::ScpRecord& segment,
                         const store::PrfRecord& performance, const char* code) {
  // An empty field is no fault; code itself must not be null.
  if (code[0] == '\0') return false;
  const char dance = scoring::EffectiveDanceCode(segment, performance);
  const char kind = scoring::ClassifyElement(category.CAT_TYPE, segment.SCP_TYPE, code, dance);
  // The list is searched for unknown parts only when the base value is not 0.
  return scoring::ElementBaseValue(category.CAT_TYPE, segment.SCP_TYPE, code, dance, kind,
                                   kFullPercent,
                                   scoring::DanceElementFactor(category, segment, kind)) == 0 ||
         scoring::HasPartOutsideElementList(category.CAT_TYPE, segment.SCP_TYPE, code, dance, kind);
}

}  // namespace skx::run
