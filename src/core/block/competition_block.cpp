/*
 * Owns the single allocation that holds the loaded competition and points the program-wide
 * pointers into it. Allocation has to come first, because layout, reset and the transfer functions
 * use Block or Live without a null check. A reset clears the block where it stands, so the
 * pointers stay valid and only the contents change. File-transfer texts cross from one thread to
 * another through Live: a mutex keeps the texts whole, and an atomic flag announces them.
 */
#include "core/block/competition_block.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace skx::block {

// All these pointers are null until AllocateCompetitionBlock has run. They point into the one
// block and own nothing, so none of them may be freed or used as a separate allocation.
CompetitionBlock* Block = nullptr;
LiveScoreRecord* Live = nullptr;
store::ParRecord* Entries = nullptr;
store::ParRecord* CurrentEntry = nullptr;
store::PatRecord* NationTeams = nullptr;
store::CteRecord* TeamEntries = nullptr;
store::PerRecord* OldPerformances = nullptr;
store::PerRecord* CurrentOldPerformance = nullptr;
store::PrfRecord* Performances = nullptr;
store::PrfRecord* CurrentPerformance = nullptr;
SortItem* CategoryOrder = nullptr;
SortItem* SegmentOrder = nullptr;
SortItem* GroupOrder = nullptr;
// Points to the first kind, so the index order is [kind][judge slot][position], as in the block's
// own array.
SortItem (*JudgeTotalOrder)[JUDGE_SLOTS][MAX_ENTRIES] = nullptr;
SortItem* OacOrder = nullptr;
SortItem (*BestScoreOrder)[BEST_KINDS][MAX_ENTRIES] = nullptr;
SortItem* TeamResultOrder = nullptr;
store::PcdRecord* EntryContents = nullptr;
store::PelRecord* EntryPlannedElements = nullptr;
// Layout leaves this one null, unlike most of the current pointers, so it needs a value before its
// first use.
store::PelRecord* CurrentPlannedElements = nullptr;
store::BstRecord* EntryBests = nullptr;
ShortSortItem* EntryOrder = nullptr;
ShortSortItem* DrawOrder = nullptr;
ShortSortItem* DrawGroupOrder = nullptr;
ShortSortItem* TeamShortOrder = nullptr;
ShortSortItem* StartOrder = nullptr;
store::EvtRecord* LoadedEvent = nullptr;
store::TecRecord* LoadedTeamCompetition = nullptr;
store::CatRecord* LoadedCategory = nullptr;
store::TccRecord* LoadedTeamLink = nullptr;
store::PctRecord* EntryClubs = nullptr;
store::PctRecord* EntryPartnerClubs = nullptr;
store::ScpRecord* LoadedSegments = nullptr;
store::ScpRecord* CurrentSegment = nullptr;
store::TimRecord* LoadedTimeRows = nullptr;
// Also left null by layout.
store::TimRecord* CurrentTimeRow = nullptr;
store::PctRecord* EntryPersons = nullptr;
store::PctRecord* CurrentPerson = nullptr;
store::PctRecord* EntryPartners1 = nullptr;
store::PctRecord* CurrentPartner1 = nullptr;
store::PctRecord* EntryPartners2 = nullptr;
store::PctRecord* CurrentPartner2 = nullptr;
store::TemRecord* EntryTeamMembers = nullptr;
store::TemRecord* CurrentEntryTeamMember = nullptr;
store::PctRecord* TeamEntryPersons = nullptr;
store::PctRecord* CurrentTeamEntryPerson = nullptr;
// Indexed [team entry][member]; the three person arrays below use the same two indexes, so one
// pair finds a member and the matching persons.
store::TemRecord (*TeamMembers)[MAX_TEAM_MEMBERS] = nullptr;
store::PctRecord (*TeamMemberPersons)[MAX_TEAM_MEMBERS] = nullptr;
store::PctRecord (*TeamMemberPartners1)[MAX_TEAM_MEMBERS] = nullptr;
store::PctRecord (*TeamMemberPartners2)[MAX_TEAM_MEMBERS] = nullptr;
store::PctRecord* Officials = nullptr;
store::NatRecord* Nations = nullptr;
store::CvmRecord* CodeConversions = nullptr;
store::JevRecord* JudgeTotalRows = nullptr;
store::JesRecord* ElementCorridorRows = nullptr;
store::Je4Record* ComponentDeviationRows = nullptr;
int16_t* JudgeSeatList = nullptr;

