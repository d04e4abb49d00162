// What the entry orders compare, gathered from the loaded entries before a
// sort: the nation's sort key (one look-up in the nation table per entry),
// the club, the name keys and the numbers. Sorting then never touches a table,
// and every order is a strict weak ordering that sorts can rely on.
#pragma once

#include <cstdint>
#include <string>

#include "core/block/competition_block.h"

namespace skx::setup {

// The entry-list order: [General] "SortEntriesByNation" (1: by the nations'
// sort keys) and "SortEntriesByClub" (1: by club short name, over the
// nation). SortEntries reads them; until it has run they are 1 and 0.
extern int16_t SortEntriesByNationFlag;
extern int16_t SortEntriesByClubFlag;

// Reads both settings from the INI file into the flags.
void ReadEntrySortSettings();

struct EntrySortKey {
  int32_t entryId;  // PAR_ID: the last rule of every order
  char status;      // PAR_STAT
  int16_t entryNumber;
  int32_t worldRank;
  int32_t randomWorldRank;
  int16_t drawGroup;
  std::string nation;  // NAT_SORT of the entry's nation, or PAR_NAT when none is found
  std::string club;    // PAR_CSNAM
  std::string family;  // PCT_FNAMEC, or PCT_FNAME when it is empty, in upper case
  std::string given;   // PCT_GNAME as stored
  std::string team;    // PCT_CNAME in upper case
};

struct EntrySortKeys {
  EntrySortKey entries[block::MAX_ENTRIES];  // by loaded row
  bool byNation;                             // the flags when the keys were taken
  bool byClub;
  bool synchronized;  // the loaded category's CAT_TYPE is 'T'
};

// The keys of the first EntryCount loaded entries, with their persons, the
// loaded category and the current flags. Entries of a nation that NAT does
// not hold, or every entry when NAT has no tag "NAT_QEV", use PAR_NAT.
void TakeEntrySortKeys(EntrySortKeys& keys);

}  // namespace skx::setup
