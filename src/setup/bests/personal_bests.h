// Personal and season bests: one BST row per person, couple or team (BST_ID =
// its PCT_ID) with the best score of each segment kind and of the total, the
// event and the date where it was reached. Group 0 holds the personal bests,
// group 1 the season bests; columns 0-2 are the segment kinds of
// SegmentTypeSlot and column 3 the category total.
#pragma once

#include <cstdint>

namespace skx::setup {

inline constexpr int TOP_TEN_ROWS = 10;
inline constexpr int BEST_TOTAL_COLUMN = 3;

// One row of the top-ten list.
struct BestEntry {
  int16_t rank;        // 1 to 10, 0 for an empty row
  int16_t orderIndex;  // equal to the rank
  int32_t personId;
  char name[61];   // PCT_CNAME
  char nation[4];  // PCT_NAT
  int32_t score;   // hundredths
  char event[61];
  char date[9];
};

// Raises the bests of the loaded segment's entries: a segment score of a
// performance that is 'O' (and a total of an entry that is 'A', after a free
// skating that is not the category's first segment) replaces a strictly lower
// best of the owner's category type, with the event name and year and the
// segment's date. An owner without row gets one. Both groups rise alike.
void RaiseBestsOfLoadedSegment();

// Lets the operator choose a segment, loads it and raises the bests of its
// entries. 0; -1 when the choice is cancelled or the segment cannot be loaded.
[[nodiscard]] int32_t UpdatePersonalBests();

// The four bests of the group (0 or 1) of every row become 0 with empty
// event and date. 0; -1 when BST has no tag "BST_ID".
[[nodiscard]] int32_t ClearBests(int group);

// Clears the places of every row of the category type and writes the places
// of the loaded entries by each group and column. Gender and level are not
// used. 1; -1 when BST has no tag "BST_ID".
[[nodiscard]] int32_t RankBests(char categoryType, char gender, char level);

// The ten highest bests of the group and column among the rows of the
// category type whose owner exists (single persons of the gender only; couples
// and teams whatever it is), a later row before an earlier one of the same
// score; ranks 1 to 10 without shared ranks. 1; -1 when BST has no tag
// "BST_ID" (the rows are then empty).
[[nodiscard]] int32_t TopTenBests(int group, int column, BestEntry rows[TOP_TEN_ROWS],
                                  char categoryType, char gender);

}  // namespace skx::setup