namespace {

// Guards the file-transfer texts of Live between the output server thread and
// the user-interface thread.
std::mutex transferLock;

// N is deduced from the array type, so this takes the block's own arrays and not the global
// pointers, which have lost their length. Position 5 gets row 5, with place, key and mark cleared.
template <size_t N>
void SetIdentity(SortItem (&items)[N]) {
  for (size_t i = 0; i < N; ++i) items[i] = SortItem{static_cast<int16_t>(i), 0, 0, 0};
}

template <size_t N>
void SetIdentity(ShortSortItem (&items)[N]) {
  for (size_t i = 0; i < N; ++i) items[i] = ShortSortItem{static_cast<int16_t>(i), 0};
}

// The orders that allocation puts into identity order; a reset does these
// and the four working orders of the dialogs and feeds.
void SetResultOrders(CompetitionBlock& block) {
  SetIdentity(block.StartOrder);
  SetIdentity(block.CategoryOrder);
  SetIdentity(block.SegmentOrder);
  SetIdentity(block.GroupOrder);
  SetIdentity(block.OacOrder);
  // The references keep the array type down to the innermost level; a plain auto would decay to a
  // pointer and SetIdentity could not deduce its length.
  for (auto& kind : block.JudgeTotalOrder) {
    for (auto& judge : kind) SetIdentity(judge);
  }
  for (auto& bests : block.BestScoreOrder) {
    for (auto& kind : bests) SetIdentity(kind);
  }
  SetIdentity(block.TeamResultOrder);
  for (int i = 0; i < JUDGE_SEATS; ++i) block.JudgeSeatList[i] = static_cast<int16_t>(i);
}

}  // namespace

int AllocateCompetitionBlock() {
  if (Block == nullptr) {
    // No constructor runs on this memory, so every member of the block must be plain data for
    // which all-zero bytes are a valid start.
    void* memory = std::calloc(1, sizeof(CompetitionBlock));
    if (memory == nullptr) return -1;
    Block = static_cast<CompetitionBlock*>(memory);
  }
  // Layout must come before the lines below, which write through Live. This part also runs on a
  // second call, which therefore resets the result orders and the five ids although the block is
  // kept.
  LayOutCompetitionBlock();
  SetResultOrders(*Block);
  // The zero fill would read as id 0, while -1 stands for nothing loaded.
  Live->LoadedEventId = -1;
  Live->LoadedCategoryId = -1;
  Live->LoadedSegmentId = -1;
  Live->LoadedTeamCompetitionId = -1;
  Live->SelectedTeamEntryId = -1;
  return 0;
}

