/*
 * Checks the participant list's work on a category's entries: counting them, importing them from
 * another category, deleting one with its dependent rows, and turning them into browser texts. The
 * tests change entries through the store, call one function and then look at the tables or at the
 * filled rows. RowsWith reads a table row by row in record order, so it also shows rows that
 * should have gone or that were added.
 */
#include "setup/entries_list/participant_browser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/entries_list/participant_rows.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Category 1 of the small event: entries 1-4 of Austria, Finland, Germany
// and Switzerland; category 2: entries 5-8. Each entry has a performance in
// each of its category's three segments.
class ParticipantList : public testing::SmallEventTest {
 protected:
  static void ChangeEntry(int32_t id, auto change) {
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    change(entry);
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_WRITE, &entry), 0);
  }
  static store::CatRecord Category(int32_t id) {
    store::CatRecord category{};
    EXPECT_EQ(store::CatAccess(id, store::ACCESS_READ, &category), 0);
    return category;
  }
  // The ids of the rows whose field holds the value, in record order; no
  // deleted row may be left (the deletes pack their tables).
  static std::vector<int32_t> RowsWith(xbase::Table* rows, const char* field, int32_t value,
                                       const char* idField) {
    std::vector<int32_t> ids;
    (void)rows->SelectTag(-1);
    // Walks the whole table rather than looking up a key, so rows of other entries and categories
    // are passed over by the comparison below.
    for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
      EXPECT_FALSE(rows->Deleted());
      if (rows->FieldByName(field)->Int() == value)
        ids.push_back(rows->FieldByName(idField)->Int());
    }
    return ids;
  }
};

// Nations are counted among the active entries; withdrawn ones count only
// among all entries.
TEST_F(ParticipantList, CountsOfTheCategory) {
  // Entries 1 and 2 are now both AUT, entry 3 is GER and entry 4 a withdrawn FRA. That makes 4
  // entries, 3 active ones and 2 nations, since FRA has no active entry.
  ChangeEntry(2, [](store::ParRecord& e) { CopyText(e.PAR_NAT, "AUT"); });
  ChangeEntry(4, [](store::ParRecord& e) {
    CopyText(e.PAR_NAT, "FRA");
    e.PAR_STAT = 'W';
  });
  EXPECT_EQ(CountCategoryEntries(1), 0);
  const store::CatRecord category = Category(1);
  EXPECT_EQ(category.CAT_NENT, 4);
  EXPECT_EQ(category.CAT_NPAR, 3);
  EXPECT_EQ(category.CAT_NMEM, 2);
}

TEST_F(ParticipantList, ImportCopiesEntriesWithNewIdsAndNoResults) {
  // Entry 5 gets a status, points and a place, which the copy must not take over, and a world rank
  // and draw group, which it must.
  ChangeEntry(5, [](store::ParRecord& e) {
    e.PAR_STAT = 'W';
    e.PAR_TPOINT = 12345;
    e.PAR_PLACEn[1] = 3;
    e.PAR_WRANK = 8;
    e.PAR_DGROUP = 2;
  });
  // Copies from category 2 to category 1 and returns the number of copies. Ids up to 8 are in use,
  // so the copies get 9 to 12, and entry 5 becomes 9.
  EXPECT_EQ(ImportCategoryEntries(2, 1), 4);
  EXPECT_EQ(RowsWith(store::ParTable, "CAT_ID", 1, "PAR_ID"),
            (std::vector<int32_t>{1, 2, 3, 4, 9, 10, 11, 12}));
  store::ParRecord copy{};
  ASSERT_EQ(store::ParAccess(9, store::ACCESS_READ, &copy), 0);
  EXPECT_EQ(copy.CAT_ID, 1);
  EXPECT_EQ(copy.PCT_ID, 13);
  EXPECT_EQ(copy.PAR_STAT, 'A');
  EXPECT_EQ(copy.PAR_TPOINT, 0);
  EXPECT_EQ(copy.PAR_PLACEn[1], 0);
  EXPECT_STREQ(copy.PAR_NAT, "SWE");
  EXPECT_EQ(copy.PAR_WRANK, 8);
  EXPECT_EQ(copy.PAR_DGROUP, 2);
  // The source entries stay as they were.
  EXPECT_EQ(RowsWith(store::ParTable, "CAT_ID", 2, "PAR_ID"), (std::vector<int32_t>{5, 6, 7, 8}));
}

