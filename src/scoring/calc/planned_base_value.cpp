/*
 * Adds up the base values of a performance's planned codes. The dance code is settled once for all
 * of them, while each code is classified first, because both its base value and its dance factor
 * depend on the kind.
 */
#include "scoring/calc/planned_base_value.h"

#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"

namespace skx::scoring {

int16_t PlannedBaseValueTotal(const store::CatRecord& category, const store::ScpRecord& segment,
                              const store::PrfRecord& performance) {
  const int16_t dance = EffectiveDanceCode(segment, performance);
  int32_t total = 0;
  for (const char* code : performance.PRF_PNAEnn) {
    const char kind = ClassifyElement(category.CAT_TYPE, segment.SCP_TYPE, code, dance);
    total += ElementBaseValue(category.CAT_TYPE, segment.SCP_TYPE, code, dance, kind, 100,
                              DanceElementFactor(category, segment, kind));
  }
  return static_cast<int16_t>(total);
}

}  // namespace skx::scoring
