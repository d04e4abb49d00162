// The points that one judge's grade of execution is worth for an element.
#pragma once

#include <cstdint>

namespace skx::scoring {

// The points of the grade of a GOE code (GoeCodeTable) for the code: the
// value column of that grade of the element's most valuable part (a part
// with "NTMIST" wins at once; on equal base values the larger magnitude);
// the sum over the parts for ice dance kinds 'X', 'c' and 'j'; for a
// synchronized code the value of largest magnitude among its elements, 0
// when one of them is marked '*'. Grade 0, an empty mark and anything that
// is not a GOE code give 0, and so does an empty code.
int16_t GoePointsOfMark(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance,
                        char kind, int16_t mark);

}  // namespace skx::scoring
