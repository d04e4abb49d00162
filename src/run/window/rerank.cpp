/*
 * Works out the segment and category results again, saves the segment and sends the outcome on.
 * The scoreboard letter and the live page follow the save even when it failed, and the change
 * flags are cleared last.
 */
#include "run/window/rerank.h"

#include <algorithm>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "run/window/live_html.h"
#include "run/window/scoreboard.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/segment/segment_save.h"

namespace skx::run {

bool RecalculateAndSave() {
  (void)scoring::UpdateSegmentResult();
  (void)scoring::UpdateCategoryResult();
  if (scoring::SaveSegment() == 0) return true;
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "EMarks: the segment could not be saved.");
  return false;
}

void RerankAfterChange() {
  (void)RecalculateAndSave();
  SendScoreboardCommand('7');
  TriggerLiveHtml();
  // The clamp keeps the loop inside Entries whatever count the category holds.
  const int entries = std::clamp<int>(block::LoadedCategory->CAT_NENT, 0, block::MAX_ENTRIES);
  for (int e = 0; e < entries; ++e) block::Entries[e].StatusChanged = 0;
}

}  // namespace skx::run
