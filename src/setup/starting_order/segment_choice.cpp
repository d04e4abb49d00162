/*
 * Runs the segment chooser directly on the ids in the live record, then loads what they name; the
 * && keeps a cancelled choice from loading anything.
 */
#include "setup/starting_order/segment_choice.h"

#include "core/block/competition_block.h"
#include "platform/ui/messages.h"
#include "scoring/segment/segment_load.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {

bool ChooseAndLoadSegment() {
  block::LiveScoreRecord& live = *block::Live;
  return SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                       SelectionCaption) == ui::kIdOk &&
         scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) == 0;
}

}  // namespace skx::setup
