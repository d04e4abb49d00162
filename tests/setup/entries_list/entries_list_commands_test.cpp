/*
 * Runs the commands of the entries list on category 1 of a scenario event and checks what they
 * leave in the stored entries and persons. Tests prepare records through Change, call a command,
 * and read a field of the four entries with Stored. The commands for draw groups, random ranks,
 * world ranks and the final take a flag: false does the work, true takes it back. Random draws
 * come from a replaceable global source, and questions to the user are answered by the driver.
 */
#include "setup/entries_list/entries_list_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/draw_random.h"
#include "core/util/text_copy.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/entries/entry_number_order.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Category 1 of the small event: entries 1-4 (persons 9-12) of Austria,
// Finland, Germany and Switzerland, in segments 1-3.
class EntriesListCommands : public testing::SmallEventTest {
 protected:
  // The seeded source makes the drawn ranks repeatable. The loaded ids name the category that the
  // commands work on.
  void SetUp() override {
    SmallEventTest::SetUp();
    RegisterEntryOrderServices();
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    (void)SetDrawSource(SeededDrawSource(7));
  }
  // The draw source is global, so the test's own one is taken out again before the scenario is
  // torn down.
  void TearDown() override {
    (void)SetDrawSource({});
    SmallEventTest::TearDown();
  }

  // Reads one record, lets the caller alter it and writes it back, with the table's access
  // function as a parameter. A failed ASSERT leaves this helper and not the test, so after a
  // failed read the change is not applied.
  template <typename Record, typename Fn>
  static void Change(int32_t id, int32_t (*access)(int32_t, char, Record*), Fn change) {
    auto record = std::make_unique<Record>();
    ASSERT_EQ(access(id, store::ACCESS_READ, record.get()), 0);
    change(*record);
    ASSERT_EQ(access(id, store::ACCESS_WRITE, record.get()), 0);
  }
  static void ChangeEntry(int32_t id, auto change) { Change(id, store::ParAccess, change); }
  static store::ParRecord Entry(int32_t id) {
    store::ParRecord entry{};
    EXPECT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    return entry;
  }
  // Entry id n is at index n - 1 of the result.
  template <typename Field>
  static std::vector<Field> Stored(Field store::ParRecord::*field) {
    std::vector<Field> values;
    for (int32_t id = 1; id <= 4; ++id) values.push_back(Entry(id).*field);
    return values;
  }

  // An expected box, with its answer, is announced here before the command that opens it.
  ui::testing::UiDriver driver_;
};

// The draw group of each position of the world-rank order.
TEST(DrawGroups, ByPositionRankAndGroupSizes) {
  // The position counts from 0. With groups of 6 and 6, positions 0 to 5 are the last group and 6
  // to 11 the second last; a remaining group of 4 then takes 12 to 15, so that 16 is the first
  // merely ranked one. Beyond the groups a world rank of 0 means unranked, even with a random
  // rank, and a withdrawn entry gets no group at any position.
  struct Case {
    int position;
    char status;
    int32_t rank, random;
    int16_t last, secondLast, remaining;
    int16_t group;
  };
  const Case cases[] = {
      // 20 entries, 15 ranked, groups of 6, 6 and 0.
      {0, 'A', 1, 0, 6, 6, 0, DRAW_GROUP_LAST},
      {5, 'A', 6, 0, 6, 6, 0, DRAW_GROUP_LAST},
      {6, 'A', 7, 0, 6, 6, 0, DRAW_GROUP_SECOND_LAST},
      {11, 'A', 12, 0, 6, 6, 0, DRAW_GROUP_SECOND_LAST},
      {12, 'A', 13, 0, 6, 6, 0, DRAW_GROUP_RANKED},
      {14, 'A', 15, 0, 6, 6, 0, DRAW_GROUP_RANKED},
      {15, 'A', 0, 0, 6, 6, 0, DRAW_GROUP_UNRANKED},
      {19, 'A', 0, 0, 6, 6, 0, DRAW_GROUP_UNRANKED},
      {3, 'W', 4, 0, 6, 6, 0, DRAW_GROUP_NONE},
      // Fewer ranked entries than the last group holds.
      {2, 'A', 0, 0, 6, 6, 0, DRAW_GROUP_UNRANKED},
      // A random rank counts for the three groups of the best, not beyond.
      {1, 'A', 0, 1002, 6, 6, 0, DRAW_GROUP_LAST},
      {13, 'A', 0, 1014, 6, 6, 0, DRAW_GROUP_UNRANKED},
      // The remaining group follows the second last.
      {12, 'A', 13, 0, 6, 6, 4, DRAW_GROUP_REMAINING},
      {16, 'A', 17, 0, 6, 6, 4, DRAW_GROUP_RANKED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        DrawGroupAt(c.position, c.status, c.rank, c.random, c.last, c.secondLast, c.remaining),
        c.group)
        << "position " << c.position << " rank " << c.rank << " random " << c.random;
  }
}

