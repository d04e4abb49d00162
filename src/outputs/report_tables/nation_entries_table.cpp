/*
 * Tallies an event's entries per nation in the in-memory scoring::NationEntryTable, then writes
 * the tally to NEN. The build deletes the event's old rows, clears the tally, hands the category
 * walk a callback that counts the loaded category, then sorts and appends. Counting only adds to
 * what the tally holds, so it has to be cleared before a walk.
 */
#include "outputs/report_tables/nation_entries_table.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "outputs/report_tables/event_walk.h"
#include "outputs/report_tables/segment_rows.h"
#include "outputs/report_tables/table_rows.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/report_rankings.h"

namespace skx::outputs {

namespace {

// The walk's callback takes no arguments, so the event id reaches it through this variable, which
// must be set before the walk starts.
int32_t walkedEvent = 0;

// Finds the nation's row or claims the first free one, EVT_ID 0 marking a free row. The search
// compares the nation alone, so the table can hold one event at a time. Null when no row is left.
scoring::NationEntryRow* NationRowOf(int32_t eventId, const char* nation) {
  for (scoring::NationEntryRow& row : scoring::NationEntryTable)
    if (row.record.EVT_ID != 0 && std::strcmp(row.record.NEN_NAT, nation) == 0) return &row;
  for (scoring::NationEntryRow& row : scoring::NationEntryTable) {
    if (row.record.EVT_ID != 0) continue;
    row.record.EVT_ID = eventId;
    CopyText(row.record.NEN_NAT, nation);
    return &row;
  }
  return nullptr;
}

void CountEntry(store::NenRecord& row, const store::CatRecord& category,
                const store::ParRecord& entry) {
  switch (category.CAT_TYPE) {
    case 'S':
      (category.CAT_GENDER == 'M' ? row.NEN_M : row.NEN_L) += 1;
      row.NEN_T += 1;
      break;
    case 'P':
      row.NEN_P += 1;
      // NEN_T counts skaters, not entries: two 'S' entries and one 'P' entry give 2 + 2 = 4.
      row.NEN_T += 2;
      break;
    case 'D':
      row.NEN_D += 1;
      row.NEN_T += 2;
      break;
    case 'T':
      row.NEN_S += 1;
      row.NEN_T += entry.PAR_NUMMOT;
      break;
    default:
      break;
  }
}

void CountWalkedCategory() { CountCategoryEntriesPerNation(walkedEvent); }

}  // namespace

void CountCategoryEntriesPerNation(int32_t eventId) {
  const store::CatRecord& category = *block::LoadedCategory;
  if (category.TEC_ID == 0) {
    for (int n = 0; n < block::MAX_ENTRIES; ++n) {
      const store::ParRecord& entry = block::Entries[n];
      if (entry.PCT_ID <= 0 || entry.PAR_STAT == 'W') continue;
      scoring::NationEntryRow* row = NationRowOf(eventId, entry.PAR_NAT);
      if (row == nullptr) break;
      CountEntry(row->record, category, entry);
    }
  }
  for (scoring::NationEntryRow& row : scoring::NationEntryTable) {
    if (row.record.EVT_ID == 0) continue;
    for (int i = 0; i < block::MAX_ENTRIES; ++i) {
      const store::NatRecord& nation = block::Nations[i];
      if (nation.NAT_QEV[0] == '\0' || std::strcmp(nation.NAT_QEV, row.record.NEN_NAT) != 0)
        continue;
      // A row without a match in the loaded nations keeps the texts an earlier category gave it.
      CopyText(row.NAT_SORT, nation.NAT_SORT);
      CopyText(row.NAT_IOC, nation.NAT_IOC);
      break;
    }
  }
}

int32_t BuildEntriesPerNationTable(int32_t eventId) {
  DeleteEventRows(store::NenTable, eventId);
  for (scoring::NationEntryRow& row : scoring::NationEntryTable) row = scoring::NationEntryRow{};
  walkedEvent = eventId;
  WalkEventCategories(eventId, CountWalkedCategory);
  // Sorting comes before the ids are handed out, so that NEN_ID rises in sorted order.
  scoring::SortNationEntries();
  xbase::Table* table = store::NenTable;
  for (scoring::NationEntryRow& row : scoring::NationEntryTable) {
    if (row.record.NEN_T <= 0 || table == nullptr) continue;
    row.record.NEN_ID = NextRowId(table, "NEN_ID");
    if (table->AppendBlank() != xbase::kOk) break;
    (void)store::NenAccess(-1, store::ACCESS_WRITE, &row.record);
  }
  FlushTable(table);
  return 0;
}

}  // namespace skx::outputs
