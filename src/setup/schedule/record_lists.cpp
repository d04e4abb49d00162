/*
 * Loads a whole table into a list in descending id order. Both list functions pass their table, id
 * tag and accessor to one template, which reads upward along the tag and reverses the result in
 * memory.
 */
#include "setup/schedule/record_lists.h"

#include <algorithm>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

// Reads the rows in the tag's order, then turns the list round.
template <typename Record>
int ListNewestFirst(xbase::Table* table, const char* tag, int32_t (*access)(int32_t, char, Record*),
                    std::vector<Record>& list) {
  list.clear();
  if (table == nullptr || store::SelectTag(table, tag) < 0) return -1;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    list.emplace_back();
    // The id -1 reads the row the table stands on, here straight into the new element.
    access(-1, store::ACCESS_READ, &list.back());
  }
  std::reverse(list.begin(), list.end());
  return 0;
}

}  // namespace

int ListEvents(std::vector<store::EvtRecord>& events) {
  return ListNewestFirst(store::EvtTable, "EVT_ID", store::EvtAccess, events);
}

int ListSegments(std::vector<store::ScpRecord>& segments) {
  return ListNewestFirst(store::ScpTable, "SCP_ID", store::ScpAccess, segments);
}

}  // namespace skx::setup
