/*
 * Decides which loaded entries a segment's starting-order list holds and writes their start
 * numbers. Entries and Performances share one row index, and the order arrays hold such rows.
 * ComposeStartingOrderList fills EntryOrder and returns the count that the draw, reverse and reset
 * functions then work through, so it has to run first. The checks and NumberedActiveEntries read
 * StartOrder instead, which must be sorted again after the last change of a number.
 */
#include "setup/starting_order/start_numbers.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/draw_random.h"
#include "setup/entries/entry_comparators.h"
#include "setup/entries/entry_number_order.h"
#include "setup/entries/entry_sort_keys.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

constexpr char kActive = 'A';

// Clamped so that loops over the rows stay inside the arrays whatever EntryCount holds.
int LoadedCount() { return std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES); }

store::PrfRecord& ListedPerformance(int position) {
  return block::Performances[block::EntryOrder[position].row];
}

bool SameGroup(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A segment without a group admits every entry; otherwise the group texts must be equal.
bool InSegmentGroup(const store::ParRecord& entry) {
  const char* group = block::CurrentSegment->SCP_GROUP;
  return group[0] == '\0' || SameGroup(entry.PAR_GROUP, group);
}

// With SCP_NWCAT of 1 or less the points are not looked at. Above that, a single entry of the
// segment's group with PAR_TPOINT of 1 or more makes the answer false.
bool NoResultsYet() {
  if (block::CurrentSegment->SCP_NWCAT <= 1) return true;
  for (int row = 0; row < LoadedCount(); ++row) {
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_TPOINT >= 1 && InSegmentGroup(entry)) return false;
  }
  return true;
}

bool FirstUngroupedSegment() {
  for (int i = 0; i < block::SEGMENT_SLOTS; ++i) {
    const store::ScpRecord& segment = block::LoadedSegments[i];
    // Empty slots and grouped segments are passed over. With groups "A", "B", "", "" only the
    // third segment gives true, because the first ungrouped slot settles the answer.
    if (segment.SCP_ID <= 0 || segment.SCP_GROUP[0] != '\0') continue;
    return segment.SCP_ID == block::CurrentSegment->SCP_ID;
  }
  return false;
}

// One entry with a draw group is enough, listed or not, and it switches the order of the whole
// list.
bool DrawGroupsInUse() {
  for (int row = 0; row < LoadedCount(); ++row)
    if (block::Entries[row].PAR_DGROUP != 0) return true;
  return false;
}

void ClearOtherGroups() {
  if (block::CurrentSegment->SCP_GROUP[0] == '\0') return;
  for (int row = 0; row < LoadedCount(); ++row) {
    if (InSegmentGroup(block::Entries[row])) continue;
    // Cleared here because SetStartNumber touches only PRF_STNUM and PRF_STAT.
    block::Performances[row].PRF_STGNUM = 0;
    SetStartNumber(row, 0);
  }
}

// Entries that are withdrawn, out of the final or not qualified draw no
// number in a first segment.
bool TakesPart(const store::ParRecord& entry) {
  const char status = entry.PAR_STAT;
  return status != 'W' && status != 'N' && status != 'Q';
}

using Comparator = int (*)(const EntrySortKeys&, const block::ShortSortItem&,
                           const block::ShortSortItem&);

// Collects the rows in loading order, then sorts them in place. std::sort does not keep the order
// of entries that compare equal.
int ListFirstSegment(bool byDrawGroup) {
  int count = 0;
  for (int row = 0; row < LoadedCount(); ++row) {
    const store::ParRecord& entry = block::Entries[row];
    if (TakesPart(entry) && InSegmentGroup(entry))
      block::EntryOrder[count++] = {static_cast<int16_t>(row), 0};
  }
  block::ShortSortItem* begin = block::EntryOrder;
  if (byDrawGroup) {
    auto keys = std::make_unique<EntrySortKeys>();
    // The draw-group comparison reads these keys, so they have to be taken before the sort starts.
    TakeEntrySortKeys(*keys);
    std::sort(begin, begin + count, [&](const auto& a, const auto& b) {
      return CompareEntriesByDrawGroup(*keys, a, b) < 0;
    });
  } else {
    std::sort(begin, begin + count,
              [](const auto& a, const auto& b) { return CompareEntriesByEntryNumber(a, b) < 0; });
  }
  return count;
}