int LayOutCompetitionBlock() {
  CompetitionBlock& b = *Block;
  Live = &b.Live;
  Entries = b.Entries;
  NationTeams = b.NationTeams;
  TeamEntries = b.TeamEntries;
  OldPerformances = b.OldPerformances;
  Performances = b.Performances;
  CategoryOrder = b.CategoryOrder;
  SegmentOrder = b.SegmentOrder;
  GroupOrder = b.GroupOrder;
  JudgeTotalOrder = b.JudgeTotalOrder;
  OacOrder = b.OacOrder;
  BestScoreOrder = b.BestScoreOrder;
  TeamResultOrder = b.TeamResultOrder;
  EntryContents = b.EntryContents;
  EntryPlannedElements = b.EntryPlannedElements;
  EntryBests = b.EntryBests;
  EntryOrder = b.EntryOrder;
  DrawOrder = b.DrawOrder;
  DrawGroupOrder = b.DrawGroupOrder;
  TeamShortOrder = b.TeamShortOrder;
  StartOrder = b.StartOrder;
  LoadedEvent = &b.LoadedEvent;
  LoadedTeamCompetition = &b.LoadedTeamCompetition;
  LoadedCategory = &b.LoadedCategory;
  LoadedTeamLink = &b.LoadedTeamLink;
  EntryClubs = b.EntryClubs;
  EntryPartnerClubs = b.EntryPartnerClubs;
  LoadedSegments = b.LoadedSegments;
  LoadedTimeRows = b.LoadedTimeRows;
  EntryPersons = b.EntryPersons;
  EntryPartners1 = b.EntryPartners1;
  EntryPartners2 = b.EntryPartners2;
  EntryTeamMembers = b.EntryTeamMembers;
  TeamEntryPersons = b.TeamEntryPersons;
  TeamMembers = b.TeamMembers;
  TeamMemberPersons = b.TeamMemberPersons;
  TeamMemberPartners1 = b.TeamMemberPartners1;
  TeamMemberPartners2 = b.TeamMemberPartners2;
  Officials = b.Officials;
  Nations = b.Nations;
  CodeConversions = b.CodeConversions;
  JudgeTotalRows = b.JudgeTotalRows;
  ElementCorridorRows = b.ElementCorridorRows;
  ComponentDeviationRows = b.ComponentDeviationRows;
  JudgeSeatList = b.JudgeSeatList;

  // Calling layout again moves these pointers back to the first rows, whatever row they had
  // reached; the array pointers get the same addresses as before.
  CurrentSegment = b.LoadedSegments;
  CurrentEntry = b.Entries;
  CurrentOldPerformance = b.OldPerformances;
  CurrentPerformance = b.Performances;
  CurrentPerson = b.EntryPersons;
  CurrentPartner1 = b.EntryPartners1;
  CurrentPartner2 = b.EntryPartners2;
  CurrentEntryTeamMember = b.EntryTeamMembers;
  CurrentTeamEntryPerson = b.TeamEntryPersons;
  return 0;
}

int ResetCompetitionBlock() {
  // The live record is copied aside and back, so ids, counts, clock and
  // marks survive a reload of the tables.
  LiveScoreRecord kept = Block->Live;
  // Clearing in place keeps every pointer into the block usable. The current pointers are not
  // moved back, so they stay on their row, which is now empty.
  std::memset(static_cast<void*>(Block), 0, sizeof(CompetitionBlock));
  // The loaded ids are back from here on, although the event, category and segment rows they refer
  // to are still zero until the tables are loaded again.
  Block->Live = kept;
  SetResultOrders(*Block);
  SetIdentity(Block->EntryOrder);
  SetIdentity(Block->DrawOrder);
  SetIdentity(Block->DrawGroupOrder);
  SetIdentity(Block->TeamShortOrder);
  return 0;
}

void HandOverFileTransfer(const char* destination, const char* file) {
  {
    std::lock_guard<std::mutex> guard(transferLock);
    // Both members hold 129 bytes, so a longer text keeps its first 128 characters and the
    // terminator. The "%s" format copies percent signs in a path unchanged.
    std::snprintf(Live->TransferDestination, sizeof(Live->TransferDestination), "%s", destination);
    std::snprintf(Live->TransferFile, sizeof(Live->TransferFile), "%s", file);
    Live->LastScoreboardCommand = 'Y';
  }
  // The release store makes the texts and the 'Y' visible to a thread that reads 1 with an acquire
  // load. It comes after the lock is released, so that thread need not wait for this one. There is
  // one slot only: a second transfer overwrites one that has not been picked up.
  std::atomic_ref<char>(Live->NewScoreboardCommand).store(1, std::memory_order_release);
}

void CopyFileTransfer(char* destination, size_t destinationSize, char* file, size_t fileSize) {
  // One lock covers both copies, so destination and file come from the same hand-over. The command
  // flag is left as it is.
  std::lock_guard<std::mutex> guard(transferLock);
  std::snprintf(destination, destinationSize, "%s", Live->TransferDestination);
  std::snprintf(file, fileSize, "%s", Live->TransferFile);
}

}  // namespace skx::block
