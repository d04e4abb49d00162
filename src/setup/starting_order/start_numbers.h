// Start numbers of the loaded segment's entries as the starting-order dialog
// sets them: which entries its list offers and in what order, the random
// draw, the reversed result order, the resets, the checks after storing and
// the order of a second pattern dance. The list is the first `count` items
// of EntryOrder in the competition block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"

namespace skx::setup {

// 'M' when the performance has no start number, 'L' when it has one and no
// points yet; any other performance keeps its status.
char StatusForStartNumber(const store::PrfRecord& performance);

// PRF_STNUM of the loaded entry's performance, with its status updated.
void SetStartNumber(int row, int number);

struct StartingOrderList {
  int count = 0;                   // entries listed
  bool focusNationSearch = false;  // a first segment: the operator starts by nation
};

// Composes the list for the loaded segment: in a segment split into groups
// the entries of other groups lose their numbers; a first segment (or one
// before any results) lists the entries that take part by draw group when
// draw groups are given, else by entry number; a later segment lists the
// active entries in category-result order, and in a team event's category
// only the team members marked for the segment.
StartingOrderList ComposeStartingOrderList();

// Whether any listed entry has a start number.
bool AnyListedStartNumber(int count);
// Each listed entry a different start number from 1 to count, drawn at
// random (util's draw source).
void DrawStartNumbers(int count);
// The entry at list position p gets count - p: the leader of the result so
// far starts last.
void ReverseStartNumbers(int count);
// Start number 0 for the listed entries, or only those of the draw group
// when group is 0 or above.
void ResetStartNumbers(int count, int group);
// The loaded entries in world-rank order (unranked first) get 1, 2, ... up
// to count.
void NumberByWorldRank(int count);

// Among the first count positions of the starting order, whether every
// active entry has a start number.
bool ActiveEntriesNumbered(int count);

struct StartingOrderProblem {
  std::string text;
  std::string caption;
};
// After the starting order is stored: a box for each active entry without a
// start number, and one from each side for every pair of active entries
// with the same number. Needs the starting order sorted.
std::vector<StartingOrderProblem> CheckStartingOrder(int count);

// Whether the segment after the loaded one takes its starting order from
// this one: a second pattern dance, or a second qualifying group.
bool FollowedBySecondDance();
// PAR_IDs of the active numbered entries among the first count positions of
// the starting order, in that order.
std::vector<int32_t> NumberedActiveEntries(int count);
// In the loaded (second) segment: the entries of the list, from its middle
// (length / 2) on, get 1, 2, ..., the first half the numbers after them;
// entries not in the list keep their numbers.
void NumberSecondDance(const std::vector<int32_t>& entryIds);

// The row of the list (list positions in order, only those that count: of
// the draw group, or any row outside short programs) where the k-th change
// of nation happens, or with k 0 the first row of that nation; -1 when none.
int FindListRowByNation(int count, int k, const std::string& nation, int drawGroup);

}  // namespace skx::setup