// In a team event's category, a team member skates only the segments it is
// marked for; entries that are no team member are listed.
bool ListedInTeamSegment(const store::ParRecord& entry) {
  // A failed read counts the same as no row: the entry stays in the list.
  std::vector<store::TemRecord> members;
  if (ReadRowsByNumber(store::TemTable, "PCT_ID", &store::TemRecord::PCT_ID, entry.PCT_ID,
                       store::TemAccess, members, 1) != 0 ||
      members.empty())
    return true;
  // Only the first row found decides. In segments of types other than 'S' and 'F' a team member is
  // not listed.
  switch (block::CurrentSegment->SCP_TYPE) {
    case 'S':
      return members[0].TEM_QUALI != 0;
    case 'F':
      return members[0].TEM_FINAL != 0;
    default:
      return false;
  }
}

// Follows CategoryOrder and does not sort afterwards, because ReverseStartNumbers relies on the
// result order. Only status 'A' is taken, which is stricter than TakesPart in a first segment.
int ListLaterSegment() {
  const bool teamFilter =
      block::LoadedEvent->EVT_CMPTYP == 'O' && block::LoadedCategory->TEC_ID > 0;
  int count = 0;
  for (int k = 0; k < LoadedCount(); ++k) {
    const int16_t row = block::CategoryOrder[k].row;
    // Tested before the row is used as an index into Entries.
    if (row < 0 || row >= LoadedCount()) continue;
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_STAT != kActive || !InSegmentGroup(entry)) continue;
    if (teamFilter && !ListedInTeamSegment(entry)) continue;
    block::EntryOrder[count++] = {row, 0};
  }
  return count;
}

