// Removing the rows of one segment (or all rows) from a report table before
// it is filled again.
#pragma once

#include <cstdint>

namespace skx::xbase {
class Table;
}

namespace skx::outputs {

// Deletes the rows whose SCP_ID is the segment and packs the table.
void DeleteSegmentRows(xbase::Table* table, int32_t segmentId);

// Deletes the rows whose EVT_ID is the event and packs the table.
void DeleteEventRows(xbase::Table* table, int32_t eventId);

}  // namespace skx::outputs