TEST_F(ParticipantList, DeletedEntryTakesItsPerformancesAlong) {
  // Without performances to begin with, the empty result after the delete would prove nothing.
  ASSERT_FALSE(RowsWith(store::PrfTable, "PAR_ID", 1, "PRF_ID").empty());
  // The count of entry 2 is taken before the delete, to show that a neighbour's performances
  // survive it.
  const size_t others = RowsWith(store::PrfTable, "PAR_ID", 2, "PRF_ID").size();
  DeleteEntryWithRows(1);
  EXPECT_TRUE(RowsWith(store::PrfTable, "PAR_ID", 1, "PRF_ID").empty());
  EXPECT_EQ(RowsWith(store::PrfTable, "PAR_ID", 2, "PRF_ID").size(), others);
  EXPECT_TRUE(RowsWith(store::PerTable, "PAR_ID", 1, "PER_ID").empty());
}

TEST_F(ParticipantList, RowsShowTheEntriesOfTheCategory) {
  ChangeEntry(3, [](store::ParRecord& e) {
    e.PAR_WRANK = 14;
    e.PAR_WRANKR = 1002;
    e.PAR_WSPTS = 2500;
    e.PAR_DGROUP = 4;
    // With no person behind the entry, its row keeps number and nation, shows the not-assigned
    // text as name and leaves the rest blank, although ranks and a draw group are stored.
    e.PCT_ID = 999;  // no such person
  });
  ChangeEntry(1, [](store::ParRecord& e) {
    e.PAR_DGROUP = 4;
    CopyText(e.PAR_CSNAM, "SCAUT/SCFIN");
  });
  BrowseRows rows;
  // The rows are given their full number before filling; those beyond the four entries then have
  // the id -1.
  rows.rows.resize(PARTICIPANT_ROWS);
  // With no current row set, filling makes the first entry the current one.
  BrowseCurrentId = BROWSE_NO_ROW;
  FillParticipantRows(rows, 1, 'S');
  EXPECT_EQ(BrowseCurrentId, 1);
  EXPECT_EQ(rows.rows[0].id, 1);
  EXPECT_EQ(rows.rows[0].texts,
            (std::vector<std::string>{" 1", "AUT", "SCAUT/SCFIN", "L. GRUBER", "Active", "0", "0",
                                      "0", "Skaters Not Ranked"}));
  EXPECT_EQ(rows.rows[2].id, 3);
  EXPECT_EQ(rows.rows[2].texts, (std::vector<std::string>{" 3", "GER", "", kCompetitorNotAssigned,
                                                          "", "", "", "", ""}));
  EXPECT_EQ(rows.rows[4].id, -1);
  // Couples' categories name couples.
  rows.Clear();
  FillParticipantRows(rows, 1, 'P');
  EXPECT_EQ(rows.rows[0].texts[8], "Couples Not Ranked");
}

// Cutting keeps the leading characters: number 123 becomes 12 in its two columns and rank 123456
// becomes 1234 in its four. The name has exactly thirty characters and stays whole.
TEST(ParticipantRows, TextsAreCutToTheirColumns) {
  store::ParRecord entry{};
  entry.PAR_ENTNUM = 123;
  entry.PAR_WRANK = 123456;
  entry.PAR_STAT = 'A';
  store::PctRecord person{};
  CopyText(person.PCT_PSNAME, "A name of thirty characters ..");
  const std::vector<std::string> texts = ParticipantRowTexts(entry, &person, 'S');
  EXPECT_EQ(texts[0], "12");
  EXPECT_EQ(texts[3], "A name of thirty characters ..");
  EXPECT_EQ(texts[5], "1234");
}

}  // namespace
}  // namespace skx::setup
