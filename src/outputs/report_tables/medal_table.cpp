/*
 * Counts the medals of an event per nation and stores one row for each nation that won any.
 * BuildMedalTable clears the old rows, walks the categories, ranks the nations and then writes
 * them. The counts gather in the shared scoring::MedalTable, which stays filled afterwards.
 */
#include "outputs/report_tables/medal_table.h"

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

// Four entries are looked at because a place can be shared: places 1, 2, 3, 3 give two bronze
// medals.
constexpr int kCountedPlaces = 4;
// The walk's callback takes no arguments, so the event id reaches it through this variable.
int32_t walkedEvent = 0;

// Finds the nation's row or claims the first free one, where EVT_ID 0 means free; null when the
// table is full. The event is not compared, so the table must hold one event at a time.
store::MesRecord* MedalRowOf(int32_t eventId, const char* nation) {
  for (store::MesRecord& row : scoring::MedalTable)
    if (row.EVT_ID != 0 && std::strcmp(row.MES_NAT, nation) == 0) return &row;
  for (store::MesRecord& row : scoring::MedalTable) {
    if (row.EVT_ID != 0) continue;
    row.EVT_ID = eventId;
    CopyText(row.MES_NAT, nation);
    return &row;
  }
  return nullptr;
}

// Adds one medal of the place (1-3) to a group's counter and total.
void AddMedal(int place, int16_t& gold, int16_t& silver, int16_t& bronze, int16_t& total) {
  (place == 1 ? gold : place == 2 ? silver : bronze) += 1;
  total += 1;
}

// Adds to the group of the category's type, with type 'S' split by gender. An unknown type adds
// nothing here, though CountCategoryMedals has already counted the medal in the overall total.
void AddDisciplineMedal(store::MesRecord& row, const store::CatRecord& category, int place) {
  switch (category.CAT_TYPE) {
    case 'S':
      if (category.CAT_GENDER == 'M')
        AddMedal(place, row.MES_M1, row.MES_M2, row.MES_M3, row.MES_MT);
      else
        AddMedal(place, row.MES_L1, row.MES_L2, row.MES_L3, row.MES_LT);
      break;
    case 'P':
      AddMedal(place, row.MES_P1, row.MES_P2, row.MES_P3, row.MES_PT);
      break;
    case 'D':
      AddMedal(place, row.MES_D1, row.MES_D2, row.MES_D3, row.MES_DT);
      break;
    case 'T':
      AddMedal(place, row.MES_S1, row.MES_S2, row.MES_S3, row.MES_ST);
      break;
    default:
      break;
  }
}

void CountWalkedCategory() {
  if (block::LoadedCategory->CAT_STAT == 'D') CountCategoryMedals(walkedEvent);
}

}  // namespace

void CountCategoryMedals(int32_t eventId) {
  const int count = block::Live->EntryCount;
  for (int i = 0; i < kCountedPlaces && i < count; ++i) {
    const store::ParRecord& entry = block::Entries[block::CategoryOrder[i].row];
    const int place = entry.PAR_TPLACE;
    // The entries are taken in category order, so the first place outside 1 to 3 ends the count;
    // this also stops at an entry without a place.
    if (place < 1 || place > 3) break;
    store::MesRecord* row = MedalRowOf(eventId, entry.PAR_NAT);
    if (row == nullptr) break;
    // A win in a 'D' category raises MES_T1 and MES_TT here, then MES_D1 and MES_DT below.
    AddMedal(place, row->MES_T1, row->MES_T2, row->MES_T3, row->MES_TT);
    AddDisciplineMedal(*row, *block::LoadedCategory, place);
  }
}

int32_t BuildMedalTable(int32_t eventId) {
  DeleteEventRows(store::MesTable, eventId);
  for (store::MesRecord& row : scoring::MedalTable) row = store::MesRecord{};
  // Must be set before the walk, since CountWalkedCategory hands it on with each category.
  walkedEvent = eventId;
  WalkEventCategories(eventId, CountWalkedCategory);
  // Ranking needs the counts of all categories and has to come before the rows are stored.
  scoring::RankMedalTable();
  xbase::Table* table = store::MesTable;
  for (store::MesRecord& row : scoring::MedalTable) {
    // Unused rows have no medals and are passed over; without an open table the counts stay in
    // memory only.
    if (row.MES_TT <= 0 || table == nullptr) continue;
    row.MES_ID = NextRowId(table, "MES_ID");
    if (table->AppendBlank() != xbase::kOk) break;
    (void)store::MesAccess(-1, store::ACCESS_WRITE, &row);
  }
  FlushTable(table);
  return 0;
}

}  // namespace skx::outputs
