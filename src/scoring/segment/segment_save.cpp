#include "scoring/segment/segment_save.h"

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/last_ids.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::scoring {

namespace {

using namespace block;

bool SelectIdTag(xbase::Table* table, const char* tag) {
  return table != nullptr && store::SelectTag(table, tag) == 0;
}

}  // namespace

int32_t SaveSegment() {
  if (!SelectIdTag(store::ParTable, "PAR_ID")) return -1;
  for (int n = 0; n < Live->EntryCount && n < MAX_ENTRIES; ++n) {
    store::ParAccess(Entries[n].PAR_ID, store::ACCESS_WRITE, &Entries[n]);
  }

  if (Live->LoadedSegmentId > 0) {
    if (!SelectIdTag(store::PrfTable, "PRF_ID")) return -1;
    for (int n = 0; n < Live->EntryCount && n < MAX_ENTRIES; ++n) {
      store::PrfRecord& performance = Performances[n];
      if (performance.PAR_ID == 0) continue;
      if (performance.PRF_ID != 0) {
        store::PrfAccess(performance.PRF_ID, store::ACCESS_WRITE, &performance, 0);
        continue;
      }
      const int32_t id = store::LastPrfId() + 1;
      if (id <= 0 || store::PrfTable->AppendBlank() != xbase::kOk) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                   "SaveSegment: no new performance row for start number %d could be added",
                   static_cast<int>(performance.PRF_STNUM));
        return -1;
      }
      performance.PRF_ID = id;
      store::PrfAccess(-1, store::ACCESS_WRITE, &performance, 0);
    }
  }

  store::ScpRecord& segment = *CurrentSegment;
  segment.SCP_STNUMC = Live->CurrentStartNumber;
  segment.SCP_STNUML = Live->LastStartNumber;
  segment.SCP_STNUMN = Live->NextStartNumber;
  store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);

  if (LoadedEvent->EVT_CMPTYP == 'T') {
    if (!SelectIdTag(store::PatTable, "PAT_ID")) return -1;
    for (int t = 0; t < MAX_TEAM_ENTRIES; ++t) {
      if (NationTeams[t].PAT_ID > 0)
        store::PatAccess(NationTeams[t].PAT_ID, store::ACCESS_WRITE, &NationTeams[t]);
    }
  }
  if (LoadedCategory->TEC_ID > 0) {
    if (!SelectIdTag(store::CteTable, "CTE_ID")) return -1;
    for (int t = 0; t < MAX_TEAM_ENTRIES; ++t) {
      if (TeamEntries[t].CTE_ID > 0)
        store::CteAccess(TeamEntries[t].CTE_ID, store::ACCESS_WRITE, &TeamEntries[t]);
    }
  }

  // Closing and opening again flushes every table. A folder that cannot be
  // opened again must not pass for saved.
  store::CloseDatabase();
  if (store::OpenDatabase() != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "SaveSegment: the tables could not be opened again after saving; the loaded segment "
               "is kept");
    return -1;
  }
  return 0;
}

}  // namespace skx::scoring
