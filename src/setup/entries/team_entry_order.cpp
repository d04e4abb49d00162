/*
 * Renumbers the team entries of one team competition by team name. SortTeamEntries reads the rows,
 * pairs each with its team's name through TakeTeamEntryKey, sorts the pairs and writes each row
 * back with its new position. The names are read once before the sort, so comparing touches no
 * table.
 */
#include "setup/entries/team_entry_order.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {

int16_t TeamListChanged = 0;

TeamEntryKey TakeTeamEntryKey(const store::CteRecord& entry) {
  auto person = std::make_unique<store::PctRecord>();
  (void)store::PctAccess(entry.PCT_ID, store::ACCESS_READ, person.get());
  // The result of the read is not used; a PCT_ID above 0 in the fresh record is what marks the
  // person as read.
  TeamEntryKey key{entry, person->PCT_ID > 0, ""};
  if (key.readable) key.name = person->PCT_CNAME;
  return key;
}

int CompareTeamEntriesByName(const TeamEntryKey& a, const TeamEntryKey& b) {
  // Unreadable teams all carry an empty name, so among themselves they fall through to CTE_ID.
  if (a.readable != b.readable) return a.readable ? -1 : 1;
  const int byName = a.name.compare(b.name);
  if (byName != 0) return byName < 0 ? -1 : 1;
  if (a.entry.CTE_ID != b.entry.CTE_ID) return a.entry.CTE_ID < b.entry.CTE_ID ? -1 : 1;
  return 0;
}

int32_t SortTeamEntries(int32_t teamCompetitionId) {
  if (teamCompetitionId <= 0) return -1;
  std::vector<store::CteRecord> rows;
  (void)ReadRowsByNumber(store::CteTable, "TEC_ID", &store::CteRecord::TEC_ID, teamCompetitionId,
                         store::CteAccess, rows, block::MAX_TEAM_ENTRIES);
  std::vector<TeamEntryKey> keys;
  for (const store::CteRecord& row : rows) keys.push_back(TakeTeamEntryKey(row));
  std::sort(keys.begin(), keys.end(), [](const TeamEntryKey& a, const TeamEntryKey& b) {
    return CompareTeamEntriesByName(a, b) < 0;
  });
  for (size_t n = 0; n < keys.size(); ++n) {
    // Numbers count from 1 without gaps, equal names included: three teams get 1, 2 and 3.
    keys[n].entry.CTE_ENTNUM = static_cast<int16_t>(n + 1);
    (void)store::CteAccess(keys[n].entry.CTE_ID, store::ACCESS_WRITE, &keys[n].entry);
  }
  TeamListChanged = 0;
  return 1;
}

}  // namespace skx::setup
