/*
 * Commands that edit the entries of one category in the shared block and then save them. Each
 * first reloads the category without a segment, so the edits start from stored data. The order of
 * the commands matters: the random draw looks at the world ranks, and the draw groups are cut from
 * an order that uses both kinds of rank, so ranks have to be in place before groups are assigned.
 * The final-not-reached command loads a second time, now with a segment, because it compares the
 * performances of that segment.
 */
#include "setup/entries_list/entries_list_commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/draw_random.h"
#include "platform/ui/message_box.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_comparators.h"
#include "setup/entries/entry_sort_keys.h"
#include "setup/names/person_names.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr char kWithdrawn = 'W';
constexpr char kActive = 'A';
constexpr char kFinalNotReached = 'N';
constexpr int16_t kNotQualified = ' ';

int LoadedEntryCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

// Loads the live record's category alone; false when it cannot be loaded.
bool LoadCategory() {
  block::Live->LoadedSegmentId = -1;
  return scoring::LoadSegment(block::Live->LoadedEventId, block::Live->LoadedCategoryId, -1) >= 0;
}

// A failed save has been reported by the save itself.
void Save() { (void)scoring::SaveSegment(); }

bool AskRedraw() {
  return ui::ShowMessageBox(ShellMainWindow(), "Re-draw random world ranks?", "Participants",
                            ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes;
}

// The highest segment slot (from 0) in which some entry has a place; 0 when
// none has any.
int LastPlacedSegment() {
  // Searches from the highest slot down and stops before slot 0, which is the answer whether or
  // not it has places.
  for (int slot = block::SEGMENT_SLOTS - 1; slot > 0; --slot) {
    for (int n = 0; n < LoadedEntryCount(); ++n)
      if (block::Entries[n].PAR_PLACEn[slot] != 0) return slot;
  }
  return 0;
}

}  // namespace

int32_t ImportWorldRanks(bool reset) {
  if (!LoadCategory()) return 0;
  for (int n = 0; n < LoadedEntryCount(); ++n) {
    store::ParRecord& entry = block::Entries[n];
    entry.PAR_WRANK = reset ? 0 : block::EntryBests[n].PCT_WSRANK;
    entry.PAR_WSPTS = reset ? 0 : block::EntryBests[n].PCT_WSPTS;
  }
  Save();
  return 0;
}

