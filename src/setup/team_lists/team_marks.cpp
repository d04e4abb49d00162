/*
 * Changes the qualification mark of team entries and acts on a blank one. ChangeQualificationMark
 * updates the table row first and then the copy in the loaded segment, so both agree.
 * SetFinalNotReachedWithoutMark goes through the whole table and leaves each change to
 * SetTeamEntryStatus.
 */
#include "setup/team_lists/team_marks.h"

#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/rows/rows_by_key.h"
#include "setup/teams/team_status.h"

namespace skx::setup {
namespace {

constexpr int16_t kQualifiedMark = 'X';
constexpr int16_t kNoMark = ' ';
constexpr int16_t kManual = 1;
constexpr int16_t kAutomatic = 0;
constexpr char kFinalNotReached = 'N';

// Copies only the mark and its mode, leaving the other fields of the loaded entries alone. The
// loop goes on after a match, so every slot with this id is updated.
void MirrorIntoLoadedSegment(const store::CteRecord& entry) {
  if (block::TeamEntries == nullptr) return;
  for (int i = 0; i < block::MAX_TEAM_ENTRIES; ++i) {
    store::CteRecord& loaded = block::TeamEntries[i];
    if (loaded.CTE_ID != entry.CTE_ID) continue;
    loaded.CTE_QUALIF = entry.CTE_QUALIF;
    loaded.CTE_MODE = entry.CTE_MODE;
  }
}

}  // namespace

bool ChangeQualificationMark(int32_t teamEntryId, QualificationMark mark) {
  store::CteRecord entry{};
  // The whole row is read first, so the write below keeps the fields not touched here.
  if (store::CteAccess(teamEntryId, store::ACCESS_READ, &entry) < 0) return false;
  switch (mark) {
    case QualificationMark::Set:
      entry.CTE_QUALIF = kQualifiedMark;
      entry.CTE_MODE = kManual;
      break;
    case QualificationMark::Reset:
      entry.CTE_QUALIF = kNoMark;
      entry.CTE_MODE = kManual;
      break;
    // Only the mode changes; the mark keeps its value.
    case QualificationMark::Automatic:
      entry.CTE_MODE = kAutomatic;
      break;
  }
  (void)store::CteAccess(teamEntryId, store::ACCESS_WRITE, &entry);
  MirrorIntoLoadedSegment(entry);
  return true;
}

void SetFinalNotReachedWithoutMark(bool cascade) {
  // The rows first: each status change writes rows and moves the table.
  std::vector<store::CteRecord> entries;
  (void)ReadAllRows(store::CteTable, "CTE_ID", store::CteAccess, entries);
  for (const store::CteRecord& entry : entries) {
    // Compares with the blank that Reset writes.
    if (entry.CTE_QUALIF == kNoMark) SetTeamEntryStatus(entry.CTE_ID, kFinalNotReached, cascade);
  }
}

}  // namespace skx::setup
