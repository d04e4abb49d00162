#include "scoring/elements/element_row.h"

#include "scoring/elements/element_lookup.h"

namespace skx::scoring {

bool ReadElementRow(int32_t id, store::ElmRecord* element) {
  const store::ElmRecord* found = FindElementById(id);
  if (found->ELM_ID != id || id == 0) return false;
  *element = *found;
  return true;
}

}  // namespace skx::scoring