int32_t DrawRandomWorldRanks(bool reset) {
  if (!LoadCategory()) return 0;
  const int count = LoadedEntryCount();
  if (reset) {
    // Values below RANDOM_RANK_BASE are left as they are.
    for (int n = 0; n < count; ++n)
      if (block::Entries[n].PAR_WRANKR >= RANDOM_RANK_BASE) block::Entries[n].PAR_WRANKR = 0;
    Save();
    return 0;
  }
  int unranked = 0;
  bool drawnBefore = false;
  for (int n = 0; n < count; ++n) {
    if (block::Entries[n].PAR_WRANK == 0) ++unranked;
    // For whole numbers this is the same limit as the reset's test: 1000 and above count as drawn.
    if (block::Entries[n].PAR_WRANKR > RANDOM_RANK_BASE - 1) drawnBefore = true;
  }
  // Answering No returns before any record is changed or saved.
  if (drawnBefore && !AskRedraw()) return 0;
  // Each unranked entry takes one of the ranks not yet given, every one of
  // them equally likely: the m entries get the m ranks 1001 .. 1000 + m in a
  // random order, whatever order they are visited in.
  std::vector<int32_t> left;
  // With three unranked entries the list is 1001, 1002, 1003. If the first pick is index 1, that
  // entry gets 1002 and the next one draws from 1001 and 1003.
  for (int k = 1; k <= unranked; ++k) left.push_back(RANDOM_RANK_BASE + k);
  for (int n = 0; n < count && !left.empty(); ++n) {
    store::ParRecord& entry = block::Entries[n];
    // Ranked entries use up no random rank and keep their PAR_WRANKR.
    if (entry.PAR_WRANK != 0) continue;
    const size_t pick = DrawBelow(static_cast<uint32_t>(left.size()));
    entry.PAR_WRANKR = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  Save();
  return 0;
}

int16_t DrawGroupAt(int position, char status, int32_t worldRank, int32_t randomRank,
                    int16_t lastSize, int16_t secondLastSize, int16_t remainingSize) {
  if (status == kWithdrawn) return DRAW_GROUP_NONE;
  const bool ranked = worldRank > 0 || randomRank > 0;
  // The sizes are added up to exclusive upper bounds. Sizes 6, 6 and 12 give 6, 12 and 24:
  // positions 0 to 5 are the last group, 6 to 11 the second last, 12 to 23 the remaining one.
  const int last = lastSize;
  const int secondLast = last + secondLastSize;
  const int remaining = secondLast + remainingSize;
  if (ranked && position < last) return DRAW_GROUP_LAST;
  if (ranked && position >= last && position < secondLast) return DRAW_GROUP_SECOND_LAST;
  if (ranked && position >= secondLast && position < remaining) return DRAW_GROUP_REMAINING;
  // Past the bounds only a real world rank gives DRAW_GROUP_RANKED; an entry with just a random
  // rank becomes unranked there. An entry with neither rank gets DRAW_GROUP_UNRANKED at any
  // position.
  return worldRank > 0 && position >= remaining ? DRAW_GROUP_RANKED : DRAW_GROUP_UNRANKED;
}

int32_t AssignDrawGroups(bool reset) {
  if (!LoadCategory()) return 0;
  const int count = LoadedEntryCount();
  if (reset) {
    for (int n = 0; n < count; ++n) block::Entries[n].PAR_DGROUP = DRAW_GROUP_NONE;
    Save();
    return 0;
  }
  auto keys = std::make_unique<EntrySortKeys>();
  TakeEntrySortKeys(*keys);
  // The order is kept in a local array, so the block's own index arrays stay untouched.
  std::vector<block::ShortSortItem> order(static_cast<size_t>(count));
  for (int n = 0; n < count; ++n) order[static_cast<size_t>(n)] = {static_cast<int16_t>(n), 0};
  std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    return CompareEntriesByWorldRankZeroLast(*keys, a, b) < 0;
  });
  const store::CatRecord& category = *block::LoadedCategory;
  for (int k = 0; k < count; ++k) {
    store::ParRecord& entry = block::Entries[order[static_cast<size_t>(k)].row];
    // The position passed is k, the place in the sorted order, not the entry's row. Withdrawn
    // entries sort last and so take no place in a group from the others.
    entry.PAR_DGROUP = DrawGroupAt(k, entry.PAR_STAT, entry.PAR_WRANK, entry.PAR_WRANKR,
                                   category.CAT_NDGRPT, category.CAT_NDGRP2, category.CAT_NDGRPH);
  }
  Save();
  return 0;
}

int32_t SetFinalNotReachedStatus(bool reset) {
  if (!LoadCategory()) return 0;
  // The slot is found from the places of the category load, before the second load brings in the
  // segment's performances.
  const int slot = LastPlacedSegment();
  block::Live->LoadedSegmentId = block::LoadedCategory->CAT_SCPIDn[slot];
  if (scoring::LoadSegment(block::Live->LoadedEventId, block::Live->LoadedCategoryId,
                           block::Live->LoadedSegmentId) < 0)
    return 0;
  const store::ScpRecord& segment = *block::CurrentSegment;
  // Returns without saving when the segment's criterion is 'A' or its qualifying number is below
  // 1; the segment stays loaded.
  if (segment.SCP_QCRITI == 'A' || segment.SCP_QNUM < 1) return 0;
  // An entry and its performance share the same row n.
  for (int n = 0; n < LoadedEntryCount(); ++n) {
    store::ParRecord& entry = block::Entries[n];
    if (reset) {
      if (entry.PAR_STAT == kFinalNotReached) entry.PAR_STAT = kActive;
    } else if (entry.PAR_STAT == kActive && block::Performances[n].PRF_QUALIF == kNotQualified) {
      entry.PAR_STAT = kFinalNotReached;
    }
  }
  Save();
  return 0;
}

int32_t CalcEntryNames() {
  if (!LoadCategory()) return 0;
  for (int n = 0; n < LoadedEntryCount(); ++n) {
    store::PctRecord& person = block::EntryPersons[n];
    // Entries without a person id are skipped, so no person row is written for them.
    if (person.PCT_ID <= 0) continue;
    (void)CalcPersonNames(&person);
    (void)store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person);
  }
  Save();
  return 0;
}

}  // namespace skx::setup
