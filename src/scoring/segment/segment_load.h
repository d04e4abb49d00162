// Loading a segment from the tables into the competition block: the event,
// the category with its six segments and time rows, up to 100 entries with
// their persons, bests and planned elements, and, when a segment is given,
// its panel, the entries' performances (new ones initialised), the team
// competition, nations and code conversions. Every load ends by scoring and
// ranking the loaded segment, so that callers find the results current.
#pragma once

#include <cstdint>

namespace skx::scoring {

// segmentId -1 loads the category only. 0, or -1 when a record or a needed
// tag is missing (after its box or log line); the block then holds what was
// loaded before the failure.
[[nodiscard]] int32_t LoadSegment(int32_t eventId, int32_t categoryId, int32_t segmentId);

}  // namespace skx::scoring
