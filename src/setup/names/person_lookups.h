// Small look-ups that show persons and planned times in lists, pages and
// feeds. Each text lives in a buffer of its function until the next call.
#pragma once

#include <cstdint>

namespace skx::setup {

inline constexpr int PERSON_NAME_KIND_COMPLETE = 1;  // PCT_CNAME
inline constexpr int PERSON_NAME_KIND_NATION = 2;    // PCT_NAT

// The person's complete name (kind 1) or nation (kind 2), an empty text for
// any other kind; "???" when no person has the id, "Error loading data." when
// PCT has no tag "PCT_ID". At most 63 characters.
const char* PersonNameById(int32_t personId, int kind);

// The complete names of two persons joined by " / "; an id of 0 or less or
// without a row adds nothing, and the separator stands only between two
// names. At most 127 characters.
const char* JoinPersonNames(int32_t firstId, int32_t secondId);

// The planned begin of the entry in the segment from its timetable row as
// "%02d:%02d:%02d"; empty when there is no row or no positive time.
const char* PlannedStartTimeText(int32_t segmentId, int32_t entryId);

}  // namespace skx::setup
