// Lookups over an event's time schedule for reports and pages: the last
// segment, the "After" text and counts of segments. Each walks TIM in the
// order of the tag "TIM_DATETI" (event, date, begin).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace skx::setup {

// The longest "After" text; a longer one is cut.
inline constexpr size_t AFTER_TEXT_MAX = 127;

// SCP_ID of the event's last schedule row; 0 when it has none or TIM lacks
// the tag.
int32_t LastScheduledSegment(int32_t eventId);

// "After <category> <segment>" of the event's last schedule row whose status
// is "g" (Unofficial) or "h" (Official); with a language letter other than
// blank the words are translated and joined as "After <category> -
// <segment>". Empty when no row has such a status; nothing when TIM lacks
// the tag.
std::optional<std::string> AfterSegmentTextIn(int32_t eventId, char language);
// AfterSegmentTextIn with the blank language letter.
std::optional<std::string> AfterSegmentText(int32_t eventId);

// Schedule rows of the event whose segment is a free segment (SCP_TYPE "F")
// and, when finishedOnly, whose category has CAT_STAT "D"; -1 without the
// tag.
[[nodiscard]] int32_t CountFreeSegments(int32_t eventId, bool finishedOnly);

// Schedule rows of the event whose segment awards medals (SCP_MED > 0) and,
// when doneOnly, whose status is "g" or "h"; -1 without the tag.
[[nodiscard]] int32_t CountMedalSegments(int32_t eventId, bool doneOnly);

}  // namespace skx::setup
