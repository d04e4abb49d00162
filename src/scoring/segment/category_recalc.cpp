/*
 * Recomputes the stored results of a category by taking each of its segments through load,
 * scoring, ranking and save, and offers helpers for the team competition type and the judges'
 * orders. The segments share the entries: each LoadSegment reads them from the tables again, so
 * the results of one pass have to be saved before the next segment is loaded.
 */
#include "scoring/segment/category_recalc.h"

#include <cstdio>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "scoring/segment/segment_services.h"

namespace skx::scoring {

namespace {

using namespace block;

void IdBox(const char* text, int32_t id) {
  char caption[16];
  std::snprintf(caption, sizeof caption, "%8d", static_cast<int>(id));
  ShowMainWindowBox(text, caption, BoxIcon::Error);
}

// Every entry slot's segment columns and totals, so that the recalculation
// builds them again from the performances.
void ClearEntryResults() {
  for (int n = 0; n < MAX_ENTRIES; ++n) {
    store::ParRecord& entry = Entries[n];
    for (int slot = 0; slot < SEGMENT_SLOTS; ++slot) {
      entry.PAR_PLACEn[slot] = 0;
      entry.PAR_INDEXn[slot] = 0;
      entry.PAR_IPLACn[slot] = 0;
      entry.PAR_IINDXn[slot] = 0;
      entry.PAR_POINTn[slot] = 0;
      // A status 'O' goes back to 'L'; other statuses, such as 'M', stay as they are.
      if (entry.PAR_STATn[slot] == 'O') entry.PAR_STATn[slot] = 'L';
    }
    entry.PAR_TPLACE = 0;
    entry.PAR_INDEX = 0;
    entry.PAR_TPOINT = 0;
    entry.GroupPlace = 0;
    entry.GroupIndex = 0;
  }
}

}  // namespace

int32_t RecalculateCategory() {
  int32_t eventId = Live->LoadedEventId;
  int32_t categoryId = Live->LoadedCategoryId;
  // The ids go in by address so that the choice comes back in them. Cancelling leaves the loaded
  // block untouched, as the reset comes after.
  if (CurrentSegmentServices().selectCategory(&eventId, &categoryId) != 1) return -1;

  ResetCompetitionBlock();
  auto event = std::make_unique<store::EvtRecord>();
  // The category is kept in a record of its own because each LoadSegment resets the block while
  // the loop still needs the segment ids.
  auto category = std::make_unique<store::CatRecord>();
  if (store::EvtAccess(eventId, store::ACCESS_READ, event.get()) != 0) {
    IdBox("Error: Unable to load segment: Event not found!", eventId);
    return -1;
  }
  if (store::CatAccess(categoryId, store::ACCESS_READ, category.get()) != 0) {
    IdBox("Error: Unable to load segment: Category not found!", categoryId);
    return -1;
  }

  bool first = true;
  for (int slot = 0; slot < SEGMENT_SLOTS; ++slot) {
    const int32_t segmentId = category->CAT_SCPIDn[slot];
    if (segmentId == 0) continue;
    // Saving a half-loaded segment would write cleared columns over the
    // stored results, so a failed load ends the recalculation.
    if (LoadSegment(eventId, categoryId, segmentId) != 0) return -1;
    // Clearing before the first load would be undone, since the load refills Entries; clearing on
    // a later pass would wipe the columns of the segments already recalculated.
    if (first) {
      ClearEntryResults();
      first = false;
    }
    // The load has already scored the segment, but on the first pass that was before the entries
    // were cleared, so both steps have to run again.
    UpdateSegmentResult();
    UpdateCategoryResult();
    if (SaveSegment() != 0) return -1;
    CurrentSegmentServices().fillSegmentPanelTable(segmentId);
  }
  return 0;
}

char EventTeamCompetitionType() {
  xbase::Table* table = store::TecTable;
  if (table == nullptr || table->SelectTag("EVT_ID") != xbase::kOk) return ' ';
  if (table->SeekNumber(Live->LoadedEventId) != xbase::kOk) return ' ';
  store::TecRecord team{};
  // The id -1 reads the row on which the seek stopped.
  store::TecAccess(-1, store::ACCESS_READ, &team);
  return team.TEC_TYPE;
}

int32_t ClearSegmentJudgeOrder(int32_t segmentId) {
  xbase::Table* table = store::PrfTable;
  if (table == nullptr) return xbase::kError;
  auto performance = std::make_unique<store::PrfRecord>();
  int32_t result = table->Top();
  // Walks the whole table and rewrites just the rows of the wanted segment.
  while (result == xbase::kOk && !table->Eof()) {
    store::PrfAccess(-1, store::ACCESS_READ, performance.get(), 0);
    if (performance->SCP_ID == segmentId) {
      performance->PRF_RJORD[0] = '\0';
      store::PrfAccess(-1, store::ACCESS_WRITE, performance.get(), 0);
    }
    result = table->Skip(1);
  }
  return result;
}

}  // namespace skx::scoring
