#include "scoring/segment/segment_save.h"

#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/last_ids.h"
#include "core/store/segment_save_mark.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::scoring {

using namespace block;

int32_t SaveSegment() {
  // The rows to write, new performances with the ids they get, are settled
  // first and put into the save's mark before anything is written.
  auto rows = std::make_unique<store::SegmentSaveRows>();
  for (int n = 0; n < Live->EntryCount && n < MAX_ENTRIES; ++n) rows->entries.push_back(Entries[n]);
  rows->with_performances = Live->LoadedSegmentId > 0;
  std::vector<int> fresh_slots;  // entries whose performance gets its id now
  if (rows->with_performances) {
    int32_t next = 0;
    for (int n = 0; n < Live->EntryCount && n < MAX_ENTRIES; ++n) {
      const store::PrfRecord& performance = Performances[n];
      if (performance.PAR_ID == 0) continue;
      rows->performances.push_back(performance);
      const bool fresh = performance.PRF_ID == 0;
      rows->new_performance.push_back(fresh ? 1 : 0);
      if (!fresh) continue;
      if (next == 0) next = store::LastPrfId() + 1;
      if (next <= 0) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                   "SaveSegment: no new performance row for start number %d could be added",
                   static_cast<int>(performance.PRF_STNUM));
        return -1;
      }
      rows->performances.back().PRF_ID = next++;
      fresh_slots.push_back(n);
    }
  }
  store::ScpRecord& segment = *CurrentSegment;
  segment.SCP_STNUMC = Live->CurrentStartNumber;
  segment.SCP_STNUML = Live->LastStartNumber;
  segment.SCP_STNUMN = Live->NextStartNumber;
  rows->segment = segment;
  rows->with_nation_teams = LoadedEvent->EVT_CMPTYP == 'T';
  if (rows->with_nation_teams) {
    for (int t = 0; t < MAX_TEAM_ENTRIES; ++t) {
      if (NationTeams[t].PAT_ID > 0) rows->nation_teams.push_back(NationTeams[t]);
    }
  }
  rows->with_team_entries = LoadedCategory->TEC_ID > 0;
  if (rows->with_team_entries) {
    for (int t = 0; t < MAX_TEAM_ENTRIES; ++t) {
      if (TeamEntries[t].CTE_ID > 0) rows->team_entries.push_back(TeamEntries[t]);
    }
  }

  const bool marked = store::WriteSegmentSaveMark(*rows);
  if (!marked) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "SaveSegment: the mark of the save (%s) cannot be written; the save goes on "
               "without it",
               store::SegmentSaveMarkPath().c_str());
  }
  if (store::WriteSegmentSaveRows(*rows) != 0) {
    // What was written stays written, and the mark with it: the next open
    // completes the save.
    return -1;
  }
  // New performances keep the ids their rows got.
  for (size_t k = 0, slot = 0; k < rows->performances.size(); ++k) {
    if (rows->new_performance[k])
      Performances[fresh_slots[slot++]].PRF_ID = rows->performances[k].PRF_ID;
  }

  // Closing writes every table out; only then is the save complete. A
  // folder that cannot be opened again must not pass for saved.
  store::CloseDatabase();
  if (marked) store::ClearSegmentSaveMark();
  if (store::OpenDatabase() != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "SaveSegment: the tables could not be opened again after saving; the loaded segment "
               "is kept");
    return -1;
  }
  return 0;
}

}  // namespace skx::scoring
