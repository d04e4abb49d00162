// The skating archive: one category of an event with its entries and their
// athletes, the category result and each segment's result, under the root
// "Skating_Archive", with attributes of its own.
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
class XmlNode;
}  // namespace skx::xml

namespace skx::exchange {

inline constexpr const char* ARCHIVE_ROOT = "Skating_Archive";

// Builds the whole archive document of the category (the event's "Event"
// with one "Category") in the emptied document. 0, or -1 when the event or
// category is missing or the category's last segment cannot be loaded
// (the document then holds what was built). The block holds the segments
// the export loaded; the caller loads what it had before.
int32_t BuildArchiveDocument(xml::XmlDocument& document, int32_t eventId, int32_t categoryId);

// "Category" with entries, category result and segments; 0, or -1 when the
// category is missing (after its box) or its last segment cannot be loaded.
int32_t ExportArchiveCategory(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                              int32_t categoryId);

// "Segment" with its result; 0.
int32_t ExportArchiveSegment(xml::XmlDocument& document, xml::XmlNode* parent, int32_t eventId,
                             int32_t categoryId, int32_t segmentId);

}  // namespace skx::exchange
