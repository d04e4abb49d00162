#include "feeds/odf/odf_places.h"

#include "core/block/competition_block.h"

namespace skx::feeds {

bool HasEqualCategoryPlace(int32_t entryId, int16_t place) {
  if (place == 0) return false;
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    const int row = block::SegmentOrder[i].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    const store::ParRecord& other = block::Entries[row];
    if (other.PAR_STAT == '\0' || other.PAR_STAT == ' ' || other.PAR_STAT == 'W') continue;
    if (other.PAR_ID != entryId && other.PAR_TPLACE == place) return true;
  }
  return false;
}

}  // namespace skx::feeds
