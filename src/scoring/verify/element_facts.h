// What verification asks of the element list about one code: its kind and
// the element of one part.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/store/records.h"

namespace skx::verify {

// ClassifyElement with a blank calculation group (0 or a space).
char KindOf(int16_t categoryType, int16_t segmentType, std::string_view code);
// The element of one part, any calculation group (NotFoundElement when none).
const store::ElmRecord* ElementOf(int16_t categoryType, int16_t segmentType, std::string_view part);
// Its base value: the value of grade 0.
inline int32_t BaseValueOf(const store::ElmRecord& element) { return element.ELM_VAL[5]; }

}  // namespace skx::verify
