/*
 * Gives six entries numbers and statuses in the competition block, resorts them and reads the new
 * sequence of rows from the block's entry order.
 */
#include "setup/entries/entry_number_order.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace skx::setup {
namespace {

TEST(EntryNumberOrderTest, NumberedFirstThenUnnumberedThenNotQualified) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  struct Entry {
    char status;
    int16_t number;
  };
  // The withdrawn row 3 comes first with its number 2, as status W does not move an entry back
  // here, while row 0 has number 1 and still falls behind the unnumbered row 1 because of its
  // status Q.
  const Entry entries[] = {{'Q', 1}, {'A', 0}, {'A', 5}, {'W', 2}, {'A', 3}, {'Q', 0}};
  block::Live->EntryCount = 6;
  for (int n = 0; n < 6; ++n) {
    block::Entries[n].PAR_STAT = entries[n].status;
    block::Entries[n].PAR_ENTNUM = entries[n].number;
  }
  ASSERT_EQ(ResortEntriesByEntryNumber(), 0);
  std::vector<int> rows;
  for (int k = 0; k < 6; ++k) rows.push_back(block::EntryOrder[k].row);
  // 2, 3, 5, then the one without number, then the two not qualified.
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 4), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(block::Entries[rows[4]].PAR_STAT, 'Q');
  EXPECT_EQ(block::Entries[rows[5]].PAR_STAT, 'Q');
  EXPECT_EQ(block::EntryOrder[6].row, 6);  // beyond the loaded entries nothing moves
}

}  // namespace
}  // namespace skx::setup