// The values 0 to count - 1, each once, in drawn order: every position takes
// one of the values not yet taken, each with the same chance - what drawing
// again until a value differs from the earlier ones gives, without the
// repeated draws.
std::vector<int> DrawDistinctValues(int count) {
  // For count 3, picking index 1 of {0,1,2} gives 1, index 1 of the remaining {0,2} gives 2, and 0
  // is left. The result 1, 2, 0 becomes start numbers 2, 3, 1.
  std::vector<int> left;
  for (int v = 0; v < count; ++v) left.push_back(v);
  std::vector<int> drawn;
  while (!left.empty()) {
    // The upper limit keeps the index inside the vector even if the draw returned its size.
    const size_t k =
        std::min<size_t>(DrawBelow(static_cast<uint32_t>(left.size())), left.size() - 1);
    drawn.push_back(left[k]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return drawn;
}

store::PrfRecord& StartOrderPerformance(int position) {
  return block::Performances[block::StartOrder[position].row];
}

const store::ParRecord& StartOrderEntry(int position) {
  return block::Entries[block::StartOrder[position].row];
}

}  // namespace

char StatusForStartNumber(const store::PrfRecord& performance) {
  // Tested first, so a performance without a number becomes 'M' even when it has points.
  if (performance.PRF_STNUM == 0) return 'M';
  if (performance.PRF_POINTS == 0) return 'L';
  return performance.PRF_STAT;
}

void SetStartNumber(int row, int number) {
  store::PrfRecord& performance = block::Performances[row];
  // The number has to be stored before the status, which is worked out from it.
  performance.PRF_STNUM = static_cast<int16_t>(number);
  performance.PRF_STAT = StatusForStartNumber(performance);
}

StartingOrderList ComposeStartingOrderList() {
  const bool firstSegment = NoResultsYet() || FirstUngroupedSegment();
  const bool drawGroups = firstSegment && DrawGroupsInUse();
  // Changes the loaded performances as soon as the list is composed, before the operator has given
  // any command.
  ClearOtherGroups();
  StartingOrderList list;
  if (firstSegment) {
    list.count = ListFirstSegment(drawGroups);
    list.focusNationSearch = true;
  } else {
    list.count = ListLaterSegment();
  }
  return list;
}

bool AnyListedStartNumber(int count) {
  for (int p = 0; p < count; ++p)
    if (ListedPerformance(p).PRF_STNUM > 0) return true;
  return false;
}

void DrawStartNumbers(int count) {
  const std::vector<int> drawn = DrawDistinctValues(count);
  // The drawn values start at 0, start numbers at 1.
  for (int p = 0; p < count; ++p) SetStartNumber(block::EntryOrder[p].row, drawn[p] + 1);
}

void ReverseStartNumbers(int count) {
  // With five entries, position 0 gets 5 and position 4 gets 1.
  for (int p = 0; p < count; ++p) SetStartNumber(block::EntryOrder[p].row, count - p);
}

void ResetStartNumbers(int count, int group) {
  for (int p = 0; p < count; ++p) {
    const int row = block::EntryOrder[p].row;
    // Draw group 0 is a real group, so resetting the whole list takes a negative value.
    if (group < 0 || block::Entries[row].PAR_DGROUP == group) SetStartNumber(row, 0);
  }
}

void NumberByWorldRank(int count) {
  auto keys = std::make_unique<EntrySortKeys>();
  TakeEntrySortKeys(*keys);
  const int loaded = LoadedCount();
  // Ranks all loaded rows in DrawOrder, so EntryOrder, which the dialog shows, keeps its order.
  for (int row = 0; row < loaded; ++row) block::DrawOrder[row] = {static_cast<int16_t>(row), 0};
  std::sort(block::DrawOrder, block::DrawOrder + loaded, [&](const auto& a, const auto& b) {
    return CompareEntriesByWorldRankZeroFirst(*keys, a, b) < 0;
  });
  for (int p = 0; p < std::min(count, loaded); ++p) SetStartNumber(block::DrawOrder[p].row, p + 1);
}

bool ActiveEntriesNumbered(int count) {
  for (int p = 0; p < std::min(count, LoadedCount()); ++p)
    if (StartOrderEntry(p).PAR_STAT == kActive && StartOrderPerformance(p).PRF_STNUM == 0)
      return false;
  return true;
}

std::vector<StartingOrderProblem> CheckStartingOrder(int count) {
  std::vector<StartingOrderProblem> problems;
  const int n = std::min(count, LoadedCount());
  for (int p = 0; p < n; ++p) {
    if (StartOrderEntry(p).PAR_STAT != kActive) continue;
    const int number = StartOrderPerformance(p).PRF_STNUM;
    if (number == 0) {
      problems.push_back({"Entry with Starting number 0!", "ERROR"});
      // Skips the duplicate search, so several entries without a number are not also reported as
      // duplicates of 0.
      continue;
    }
    // Looks at all positions, not just the later ones, so two active entries that both have 4 give
    // two messages.
    for (int q = 0; q < n; ++q)
      if (q != p && StartOrderPerformance(q).PRF_STNUM == number)
        problems.push_back({"Duplicate starting number!", "ERROR!"});
  }
  return problems;
}

bool FollowedBySecondDance() {
  const int index = block::Live->SegmentIndex;
  // The limit of SEGMENT_SLOTS - 2 keeps index + 1 on an existing slot.
  if (index < 0 || index > block::SEGMENT_SLOTS - 2) return false;
  const store::ScpRecord& self = block::LoadedSegments[index];
  const store::ScpRecord& next = block::LoadedSegments[index + 1];
  if (next.SCP_ID <= 0) return false;
  const char t = self.SCP_TYPE;
  const char u = next.SCP_TYPE;
  const bool sameGroup = SameGroup(self.SCP_GROUP, next.SCP_GROUP);
  // A 'C' after 'C' or 'D' counts whatever the groups are; a following 'D', or a 'Q' after a 'Q',
  // needs the same group. Two empty groups are equal.
  return ((t == 'C' || t == 'D') && u == 'C') || (u == 'D' && sameGroup) ||
         (t == 'Q' && u == 'Q' && sameGroup);
}

// Gives ids instead of rows, because the next segment is loaded before the list is used and
// NumberSecondDance finds the entries again by PAR_ID.
std::vector<int32_t> NumberedActiveEntries(int count) {
  std::vector<int32_t> ids;
  for (int p = 0; p < std::min(count, LoadedCount()); ++p)
    if (StartOrderEntry(p).PAR_STAT == kActive && StartOrderPerformance(p).PRF_STNUM != 0)
      ids.push_back(StartOrderEntry(p).PAR_ID);
  return ids;
}

void NumberSecondDance(const std::vector<int32_t>& entryIds) {
  const size_t half = entryIds.size() / 2;
  for (size_t k = 0; k < entryIds.size(); ++k) {
    // For five ids a to e, half is 2: c, d, e get 1, 2, 3 and a, b get 4, 5. An empty list never
    // reaches the division.
    const size_t position = (half + k) % entryIds.size();
    for (int row = 0; row < LoadedCount(); ++row)
      if (block::Entries[row].PAR_ID == entryIds[position])
        SetStartNumber(row, static_cast<int>(k) + 1);
  }
}

int FindListRowByNation(int count, int k, const std::string& nation, int drawGroup) {
  const bool anyGroup = block::CurrentSegment->SCP_TYPE != 'S';
  std::string previous;
  int changes = 0;
  for (int p = 0; p < count; ++p) {
    const store::ParRecord& entry = block::Entries[block::EntryOrder[p].row];
    // Passed-over rows leave the previous nation alone, so changes are counted between rows that
    // count.
    if (!anyGroup && entry.PAR_DGROUP != drawGroup) continue;
    if (k != 0) {
      // The previous nation starts empty, so the first counted row with a nation is already change
      // 1. For AUT, AUT, CAN, k = 2 returns position 2.
      if (previous != entry.PAR_NAT && ++changes == k) return p;
      previous = entry.PAR_NAT;
    } else if (nation == entry.PAR_NAT) {
      return p;
    }
  }
  return -1;
}

}  // namespace skx::setup
