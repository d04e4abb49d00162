/*
 * Opens the store and reads one event, category and segment into the shared competition block,
 * where other code finds them. OpenSegment goes from the event down and returns a message at the
 * first failure, closing nothing itself; CloseSegment shuts the tables and the mutex.
 */
#include "segment_setup.h"

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "scoring/calc/base_values_loop.h"
#include "scoring/elements/element_list_load.h"

namespace element_tool {

using namespace skx;

std::string OpenSegment(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  // Read-only: a missing folder is refused before opening would make tables.
  if (std::string missing = harness::MissingDataFolder(); !missing.empty()) return missing;
  if (block::AllocateCompetitionBlock() != 0) return "no memory for the competition block";
  // Must precede opening the database, which loads the element lists through this hook.
  scoring::RegisterElementListLoaders();
  scoring::CreateCalcBaseValueMutex();
  if (store::OpenCfgTable() != 0 || store::OpenDatabase() != 0)
    return harness::DataFolderNotOpened();
  if (store::EvtAccess(eventId, store::ACCESS_READ, block::LoadedEvent) != 0) {
    return "no event " + std::to_string(eventId);
  }
  // Finding the row is not enough: a category whose EVT_ID is 2 is refused when event 1 was asked
  // for.
  if (store::CatAccess(categoryId, store::ACCESS_READ, block::LoadedCategory) != 0 ||
      block::LoadedCategory->EVT_ID != eventId) {
    return "no category " + std::to_string(categoryId) + " in event " + std::to_string(eventId);
  }
  // The same parent check one level down, against the category just accepted.
  if (store::ScpAccess(segmentId, store::ACCESS_READ, block::CurrentSegment) != 0 ||
      block::CurrentSegment->CAT_ID != categoryId) {
    return "no segment " + std::to_string(segmentId) + " in category " + std::to_string(categoryId);
  }
  return {};
}

void CloseSegment() {
  store::CloseDatabase();
  store::CloseCfgTable();
  scoring::CloseCalcBaseValueMutex();
}

}  // namespace element_tool
