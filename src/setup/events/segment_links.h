// The links between a category and its segments: the six slots
// CAT_SCPID1-6 with their short names, the last segment CAT_LSCPID, and the
// limits a new segment must keep to (six slots per category, eight slots
// TEC_SCPID1-8 per team competition).
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::setup {

inline constexpr int CATEGORY_SEGMENT_SLOTS = 6;
inline constexpr int TEAM_COMPETITION_SEGMENT_SLOTS = 8;

// 1 + the index of the first empty slot (1 to 6); 7 when all are used.
int16_t FirstFreeSegmentSlot(const store::CatRecord& category);

// The id in the highest-numbered slot that is not 0; 0 when all are 0.
int32_t LastLinkedSegment(const store::CatRecord& category);

// Empties every slot that holds the segment.
void UnlinkSegment(store::CatRecord& category, int32_t segmentId);

// Empties the segment's slots, links it at position 1 to 6 (0 or anything
// else links nowhere) with its short name, and sets CAT_LSCPID.
void LinkSegment(store::CatRecord& category, int32_t segmentId, int position,
                 const char* shortName);

// Why the category can take no further segment: the text of the box to show,
// or null when it can. A segment beyond the sixth has no slot in its category,
// and one beyond the eighth of a team competition's categories has no slot
// there.
const char* NewSegmentRefusal(const store::CatRecord& category);

}  // namespace skx::setup
