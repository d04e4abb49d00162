/*
 * Derives qualification marks and points needed from the category result in the competition block.
 * Both functions walk CategoryOrder and read totals or places of the entries, so the category
 * ranking must be up to date before either is called. They write only into the loaded performances
 * and do not depend on each other.
 */
#include "scoring/calc/qualification.h"

#include <algorithm>
#include <cstring>

#include "core/block/competition_block.h"
#include "scoring/calc/points_math.h"

namespace skx::scoring {

namespace {

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

bool IsHost(int row, const char* host) {
  return std::strcmp(block::EntryPersons[row].PCT_NAT, host) == 0;
}

// The highest segment slot (1-6) the entry has been scored in; 0 when none.
int LastScoredSlot(const store::ParRecord& entry) {
  for (int slot = block::SEGMENT_SLOTS; slot >= 1; --slot) {
    if (entry.PAR_STATn[slot - 1] == 'O') return slot;
  }
  return 0;
}

}  // namespace

int MarkQualified() {
  const int count = LoadedEntryCount();
  // Old marks are cleared before the early return, so a segment without qualification leaves none
  // behind.
  for (int n = 0; n < count; ++n) block::Performances[n].PRF_QUALIF = ' ';
  const store::ScpRecord& segment = *block::CurrentSegment;
  if (segment.SCP_QCRITI == 'A' || segment.SCP_QNUM <= 0) return 0;

  char host[sizeof block::LoadedEvent->EVT_NATION];
  std::memcpy(host, block::LoadedEvent->EVT_NATION, sizeof host);
  // The copy is terminated by force because IsHost compares with strcmp.
  host[sizeof host - 1] = '\0';

  // Counts the entries that may still overtake others. With 24 qualifying places and 3 remaining,
  // the limit below is 24 - 3 + 1 = 22, so places up to 21 are sure.
  int remaining = 0;
  bool hostRemaining = false;
  for (int n = 0; n < count; ++n) {
    if (block::Performances[n].PRF_STAT == 'L' && block::Entries[n].PAR_STAT == 'A') {
      ++remaining;
      if (IsHost(n, host)) hostRemaining = true;
    }
  }

  bool hostQualified = false;
  for (int k = 0; k < count; ++k) {
    const int row = block::CategoryOrder[k].row;
    if (block::Performances[row].PRF_STAT != 'O') continue;
    // Even if every remaining entry overtook it, it would still qualify.
    if (block::Entries[row].PAR_TPLACE < segment.SCP_QNUM - remaining + 1) {
      block::Performances[row].PRF_QUALIF = 'X';
      if (IsHost(row, host)) hostQualified = true;
    }
  }

  // The host place waits until no host entry is still to come. It then goes to the first scored
  // host entry in category order, whatever its place.
  if (segment.SCP_QCRITI == 'C' && !hostQualified && !hostRemaining) {
    for (int k = 0; k < count; ++k) {
      const int row = block::CategoryOrder[k].row;
      if (block::Performances[row].PRF_STAT == 'O' && IsHost(row, host)) {
        block::Performances[row].PRF_QUALIF = 'X';
        break;
      }
    }
  }
  return 0;
}

int CalcPointsNeeded() {
  const int count = LoadedEntryCount();
  // Targets without a scored entry stay 0, and with fewer than three entries the row stays -1,
  // which guards the lookup of the target's segment place below.
  int32_t targets[3] = {0, 0, 0};
  int targetRows[3] = {-1, -1, -1};
  for (int t = 0; t < 3 && t < count; ++t) {
    const int row = block::CategoryOrder[t].row;
    targetRows[t] = row;
    if (block::Performances[row].PRF_STAT == 'O') targets[t] = block::Entries[row].PAR_TPOINT;
  }

  const bool teamCompetition = block::LoadedCategory->TEC_ID > 0;
  for (int t = 0; t < 3; ++t) {
    const int32_t target = targets[t];
    for (int n = 0; n < count; ++n) {
      const store::ParRecord& entry = block::Entries[n];
      int16_t& need = block::Performances[n].PRF_PNEEDn[t];
      int32_t diff = target - entry.PAR_TPOINT;
      if (teamCompetition) {
        // Without a target the stored need is left as it was.
        if (target <= 0) continue;
        // Here a tie is never enough: target 5000 against 4200 needs 801, and equal totals need 1.
        need = StoredPoints(diff < 0 ? 0 : diff + 1);
        continue;
      }
      if (diff < 0) {
        need = 0;
        continue;
      }
      // One point more when a tie on the total would be decided against the entry.
      const int slot = LastScoredSlot(entry);
      bool tieAgainst = false;
      if (slot == 0) {
        tieAgainst = target > 0;
      } else if (targetRows[t] >= 0) {
        tieAgainst =
            entry.PAR_IPLACn[slot - 1] < block::Entries[targetRows[t]].PAR_IPLACn[slot - 1];
      }
      if (tieAgainst) diff += 1;
      need = StoredPoints(diff);
    }
  }
  return 0;
}

}  // namespace skx::scoring
