/*
 * Runs a callback once for each category of an event that can be loaded, then brings back the
 * level that was loaded before. The callback gets no arguments: it finds its category in the
 * competition block, and further input has to wait in variables of its own module.
 */
#include "outputs/report_tables/event_walk.h"

#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"

namespace skx::outputs {

namespace {

struct CategoryStart {
  int32_t category;
  int32_t firstSegment;
};

// The list is complete before the first segment is loaded, so loading and visiting may move the
// table's position without upsetting the scan. A category without a first segment gets -1.
std::vector<CategoryStart> CategoriesOf(int32_t eventId) {
  std::vector<CategoryStart> found;
  xbase::Table* table = store::CatTable;
  if (table == nullptr || table->SelectTag("CAT_ID") != xbase::kOk) return found;
  for (table->Top(); !table->Eof(); table->Skip()) {
    store::CatRecord category{};
    if (store::CatAccess(-1, store::ACCESS_READ, &category) != 0) continue;
    if (category.EVT_ID == eventId)
      found.push_back({category.CAT_ID, category.CAT_SCPIDn[0] > 0 ? category.CAT_SCPIDn[0] : -1});
  }
  return found;
}

}  // namespace

int WalkEventCategories(int32_t eventId, void (*visit)()) {
  block::LiveScoreRecord& live = *block::Live;
  // These must be copies: live refers to the shared record, which names another level once a
  // category is loaded.
  const int32_t event = live.LoadedEventId;
  const int32_t category = live.LoadedCategoryId;
  const int32_t segment = live.LoadedSegmentId;
  const std::vector<CategoryStart> categories = CategoriesOf(eventId);
  for (const CategoryStart& start : categories) {
    if (scoring::LoadSegment(eventId, start.category, start.firstSegment) < 0) continue;
    visit();
  }
  if (!categories.empty() && event > 0 && category > 0)
    (void)scoring::LoadSegment(event, category, segment);
  // The ids are written back even when no earlier level could be loaded again, so the record does
  // not keep naming the last category walked.
  live.LoadedEventId = event;
  live.LoadedCategoryId = category;
  live.LoadedSegmentId = segment;
  return static_cast<int>(categories.size());
}

}  // namespace skx::outputs
