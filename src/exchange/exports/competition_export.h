// The event, category and segment subtrees of an exchange document. Each
// builder appends to the parent it is given; the segment builder works from
// the segment as the segment loader puts it into the competition block, so
// every segment written is loaded (the block keeps the last one).
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::exchange {

// Most categories one event export takes, in ascending CAT_ID.
inline constexpr int EXPORT_CATEGORY_SLOTS = 100;

// "Event" with its categories. 0, or -1 when the event is missing (after its
// box, nothing appended) or the CAT table has no tag "CAT_ID" (the event is
// then appended with an empty "Categories_List").
int32_t ExportEventNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId);

// "Category" with its segments, the first of which carries the participants.
// 0, or -1 when the category is missing (after its box, nothing appended).
int32_t ExportCategoryNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                           int32_t categoryId);

// "Segment" with time schedule, panel, participants (when withParticipants)
// and performances; 0. A loader failure has shown its own box; the builder
// then writes what the block holds.
int32_t ExportSegmentNode(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                          int32_t categoryId, int32_t segmentId, bool withParticipants);

}  // namespace skx::exchange
