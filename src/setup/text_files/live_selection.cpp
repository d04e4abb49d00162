/*
 * Lets the operator choose a category or a segment, with the live record as both the starting
 * point and the place of the result. The dialogs work on local copies of the ids, which are
 * written back together after a confirmed choice.
 */
#include "setup/text_files/live_selection.h"

#include <cstdint>

#include "core/block/competition_block.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {

bool ChooseLiveCategory() {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  if (SelectCategory(&eventId, &categoryId, SelectionCaption) != 1) return false;
  block::Live->LoadedEventId = eventId;
  block::Live->LoadedCategoryId = categoryId;
  return true;
}

bool ChooseLiveSegment() {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  int32_t segmentId = block::Live->LoadedSegmentId;
  // Any result but 1 returns before the live record is touched, so a cancelled dialog keeps the
  // former ids.
  if (SelectSegment(&eventId, &categoryId, &segmentId, SelectionCaption) != 1) return false;
  block::Live->LoadedEventId = eventId;
  block::Live->LoadedCategoryId = categoryId;
  block::Live->LoadedSegmentId = segmentId;
  return true;
}

}  // namespace skx::setup
