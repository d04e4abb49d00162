/*
 * Reads one element by id from the open table, or from the in-memory list when there is no table.
 */
#include "scoring/elements/element_row.h"

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "scoring/elements/element_lookup.h"

namespace skx::scoring {

bool ReadElementRow(int32_t id, store::ElmRecord* element) {
  if (id == -1) return false;  // -1 would read the table's current row
  if (store::ElmTable != nullptr) {
    // Reading into a local row keeps element untouched when the read fails.
    store::ElmRecord row{};
    if (store::ElmAccess(id, store::ACCESS_READ, &row) != 0) return false;
    *element = row;
    return true;
  }
  const store::ElmRecord* found = FindElementById(id);
  // Id 0 would equal an empty slot's ELM_ID, so it is refused separately.
  if (found->ELM_ID != id || id == 0) return false;
  *element = *found;
  return true;
}

}  // namespace skx::scoring
