/*
 * Reads persons by id, overrides their status when a message forces it, and maps status letters to
 * modification indicators.
 */
#include "feeds/odf/odf_rows.h"

#include "core/store/accessors.h"

namespace skx::feeds {

store::PctRecord PersonOf(int32_t id) {
  store::PctRecord person{};
  (void)store::PctAccess(id, store::ACCESS_READ, &person);
  return person;
}

void ApplyForcedStatus(store::PctRecord& person, int forceNew, int forceChanged) {
  // New wins over changed when both flags are set.
  if (forceNew)
    person.PCT_STAT = 'N';
  else if (forceChanged)
    person.PCT_STAT = 'C';
}

const char* ModificationIndicatorOf(char status) {
  switch (status) {
    case 'N':
      return "N";
    case 'C':
      return "U";
    case 'D':
      return "D";
    default:
      return "";
  }
}

}  // namespace skx::feeds