TEST_F(EntriesListCommands, DrawGroupsFollowTheWorldRankOrderAndReset) {
  // With one place in each of the three groups, the order entry 2 (rank 2), entry 1 (rank 5),
  // entry 3 (random rank) fills them one by one. Entry 4 has rank 1 but is withdrawn, so it takes
  // no place from the others.
  Change(1, store::CatAccess, [](store::CatRecord& category) {
    category.CAT_NDGRPT = 1;
    category.CAT_NDGRP2 = 1;
    category.CAT_NDGRPH = 1;
  });
  ChangeEntry(1, [](store::ParRecord& e) { e.PAR_WRANK = 5; });
  ChangeEntry(2, [](store::ParRecord& e) { e.PAR_WRANK = 2; });
  ChangeEntry(3, [](store::ParRecord& e) { e.PAR_WRANKR = 1001; });
  ChangeEntry(4, [](store::ParRecord& e) {
    e.PAR_WRANK = 1;
    e.PAR_STAT = 'W';
  });
  EXPECT_EQ(AssignDrawGroups(false), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_DGROUP),
            (std::vector<int16_t>{DRAW_GROUP_SECOND_LAST, DRAW_GROUP_LAST, DRAW_GROUP_REMAINING,
                                  DRAW_GROUP_NONE}));
  EXPECT_EQ(AssignDrawGroups(true), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_DGROUP), std::vector<int16_t>(4, DRAW_GROUP_NONE));
}

// The unranked entries get 1001 .. 1000 + m, each once; a ranked entry keeps
// its random rank. A second draw asks first, and No keeps the ranks.
TEST_F(EntriesListCommands, RandomRanksAreDistinctAndRedrawIsAsked) {
  ChangeEntry(2, [](store::ParRecord& e) {
    e.PAR_WRANK = 3;
    e.PAR_WRANKR = 7;
  });
  EXPECT_EQ(DrawRandomWorldRanks(false), 0);
  std::vector<int32_t> drawn = Stored(&store::ParRecord::PAR_WRANKR);
  EXPECT_EQ(drawn[1], 7);
  // Which entry got which rank is left open; sorted, the three must be exactly 1001 to 1003, with
  // no gap and no repeat.
  std::vector<int32_t> random = {drawn[0], drawn[2], drawn[3]};
  std::sort(random.begin(), random.end());
  EXPECT_EQ(random, (std::vector<int32_t>{1001, 1002, 1003}));

  driver_.ExpectBox("Re-draw random world ranks?", ui::kIdNo, "Participants");
  (void)SetDrawSource([](uint32_t bound) { return bound - 1; });
  EXPECT_EQ(DrawRandomWorldRanks(false), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WRANKR), drawn);
  driver_.ExpectBox("Re-draw random world ranks?", ui::kIdYes, "Participants");
  EXPECT_EQ(DrawRandomWorldRanks(false), 0);
  // Always the last rank left: the entries in loaded order take 1003, 1002, 1001.
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WRANKR), (std::vector<int32_t>{1003, 7, 1002, 1001}));
}

TEST_F(EntriesListCommands, ResetKeepsRandomRanksBelowAThousand) {
  ChangeEntry(1, [](store::ParRecord& e) { e.PAR_WRANKR = 999; });
  // The limit itself is cleared: 999 stays, while 1000 and 1004 become 0.
  ChangeEntry(2, [](store::ParRecord& e) { e.PAR_WRANKR = 1000; });
  ChangeEntry(3, [](store::ParRecord& e) { e.PAR_WRANKR = 1004; });
  EXPECT_EQ(DrawRandomWorldRanks(true), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WRANKR), (std::vector<int32_t>{999, 0, 0, 0}));
}

