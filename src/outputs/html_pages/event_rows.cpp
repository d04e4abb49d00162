/*
 * Reads one event's segments and schedule rows straight from the tables by walking an index. Rows
 * are appended to the caller's vector, which is not cleared first. An event without rows still
 * gives true with nothing added.
 */
#include "outputs/html_pages/event_rows.h"

#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

bool EventSegments(int32_t eventId, std::vector<SegmentRow>* rows) {
  xbase::Table* table = store::ScpTable;
  if (table == nullptr || store::SelectTag(table, "CATSCP") < 0) return false;
  // The walk ends before any category is looked up, so no lookup can move the table's position
  // under it.
  std::vector<store::ScpRecord> segments;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::ScpRecord segment{};
    if (store::ScpAccess(-1, store::ACCESS_READ, &segment) == 0) segments.push_back(segment);
  }
  for (const store::ScpRecord& segment : segments) {
    store::CatRecord category{};
    if (store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) != 0) continue;
    if (category.EVT_ID == eventId) rows->push_back({segment, category});
  }
  return true;
}

bool EventScheduleRows(int32_t eventId, std::vector<store::TimRecord>* rows) {
  xbase::Table* table = store::TimTable;
  if (table == nullptr || store::SelectTag(table, "TIM_DATETI") < 0) return false;
  char key[16];
  // The event id is right-aligned in eight characters: 42 becomes six spaces and "42".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(eventId));
  if (store::SeekByTagKey(table, "TIM_DATETI", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return true;
  for (; !table->Eof(); table->Skip(1)) {
    store::TimRecord row{};
    store::TimAccess(-1, store::ACCESS_READ, &row);
    // The index keeps an event's rows together, so the first row of another event ends the walk.
    if (row.EVT_ID != eventId) break;
    rows->push_back(row);
  }
  return true;
}

}  // namespace skx::outputs
