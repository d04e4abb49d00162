/*
 * Sorts small hand-made entry lists with the entry comparators and checks the resulting row
 * numbers. Load fills the shared competition block, then Sorted takes the sort keys from it and
 * sorts row items with the given comparator, so flags and further fields are set between the two.
 * A row is an index into the loaded list. The last test compares random entries in pairs and
 * triples instead, because std::sort has undefined behaviour when its comparator contradicts
 * itself.
 */
#include "setup/entries/entry_comparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "setup/entries/entry_number_order.h"

namespace skx::setup {
namespace {

using Item = block::ShortSortItem;

// The trailing numbers default to 0, so a test about names can stop its brace list after the given
// name.
struct Entry {
  char status;
  const char* nation;
  const char* club;
  const char* family;  // in capitals
  const char* given;
  int32_t worldRank = 0;
  int32_t randomRank = 0;
  int16_t drawGroup = 0;
};

// Loaded entries built in the block alone; without the nation table every
// nation's sort key is its code.
class EntryOrders : public ::testing::Test {
 protected:
  // The nation table handle and both sort flags are globals that outlive a test: the handle is
  // saved for TearDown to put back, and the flags start with nation order on and club order off.
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    savedNations_ = store::NatTable;
    store::NatTable = nullptr;
    SortEntriesByNationFlag = 1;
    SortEntriesByClubFlag = 0;
  }
  void TearDown() override {
    store::NatTable = savedNations_;
    SortEntriesByNationFlag = 1;
    SortEntriesByClubFlag = 0;
  }

  // The block is reset first, so values that Entry does not hold, such as entry numbers, must be
  // set after this call. Row n gets the id n + 1.
  static void Load(const std::vector<Entry>& entries, char categoryType = 'S') {
    block::ResetCompetitionBlock();
    block::LoadedCategory->CAT_TYPE = categoryType;
    block::Live->EntryCount = static_cast<int16_t>(entries.size());
    for (size_t n = 0; n < entries.size(); ++n) {
      store::ParRecord& par = block::Entries[n];
      store::PctRecord& pct = block::EntryPersons[n];
      const Entry& e = entries[n];
      par.PAR_ID = static_cast<int32_t>(n + 1);
      par.PAR_STAT = e.status;
      CopyText(par.PAR_NAT, e.nation);
      CopyText(par.PAR_CSNAM, e.club);
      par.PAR_WRANK = e.worldRank;
      par.PAR_WRANKR = e.randomRank;
      par.PAR_DGROUP = e.drawGroup;
      CopyText(pct.PCT_FNAMEC, e.family);
      CopyText(pct.PCT_GNAME, e.given);
      CopyText(pct.PCT_CNAME, (std::string(e.given) + " " + e.family).c_str());
    }
  }

  // The loaded rows in the comparator's order.
  template <typename Compare>
  static std::vector<int> Sorted(Compare compare) {
    auto keys = std::make_unique<EntrySortKeys>();
    TakeEntrySortKeys(*keys);
    std::vector<Item> items;
    for (int n = 0; n < block::Live->EntryCount; ++n) items.push_back({static_cast<int16_t>(n), 0});
    std::sort(items.begin(), items.end(),
              [&](const Item& a, const Item& b) { return compare(*keys, a, b) < 0; });
    std::vector<int> rows;
    for (const Item& item : items) rows.push_back(item.row);
    return rows;
  }

