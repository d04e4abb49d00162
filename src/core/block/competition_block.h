// The competition being worked on: one large block of fixed size, allocated
// once at start-up, into which a segment is loaded and from which it is
// saved. Everything in it is reached through the program-wide pointers below,
// which LayOutCompetitionBlock sets from the block's base.
//
// Used on the user-interface thread, except the file-transfer members of the
// live score record (see HandOverFileTransfer).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/block/live_score_record.h"
#include "core/store/records.h"
#include "core/util/competition_counts.h"

namespace skx::block {

// Fixed counts of the block's arrays.
inline constexpr int MAX_ENTRIES = 100;
inline constexpr int MAX_TEAM_ENTRIES = 16;
inline constexpr int MAX_TEAM_MEMBERS = 18;
inline constexpr int SEGMENT_SLOTS = 6;
inline constexpr int OFFICIAL_SEATS = 26;  // 22 seats, the representative, 3 technical delegates
inline constexpr int TOTAL_KINDS = 3;
inline constexpr int BEST_KINDS = 4;

// One element of the ordering arrays. An array in identity order has
// row = position and everything else 0.
struct SortItem {
  int16_t row;  // index into Entries and Performances, or into the team arrays
  int16_t place;
  int16_t key;  // a sort value kept by the team orders
  char mark;    // a status letter copied by the team orders
};

struct ShortSortItem {
  int16_t row;
  int16_t number;
};

struct CompetitionBlock {
  LiveScoreRecord Live;
  store::ParRecord Entries[MAX_ENTRIES];
  store::PatRecord NationTeams[MAX_TEAM_ENTRIES];
  store::CteRecord TeamEntries[MAX_TEAM_ENTRIES];
  store::PerRecord OldPerformances[MAX_ENTRIES];
  store::PrfRecord Performances[MAX_ENTRIES];  // same index as Entries
  SortItem CategoryOrder[MAX_ENTRIES];
  SortItem SegmentOrder[MAX_ENTRIES];
  SortItem GroupOrder[MAX_ENTRIES];
  SortItem JudgeTotalOrder[TOTAL_KINDS][JUDGE_SLOTS][MAX_ENTRIES];
  SortItem OacOrder[MAX_ENTRIES];
  SortItem BestScoreOrder[2][BEST_KINDS][MAX_ENTRIES];  // personal and season bests of four kinds
  SortItem TeamResultOrder[MAX_TEAM_ENTRIES];
  store::PcdRecord EntryContents[MAX_ENTRIES];
  store::PelRecord EntryPlannedElements[MAX_ENTRIES];
  store::BstRecord EntryBests[MAX_ENTRIES];
  ShortSortItem EntryOrder[MAX_ENTRIES];      // working order of the starting-order dialogs
  ShortSortItem DrawOrder[MAX_ENTRIES];       // by draw group and world standing
  ShortSortItem DrawGroupOrder[MAX_ENTRIES];  // used to number entries by draw group
  ShortSortItem TeamShortOrder[MAX_TEAM_ENTRIES];
  ShortSortItem StartOrder[MAX_ENTRIES];  // entries in starting order
  store::EvtRecord LoadedEvent;
  store::TecRecord LoadedTeamCompetition;
  store::CatRecord LoadedCategory;
  store::TccRecord LoadedTeamLink;
  store::PctRecord EntryClubs[MAX_ENTRIES];         // club (PAR_CLBID) of each entry
  store::PctRecord EntryPartnerClubs[MAX_ENTRIES];  // second club (PAR_PCLBID)
  store::ScpRecord LoadedSegments[SEGMENT_SLOTS];   // CAT_SCPID1-6
  store::TimRecord LoadedTimeRows[SEGMENT_SLOTS];
  store::PctRecord EntryPersons[MAX_ENTRIES];
  store::PctRecord EntryPartners1[MAX_ENTRIES];  // PCT_PCTID of the entry's person
  store::PctRecord EntryPartners2[MAX_ENTRIES];  // PCT_PPCTID of the entry's person
  store::TemRecord EntryTeamMembers[MAX_ENTRIES];
  store::PctRecord TeamEntryPersons[MAX_ENTRIES];  // first 16 used
  store::TemRecord TeamMembers[MAX_TEAM_ENTRIES][MAX_TEAM_MEMBERS];
  store::PctRecord TeamMemberPersons[MAX_TEAM_ENTRIES][MAX_TEAM_MEMBERS];
  store::PctRecord TeamMemberPartners1[MAX_TEAM_ENTRIES][MAX_TEAM_MEMBERS];
  store::PctRecord TeamMemberPartners2[MAX_TEAM_ENTRIES][MAX_TEAM_MEMBERS];
  // Seats 0-21 (SCP_JID01-22), 22 the representative, 23-25 the technical delegates.
  store::PctRecord Officials[OFFICIAL_SEATS];
  store::NatRecord Nations[MAX_ENTRIES];          // row i holds NAT_ID i
  store::CvmRecord CodeConversions[MAX_ENTRIES];  // row i holds CVM_ID i
  store::JevRecord JudgeTotalRows[MAX_ENTRIES];
  store::JesRecord ElementCorridorRows[MAX_ENTRIES];
  store::Je4Record ComponentDeviationRows[MAX_ENTRIES];
  int16_t JudgeSeatList[JUDGE_SEATS];  // panel position of each judge slot
};

// The block and one pointer per array, plus the moving "current" pointers.
extern CompetitionBlock* Block;
extern LiveScoreRecord* Live;
extern store::ParRecord* Entries;
extern store::ParRecord* CurrentEntry;
extern store::PatRecord* NationTeams;
extern store::CteRecord* TeamEntries;
extern store::PerRecord* OldPerformances;
extern store::PerRecord* CurrentOldPerformance;
extern store::PrfRecord* Performances;
extern store::PrfRecord* CurrentPerformance;
extern SortItem* CategoryOrder;
extern SortItem* SegmentOrder;
extern SortItem* GroupOrder;
extern SortItem (*JudgeTotalOrder)[JUDGE_SLOTS][MAX_ENTRIES];
extern SortItem* OacOrder;
extern SortItem (*BestScoreOrder)[BEST_KINDS][MAX_ENTRIES];
extern SortItem* TeamResultOrder;
extern store::PcdRecord* EntryContents;
extern store::PelRecord* EntryPlannedElements;
extern store::PelRecord* CurrentPlannedElements;  // set by the run window
extern store::BstRecord* EntryBests;
extern ShortSortItem* EntryOrder;
extern ShortSortItem* DrawOrder;
extern ShortSortItem* DrawGroupOrder;
extern ShortSortItem* TeamShortOrder;
extern ShortSortItem* StartOrder;
extern store::EvtRecord* LoadedEvent;
extern store::TecRecord* LoadedTeamCompetition;
extern store::CatRecord* LoadedCategory;
extern store::TccRecord* LoadedTeamLink;
extern store::PctRecord* EntryClubs;
extern store::PctRecord* EntryPartnerClubs;
extern store::ScpRecord* LoadedSegments;
extern store::ScpRecord* CurrentSegment;  // the segment that is run
extern store::TimRecord* LoadedTimeRows;
extern store::TimRecord* CurrentTimeRow;  // set by the segment loader
extern store::PctRecord* EntryPersons;
extern store::PctRecord* CurrentPerson;
extern store::PctRecord* EntryPartners1;
extern store::PctRecord* CurrentPartner1;
extern store::PctRecord* EntryPartners2;
extern store::PctRecord* CurrentPartner2;
extern store::TemRecord* EntryTeamMembers;
extern store::TemRecord* CurrentEntryTeamMember;
extern store::PctRecord* TeamEntryPersons;
extern store::PctRecord* CurrentTeamEntryPerson;
extern store::TemRecord (*TeamMembers)[MAX_TEAM_MEMBERS];
extern store::PctRecord (*TeamMemberPersons)[MAX_TEAM_MEMBERS];
extern store::PctRecord (*TeamMemberPartners1)[MAX_TEAM_MEMBERS];
extern store::PctRecord (*TeamMemberPartners2)[MAX_TEAM_MEMBERS];
extern store::PctRecord* Officials;
extern store::NatRecord* Nations;
extern store::CvmRecord* CodeConversions;
extern store::JevRecord* JudgeTotalRows;
extern store::JesRecord* ElementCorridorRows;
extern store::Je4Record* ComponentDeviationRows;
extern int16_t* JudgeSeatList;

// Obtains the block in zero-filled memory, lays it out, puts the ordering
// arrays into identity order and the judge seats to 0..13, and sets the five
// ids of Live to -1. 0, or -1 when the memory cannot be obtained. Called once
// at start-up; a second call keeps the block it has.
int AllocateCompetitionBlock();

// Sets every array pointer from the block's base and the current pointers of
// the segments, entries, performances, persons, partners and team members to
// their first rows. 0.
int LayOutCompetitionBlock();

// Keeps Live and clears everything else, then puts every ordering array into
// identity order and the judge seats to 0..13. 0.
int ResetCompetitionBlock();

// Writes a file transfer queued by the output server thread: the destination
// and the file first, then the command letter 'Y' and last
// NewScoreboardCommand = 1, so that the user-interface thread never sees the
// flag before the texts. Texts are cut to their members.
void HandOverFileTransfer(const char* destination, const char* file);

// Copies the transfer texts on the user-interface thread; the copy is never
// torn by a hand-over running at the same time. Buffers of the members' sizes.
void CopyFileTransfer(char* destination, size_t destinationSize, char* file, size_t fileSize);

}  // namespace skx::block
