// Placing the loaded segment and category again after statuses changed.
#pragma once

namespace skx::run {

// Segment and category results, then the save (a failed save is logged);
// true once the segment was saved.
bool RecalculateAndSave();

// Segment and category results, the save, letter '7' and the live page;
// then no entry of the category is marked as changed any more.
void RerankAfterChange();

}  // namespace skx::run