  xbase::Table* savedNations_ = nullptr;
};

// Row 1 has the lowest nation key, 01, yet comes last as withdrawn. Key 02 goes before 10, and
// inside 02 BAKER before the two MILLERs.
TEST_F(EntryOrders, EntryListByNationKeyThenNameWithdrawnLast) {
  Load({{'A', "10", "", "ADAMS", "Zoe"},
        {'W', "01", "", "AAA", "A"},
        {'A', "02", "", "MILLER", "anna"},
        {'A', "02", "", "MILLER", "Anna"},
        {'A', "02", "", "BAKER", "Eve"}});
  // Given names compare as stored: "Anna" before "anna".
  EXPECT_EQ(Sorted(CompareEntriesForEntryList), (std::vector<int>{4, 3, 2, 0, 1}));

  // The club order wins over the nation; one club is ordered by name.
  Load({{'A', "01", "ZZ", "BAKER", "Eve"},
        {'A', "02", "AA", "MILLER", "Anna"},
        {'A', "03", "AA", "ADAMS", "Zoe"}});
  // The nation flag is still 1 from SetUp. By nation the rows would come 0, 1, 2; by club AA comes
  // first, with ADAMS before MILLER, then ZZ.
  SortEntriesByClubFlag = 1;
  EXPECT_EQ(Sorted(CompareEntriesForEntryList), (std::vector<int>{2, 1, 0}));
  SortEntriesByClubFlag = 0;
  SortEntriesByNationFlag = 0;
  EXPECT_EQ(Sorted(CompareEntriesForEntryList), (std::vector<int>{2, 0, 1}));
}

// Nation 00 puts row 2 in front. The other two share a nation and have no family name, so TEAM A
// before TEAM B decides.
TEST_F(EntryOrders, SynchronizedTeamsFallBackOnTheCompleteNameInCapitals) {
  Load({{'A', "01", "", "", "team b"}, {'A', "01", "", "", "Team A"}, {'A', "00", "", "", "Z"}},
       'T');
  EXPECT_EQ(Sorted(CompareEntriesForEntryList), (std::vector<int>{2, 1, 0}));
}

// Row 3 has the best rank, 1, but is withdrawn and stays last in both orders; the unranked row 1
// moves from behind rank 5 to before rank 2.
TEST_F(EntryOrders, WorldRanksWithUnrankedLastOrFirst) {
  Load({{'A', "X", "", "C", "c", 5},
        {'A', "X", "", "B", "b", 0},
        {'A', "X", "", "A", "a", 2},
        {'W', "X", "", "A", "a", 1}});
  EXPECT_EQ(Sorted(CompareEntriesByWorldRankZeroLast), (std::vector<int>{2, 0, 1, 3}));
  EXPECT_EQ(Sorted(CompareEntriesByWorldRankZeroFirst), (std::vector<int>{1, 2, 0, 3}));

  // Without world ranks the random ranks decide, then the entry list.
  Load({{'A', "X", "", "A", "a", 0, 7},
        {'A', "X", "", "B", "b", 0, 3},
        {'A', "X", "", "C", "c", 0, 3}});
  EXPECT_EQ(Sorted(CompareEntriesByWorldRankZeroLast), (std::vector<int>{1, 2, 0}));
}

// Row 6 (group 7, rank 4) goes before row 2 (group 1, rank 9). Row 0 stays behind the groups 1, 2,
// 5 and 3 in spite of its world rank 1, and the withdrawn row 7 is last although it is in group 1.
TEST_F(EntryOrders, DrawGroupBlocksOneTwoFiveThreeThenUnranked) {
  Load({{'A', "X", "", "G0", "", 1, 0, 0},
        {'A', "X", "", "G3", "", 1, 0, 3},
        {'A', "X", "", "G1", "", 9, 0, 1},
        {'A', "X", "", "G5", "", 1, 0, 5},
        {'A', "X", "", "G2", "", 1, 0, 2},
        {'A', "X", "", "G4", "", 0, 0, 4},
        {'A', "X", "", "G7", "", 4, 0, 7},
        {'W', "X", "", "G1W", "", 1, 0, 1}});
  // Group 7 ranks with group 1 by world rank; 0 and 4 by the entry list.
  EXPECT_EQ(Sorted(CompareEntriesByDrawGroup), (std::vector<int>{6, 2, 4, 3, 1, 0, 5, 7}));
}

TEST_F(EntryOrders, EntryNumbersNotQualifiedLastThenUnnumbered) {
  Load(
      {{'Q', "", "", "", ""}, {'A', "", "", "", ""}, {'A', "", "", "", ""}, {'A', "", "", "", ""}});
  // Number 1 belongs to the entry with status Q, which must still end up behind the entry with
  // number 0.
  block::Entries[0].PAR_ENTNUM = 1;
  block::Entries[1].PAR_ENTNUM = 0;
  block::Entries[2].PAR_ENTNUM = 3;
  block::Entries[3].PAR_ENTNUM = 2;
  EXPECT_EQ(Sorted([](const EntrySortKeys&, const Item& a, const Item& b) {
              return CompareEntriesByEntryNumber(a, b);
            }),
            (std::vector<int>{3, 2, 1, 0}));
}

// Every order, on random entries full of ties, must be a strict total order:
// irreflexive, antisymmetric and transitive, with only an item equal to
// itself.
TEST_F(EntryOrders, EveryOrderIsTotalOnRandomEntries) {
  // The fixed seed gives the same entries on each run, so a reported pair of rows can be looked at
  // again.
  std::mt19937 random(20261215);
  auto pick = [&](std::vector<const char*> texts) { return texts[random() % texts.size()]; };
  std::vector<Entry> entries;
  constexpr int kEntries = 40;
  for (int n = 0; n < kEntries; ++n) {
    entries.push_back({pick({"A", "W", "Q", "A"})[0], pick({"GER", "FRA", "", "GER"}),
                       pick({"", "C1", "C2"}), pick({"", "SMITH", "JONES"}), pick({"", "a", "A"}),
                       static_cast<int32_t>(random() % 4), static_cast<int32_t>(random() % 3),
                       static_cast<int16_t>(random() % 8)});
  }
  using Compare = std::function<int(const EntrySortKeys&, const Item&, const Item&)>;
  const std::vector<std::pair<const char*, Compare>> orders = {
      {"club", CompareEntriesByClub},
      {"nation", CompareEntriesByNationSort},
      {"name", CompareEntriesByName},
      {"team", CompareEntriesByTeamName},
      {"entry list", CompareEntriesForEntryList},
      {"rank zero last", CompareEntriesByWorldRankZeroLast},
      {"rank zero first", CompareEntriesByWorldRankZeroFirst},
      {"draw group", CompareEntriesByDrawGroup},
      {"entry number", [](const EntrySortKeys&, const Item& a,
                          const Item& b) { return CompareEntriesByEntryNumber(a, b); }},
  };
  // Bit 0 is the nation flag and bit 1 the club flag, so the four passes cover their combinations;
  // the pass with both set also uses the team category type.
  for (int flags = 0; flags < 4; ++flags) {
    Load(entries, flags == 3 ? 'T' : 'S');
    for (int n = 0; n < kEntries; ++n)
      block::Entries[n].PAR_ENTNUM = static_cast<int16_t>(random() % 3);
    // Two entries share an id: the loaded row still tells them apart.
    block::Entries[1].PAR_ID = block::Entries[0].PAR_ID;
    SortEntriesByNationFlag = static_cast<int16_t>(flags & 1);
    SortEntriesByClubFlag = static_cast<int16_t>((flags >> 1) & 1);
    // Taken after the numbers, the shared id and the flags are in place, so that the keys belong
    // to the state being compared.
    auto keys = std::make_unique<EntrySortKeys>();
    TakeEntrySortKeys(*keys);
    for (const auto& [name, compare] : orders) {
      auto sign = [&](int a, int b) {
        const int order =
            compare(*keys, {static_cast<int16_t>(a), 0}, {static_cast<int16_t>(b), 0});
        // Comparators may return any magnitude. Reduced to -1, 0 or 1, the results for (a, b) and
        // (b, a) can be checked as exact opposites.
        return (order > 0) - (order < 0);
      };
      for (int a = 0; a < kEntries; ++a) {
        ASSERT_EQ(sign(a, a), 0) << name;
        for (int b = 0; b < kEntries; ++b) {
          if (a == b) continue;
          const int ab = sign(a, b);
          ASSERT_NE(ab, 0) << name << " " << a << " " << b;
          ASSERT_EQ(ab, -sign(b, a)) << name << " " << a << " " << b;
          // Transitivity is checked from the smaller side; the swapped pair has its own turn in
          // the two outer loops.
          if (ab > 0) continue;
          for (int c = 0; c < kEntries; ++c) {
            if (sign(b, c) < 0) {
              ASSERT_LT(sign(a, c), 0) << name << " " << a << " " << b << " " << c;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace skx::setup
