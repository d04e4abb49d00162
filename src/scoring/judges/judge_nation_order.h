// The order of the judges on the sorted panel list: by nation, then by name.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Compares two panel positions (0-14, the persons of the current segment's
// seats 1-15 in the block's Officials): a seat without a person after every
// other, then the seats' nation codes, then family name and given name, all
// as byte texts; two empty seats are equal. Negative, zero or positive as for a sort.
int CompareJudgesByNation(int16_t a, int16_t b);

}  // namespace skx::scoring
