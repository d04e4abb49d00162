/*
 * Reads the row with the record's ELM_ID into a second record and compares the two member by
 * member, stopping at the first difference.
 */
#include "core/store/element_compare.h"

#include <cstring>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"

namespace skx::store {

int32_t ElmRecordChanged(const ElmRecord* record) {
  auto stored = std::make_unique<ElmRecord>();
  ElmAccess(record->ELM_ID, ACCESS_READ, stored.get());
  // ELM_VAL is compared byte for byte over its full size, the texts only up to their terminating
  // zero, so bytes left behind it do not count.
  bool same = std::memcmp(record->ELM_VAL, stored->ELM_VAL, sizeof(record->ELM_VAL)) == 0 &&
              std::strcmp(record->ELM_NAME, stored->ELM_NAME) == 0 &&
              std::strcmp(record->ELM_SNAME, stored->ELM_SNAME) == 0 &&
              std::strcmp(record->ELM_SNAMWL, stored->ELM_SNAMWL) == 0 &&
              record->ELM_GRPSYN == stored->ELM_GRPSYN &&
              std::strcmp(record->ELM_SORT, stored->ELM_SORT) == 0 &&
              record->ELM_GROUP == stored->ELM_GROUP && record->ELM_TYPE == stored->ELM_TYPE &&
              record->ELM_CALCGR == stored->ELM_CALCGR;
  return same ? 0 : 1;
}

}  // namespace skx::store