TEST_F(EntriesListCommands, WorldRanksComeFromTheBestsRecords) {
  store::BstRecord best{};
  best.BST_ID = 10;
  // Person 10 belongs to entry 2, so the rank and points must arrive there and the other entries
  // stay at 0.
  best.PCT_ID = 10;
  best.PCT_WSRANK = 12;
  best.PCT_WSPTS = 3456;
  // The blank row has to exist before the write, which passes -1 in place of a record id.
  ASSERT_EQ(store::BstTable->AppendBlank(), xbase::kOk);
  ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &best), 0);
  EXPECT_EQ(ImportWorldRanks(false), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WRANK), (std::vector<int32_t>{0, 12, 0, 0}));
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WSPTS), (std::vector<int32_t>{0, 3456, 0, 0}));
  EXPECT_EQ(ImportWorldRanks(true), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_WRANK), std::vector<int32_t>(4, 0));
}

TEST_F(EntriesListCommands, CalculatedNamesAreWrittenToThePersons) {
  // Person 9 belongs to entry 1. The complete name is emptied first, so that the text found
  // afterwards must come from the calculation.
  Change(9, store::PctAccess, [](store::PctRecord& p) {
    CopyText(p.PCT_GNAME, "Luka");
    CopyText(p.PCT_CNAME, "");
  });
  EXPECT_EQ(CalcEntryNames(), 0);
  store::PctRecord person{};
  ASSERT_EQ(store::PctAccess(9, store::ACCESS_READ, &person), 0);
  EXPECT_STREQ(person.PCT_PLNAME, "Luka GRUBER");
  EXPECT_STREQ(person.PCT_CNAME, "Luka GRUBER");
}

// No segment has places yet, so the qualifying round (segment 1) is the one
// looked at: entries 1 and 2 have skated there (performances 1 and 4), tied
// first, and qualify whatever entry 3 still does; entry 4 is withdrawn.
TEST_F(EntriesListCommands, FinalNotReachedAfterTheQualifyingSegment) {
  // Two places qualify for the next segment, and the two tied entries fill them.
  Change(1, store::ScpAccess, [](store::ScpRecord& segment) {
    segment.SCP_QCRITI = 'B';
    segment.SCP_QNUM = 2;
  });
  for (int32_t performance : {1, 4}) {
    auto record = std::make_unique<store::PrfRecord>();
    ASSERT_EQ(store::PrfAccess(performance, store::ACCESS_READ, record.get(), 1), 0);
    record->PRF_STAT = 'O';
    ASSERT_EQ(store::PrfAccess(performance, store::ACCESS_WRITE, record.get(), 1), 0);
  }
  ChangeEntry(4, [](store::ParRecord& e) { e.PAR_STAT = 'W'; });
  // Entry 3 becomes N. Entry 4 has not qualified either, but its W is kept.
  EXPECT_EQ(SetFinalNotReachedStatus(false), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_STAT), (std::vector<char>{'A', 'A', 'N', 'W'}));
  // The command leaves the qualifying segment loaded.
  EXPECT_EQ(block::Live->LoadedSegmentId, 1);
  // Taking it back turns N into A again and does not touch the withdrawn entry.
  EXPECT_EQ(SetFinalNotReachedStatus(true), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_STAT), (std::vector<char>{'A', 'A', 'A', 'W'}));
  // A segment without qualifiers marks nothing.
  Change(1, store::ScpAccess, [](store::ScpRecord& segment) { segment.SCP_QNUM = 0; });
  EXPECT_EQ(SetFinalNotReachedStatus(false), 0);
  EXPECT_EQ(Stored(&store::ParRecord::PAR_STAT), (std::vector<char>{'A', 'A', 'A', 'W'}));
}

TEST_F(EntriesListCommands, CommandsOfACategoryThatCannotBeLoadedChangeNothing) {
  block::Live->LoadedCategoryId = 99;
  // A reset that went through would clear 1002, as it is not below 1000, so the unchanged value
  // shows that the command stopped before the entries.
  ChangeEntry(1, [](store::ParRecord& e) { e.PAR_WRANKR = 1002; });
  EXPECT_EQ(DrawRandomWorldRanks(true), 0);
  EXPECT_EQ(AssignDrawGroups(false), 0);
  EXPECT_EQ(Entry(1).PAR_WRANKR, 1002);
}

}  // namespace
}  // namespace skx::setup
