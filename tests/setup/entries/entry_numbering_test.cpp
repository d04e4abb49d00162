/*
 * Runs the numbering commands on scenario data and reads the numbers back from the stored records,
 * so both the order and the writing are checked. The entry commands take their category from the
 * loaded ids in the competition block, which SetUp points at category 1. A test first changes
 * nations or entries through the store, then runs a command, then compares one number field of the
 * entries 1 to 4. The team tests do the same with team entries, whose order follows the team
 * names.
 */
#include "setup/entries/entry_numbering.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_comparators.h"
#include "setup/entries/entry_number_order.h"
#include "setup/entries/entry_sort_keys.h"
#include "setup/entries/team_entry_order.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Category 1 of the small event: entries 1-4 of Austria, Finland, Germany and
// Switzerland.
class EntryNumbering : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    RegisterEntryOrderServices();
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
  }

  static void SetNationSort(int32_t id, const char* key) {
    auto nation = std::make_unique<store::NatRecord>();
    ASSERT_EQ(store::NatAccess(id, store::ACCESS_READ, nation.get()), 0);
    CopyText(nation->NAT_SORT, key);
    ASSERT_EQ(store::NatAccess(id, store::ACCESS_WRITE, nation.get()), 0);
  }
  template <typename Change>
  static void ChangeEntry(int32_t id, Change change) {
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    change(entry);
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_WRITE, &entry), 0);
  }
  // The values are in id order, not in sorted order: {3, 1, 2, 4} says that entry 1 has number 3
  // and entry 2 number 1.
  static std::vector<int> Stored(int16_t store::ParRecord::*field) {
    std::vector<int> values;
    for (int32_t id = 1; id <= 4; ++id) {
      store::ParRecord entry{};
      EXPECT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
      values.push_back(entry.*field);
    }
    return values;
  }
};

TEST_F(EntryNumbering, SortEntriesNumbersByNationSortKeyThenNameWithdrawnLast) {
  SetNationSort(1, "10");  // Austria
  SetNationSort(4, "02");  // Finland
  SetNationSort(7, "02");  // Germany
  ChangeEntry(4, [](store::ParRecord& entry) { entry.PAR_STAT = 'W'; });
  // Both start with values other than those expected after the call, so the checks below see that
  // sorting resets them.
  block::Live->LoadedSegmentId = 2;
  StartingOrderSelection = 5;
  EXPECT_EQ(SortEntries(), 0);
  // Finland's LAINE before Germany's SCHMIDT, then Austria, then the withdrawn.
  EXPECT_EQ(Stored(&store::ParRecord::PAR_ENTNUM), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(block::Live->LoadedSegmentId, -1);
  EXPECT_EQ(StartingOrderSelection, 0);
}

TEST_F(EntryNumbering, WorldRankAndDrawGroupPositions) {
  // By world rank entry 3 (2) goes before entry 1 (5). The unranked two follow by random rank,
  // entry 4 (1) before entry 2 (9), which gives the positions 2, 4, 1, 3. By draw group the order
  // is entry 2, 4, 1 and last entry 3 with group 0.
  const int32_t ranks[] = {5, 0, 2, 0};
  const int16_t groups[] = {3, 1, 0, 2};
  for (int32_t id = 1; id <= 4; ++id) {
    ChangeEntry(id, [&](store::ParRecord& entry) {
      entry.PAR_WRANK = ranks[id - 1];
      entry.PAR_WRANKR = id == 2 ? 9 : 1;
      entry.PAR_DGROUP = groups[id - 1];
    });
  }
  EXPECT_EQ(NumberEntriesByWorldRank(), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_IDXWR), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(NumberEntriesByDrawGroup(), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_IDXDL), (std::vector<int>{3, 1, 4, 2}));
}

TEST_F(EntryNumbering, NationOrderComparesTheNationsSortKeysWhateverTheFlag) {
  SetNationSort(1, "10");  // Austria, entry 1
  SetNationSort(4, "02");  // Finland, entry 2
  // Fills the block's entries, which the sort keys are taken from and rowOf searches.
  ASSERT_EQ(scoring::LoadSegment(1, 1, -1), 0);
  // The flag is off while the keys are taken and on again while they are compared; the nation
  // order must come out the same, Finland's 02 before Austria's 10.
  SortEntriesByNationFlag = 0;
  auto keys = std::make_unique<EntrySortKeys>();
  TakeEntrySortKeys(*keys);
  SortEntriesByNationFlag = 1;
  auto rowOf = [](int32_t id) {
    for (int16_t row = 0; row < block::Live->EntryCount; ++row)
      if (block::Entries[row].PAR_ID == id) return block::ShortSortItem{row, 0};
    return block::ShortSortItem{-1, 0};
  };
  EXPECT_LT(CompareEntriesByNationSort(*keys, rowOf(2), rowOf(1)), 0);
  EXPECT_GT(CompareEntriesByNationSort(*keys, rowOf(1), rowOf(2)), 0);
}

TEST_F(EntryNumbering, ACategoryThatCannotBeLoadedKeepsItsNumbers) {
  // The commands still return 0 for a category that cannot be loaded, so the stored numbers have
  // to show that nothing was done.
  block::Live->LoadedCategoryId = 99;
  EXPECT_EQ(SortEntries(), 0);
  EXPECT_EQ(NumberEntriesByWorldRank(), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_ENTNUM), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Stored(&store::ParRecord::PAR_IDXWR), (std::vector<int>{0, 0, 0, 0}));
}

// Team entries 1-3 of Canada, Italy and Japan.
class TeamEntryOrder : public testing::ScenarioTest {
 protected:
  TeamEntryOrder() : ScenarioTest("team-event") {}
  static std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (int32_t id = 1; id <= 3; ++id) {
      store::CteRecord entry{};
      EXPECT_EQ(store::CteAccess(id, store::ACCESS_READ, &entry), 0);
      numbers.push_back(entry.CTE_ENTNUM);
    }
    return numbers;
  }
};

TEST_F(TeamEntryOrder, NumberedByTeamNameWithUnreadableTeamsLast) {
  auto team = std::make_unique<store::PctRecord>();
  ASSERT_EQ(store::PctAccess(1, store::ACCESS_READ, team.get()), 0);
  // The new name moves Canada from first to last: Italy gets 1, Japan 2 and Canada 3.
  CopyText(team->PCT_CNAME, "Zeta Canada");
  ASSERT_EQ(store::PctAccess(1, store::ACCESS_WRITE, team.get()), 0);
  TeamListChanged = 1;
  EXPECT_EQ(SortTeamEntries(1), 1);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(TeamListChanged, 0);

  store::CteRecord italy{};
  ASSERT_EQ(store::CteAccess(2, store::ACCESS_READ, &italy), 0);
  // No person 999 exists, so Italy has no team name to sort by and goes behind even Zeta Canada:
  // Japan 1, Canada 2, Italy 3.
  italy.PCT_ID = 999;
  ASSERT_EQ(store::CteAccess(2, store::ACCESS_WRITE, &italy), 0);
  EXPECT_EQ(SortTeamEntries(1), 1);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 1}));

  // A refused call returns -1 and leaves the numbers of the previous sort.
  EXPECT_EQ(SortTeamEntries(0), -1);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 1}));
}

}  // namespace
}  // namespace skx::setup
