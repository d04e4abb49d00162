// The order of the team entries of a team competition by the complete names
// of their teams, and their renumbering.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::setup {

// Set by the list of teams when its team entries changed; renumbering them
// clears it.
extern int16_t TeamListChanged;

// A team entry with its team's name, read before sorting.
struct TeamEntryKey {
  store::CteRecord entry;
  bool readable;     // the team's person row was read
  std::string name;  // its PCT_CNAME as stored
};

// Reads the team's person row of the entry.
TeamEntryKey TakeTeamEntryKey(const store::CteRecord& entry);

// Teams whose person cannot be read after the others; then the complete
// names byte-wise; then CTE_ID.
int CompareTeamEntriesByName(const TeamEntryKey& a, const TeamEntryKey& b);

// Gives the (at most 16) team entries of the team competition CTE_ENTNUM 1,
// 2, ... in the order of their teams' names and writes them. 1; -1 for an id
// of 0 or less (nothing changes).
[[nodiscard]] int32_t SortTeamEntries(int32_t teamCompetitionId);

}  // namespace skx::setup
