// The archive files another installation wrote: the persons of an archive
// event (officials, skaters, couples, synchronized teams) with their world
// standing and bests, and the records list. Persons are merged by external
// id; no event, category or segment is written.
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// Skating_Archive/Event of the loaded document. 1.
int32_t ImportArchiveEvent(xml::XmlDocument& document);

// Skating_Archive/Records_List of the loaded document: each record fills a
// personal best of a known person. 1.
int32_t ImportArchiveRecords(xml::XmlDocument& document);

}  // namespace skx::exchange
