/*
 * Selects the tag and steps the table from top to end, calling the visitor for rows that are not
 * deleted.
 */
#include "exchange/exports/table_walk.h"

#include "core/store/tag_seek.h"
#include "platform/xbase/table.h"

namespace skx::exchange {

bool WalkTable(xbase::Table* table, const char* tag, const std::function<void()>& visit) {
  if (table == nullptr || store::SelectTag(table, tag) != 0) return false;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (!table->Deleted()) visit();
  }
  return true;
}

}  // namespace skx::exchange
