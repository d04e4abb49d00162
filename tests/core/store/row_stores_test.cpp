// Stores by natural key, the judges' report rows, element comparison and
// records received from the peer.
#include "core/store/natural_key_stores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/element_compare.h"
#include "core/store/judges_report_rows.h"
#include "core/store/last_ids.h"
#include "core/store/received_records.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "data_folder_fixture.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {
namespace {

class RowStoreTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // The base class has to set up the data folder before the database is opened. A fatal failure
    // here makes the framework skip the test body.
    ASSERT_EQ(OpenDatabase(), 0);
  }

  std::unique_ptr<NatRecord> Nation(const char* code, const char* name) {
    // make_unique zeroes the record, so it starts with id 0 and the ids seen later come from the
    // store functions.
    auto nation = std::make_unique<NatRecord>();
    std::strcpy(nation->NAT_QEV, code);
    std::strcpy(nation->NAT_NAME, name);
    return nation;
  }

  std::unique_ptr<ElmRecord> Element(char group, const char* name, char calc) {
    auto element = std::make_unique<ElmRecord>();
    element->ELM_GROUP = group;
    std::strcpy(element->ELM_SNAME, name);
    element->ELM_CALCGR = calc;
    // Index 5 is the value of grade 0. The tests change this one to make two otherwise equal
    // elements differ.
    element->ELM_VAL[5] = 530;
    return element;
  }
};

TEST_F(RowStoreTest, NationsAreFoundByTheirWholeCode) {
  auto china = Nation("CHN", "China");
  // The store function looks for the code, appends a row if there is none, and writes the row's id
  // back into the record passed in.
  ASSERT_EQ(StoreNatByCode(ACCESS_WRITE, china.get()), 0);
  EXPECT_EQ(china->NAT_ID, 1);

  // "CH" is a code of its own, not the beginning of "CHN".
  auto swiss = Nation("CH", "Switzerland");
  // The order matters: CHN is already there, so a search that accepted a beginning would find it
  // and overwrite China.
  ASSERT_EQ(StoreNatByCode(ACCESS_WRITE, swiss.get()), 0);
  EXPECT_EQ(swiss->NAT_ID, 2);
  auto read = std::make_unique<NatRecord>();
  ASSERT_EQ(NatAccess(1, ACCESS_READ, read.get()), 0);
  EXPECT_STREQ(read->NAT_NAME, "China");

  // An existing code is updated in place and keeps its id.
  auto renamed = Nation("CH", "Schweiz");
  ASSERT_EQ(StoreNatByCode(ACCESS_WRITE, renamed.get()), 0);
  EXPECT_EQ(renamed->NAT_ID, 2);
  // The last id is still 2, which shows that no third row was added.
  EXPECT_EQ(LastNatId(), 2);
  ASSERT_EQ(NatAccess(2, ACCESS_READ, read.get()), 0);
  EXPECT_STREQ(read->NAT_NAME, "Schweiz");
}

TEST_F(RowStoreTest, DifficultyGroupsAreFoundByTheirWholeName) {
  auto longer = std::make_unique<DgrRecord>();
  std::strcpy(longer->DGR_NAME, "ROTATE");
  // The longer name goes in first, so that a search for ROT by its beginning would hit ROTATE.
  ASSERT_EQ(StoreDgrByName(ACCESS_WRITE, longer.get()), 0);
  auto shorter = std::make_unique<DgrRecord>();
  std::strcpy(shorter->DGR_NAME, "ROT");
  ASSERT_EQ(StoreDgrByName(ACCESS_WRITE, shorter.get()), 0);
  EXPECT_EQ(longer->DGR_ID, 1);
  EXPECT_EQ(shorter->DGR_ID, 2);
}

TEST_F(RowStoreTest, StoringAnElementTwiceSendsOnlyTheChange) {
  auto element = Element('S', "3LZ", 'A');
  ASSERT_EQ(StoreElmByCode(ACCESS_WRITE, element.get()), 0);
  EXPECT_EQ(element->ELM_ID, 1);
  // Empties the queue, so that the count further down covers the second store only.
  TakeQueuedSyncTexts();
  EXPECT_EQ(ElmRecordChanged(element.get()), 0);

  auto again = Element('S', "3LZ", 'A');
  again->ELM_VAL[5] = 590;
  // The new record still has id 0. The comparison goes by id, and finding no row counts as a
  // change.
  EXPECT_EQ(ElmRecordChanged(again.get()), 1) << "the id 0 row does not exist";
  // Group, name and calculation group match the stored row, so the record takes over id 1 and no
  // row is added.
  ASSERT_EQ(StoreElmByCode(ACCESS_WRITE, again.get()), 0);
  EXPECT_EQ(again->ELM_ID, 1);
  EXPECT_EQ(LastElmId(), 1);
  std::vector<std::string> sent = TakeQueuedSyncTexts();
  ASSERT_EQ(sent.size(), 1u);
  // The name is the same in both records and must not be sent, while the new value 590 must be.
  EXPECT_EQ(sent[0].find("3LZ"), std::string::npos);
  EXPECT_NE(sent[0].find("|590|"), std::string::npos);
  EXPECT_EQ(ElmRecordChanged(again.get()), 0);
  again->ELM_NAMETV[0] = 'x';  // not compared
  EXPECT_EQ(ElmRecordChanged(again.get()), 0);
  // A compared field, changed in memory only; the stored row still has the old type.
  again->ELM_TYPE = 'J';
  EXPECT_EQ(ElmRecordChanged(again.get()), 1);

  // Another calculation group is another element.
  auto other = Element('S', "3LZ", 'B');
  ASSERT_EQ(StoreElmByCode(ACCESS_WRITE, other.get()), 0);
  EXPECT_EQ(other->ELM_ID, 2);
}

TEST_F(RowStoreTest, DetailRowsOfDifferentElementsStayApart) {
  auto first = Element('T', "PB", 'A');
  auto second = Element('T', "PBL", 'A');
  ASSERT_EQ(StoreElmByCode(ACCESS_WRITE, first.get()), 0);
  ASSERT_EQ(StoreElmByCode(ACCESS_WRITE, second.get()), 0);
  EllRecord detail{};
  std::strcpy(detail.ELL_DETAIL, "PB+ROT");
  // The detail row is tied to its parent through the element record, whose id ends up in
  // ELL_ELM_ID.
  ASSERT_EQ(StoreEllRow(first.get(), &detail), 0);
  EXPECT_EQ(detail.ELL_ELM_ID, 1);
  EXPECT_EQ(detail.ELL_ID, 1);
  EllRecord same{};
  std::strcpy(same.ELL_DETAIL, "PB+ROT");
  // The same text under another element is a row of its own, so the search must use the parent as
  // well as the text. PB is also the beginning of PBL.
  ASSERT_EQ(StoreEllRow(second.get(), &same), 0);
  EXPECT_EQ(same.ELL_ELM_ID, 2);
  EXPECT_EQ(same.ELL_ID, 2);
  // Storing the pair again finds the existing row, so the last id stays 2.
  ASSERT_EQ(StoreEllRow(first.get(), &detail), 0);
  EXPECT_EQ(LastEllId(), 2);

  auto missing = Element('T', "NONE", 'A');
  // An element that was never stored gives -1, and no detail row is appended.
  EXPECT_EQ(StoreEllRow(missing.get(), &detail), -1);
  EXPECT_EQ(LastEllId(), 2);
}

TEST_F(RowStoreTest, TimetableRowsByEntry) {
  TtmRecord row{};
  // The pattern makes any write visible: a read that finds nothing must leave the caller's record
  // as it was.
  std::memset(&row, 0x55, sizeof(row));
  TtmRecord before = row;
  EXPECT_EQ(StoreTtmByEntry(ACCESS_READ, &row, 7, 3), -1);
  EXPECT_EQ(std::memcmp(&row, &before, sizeof(row)), 0);

  TtmRecord entry{};
  entry.SCP_ID = 3;
  entry.PAR_ID = 7;
  entry.TTM_SORT = 4;
  // The person's entry number comes before the SCP_ID: 7 is PAR_ID and 3 is SCP_ID.
  ASSERT_EQ(StoreTtmByEntry(ACCESS_WRITE, &entry, 7, 3), 0);
  EXPECT_EQ(entry.TTM_ID, 1);
  TtmRecord read{};
  ASSERT_EQ(StoreTtmByEntry(ACCESS_READ, &read, 7, 3), 0);
  EXPECT_EQ(read.TTM_SORT, 4);
  // Entry 30 must not be answered with the row of entry 3.
  EXPECT_EQ(StoreTtmByEntry(ACCESS_READ, &read, 7, 30), -1);
}

TEST_F(RowStoreTest, JudgesReportRowsAreAppendedForMissingIds) {
  auto row = std::make_unique<JevRecord>();
  row->JEV_ID = 25;
  row->PAR_ID = 4;
  ASSERT_EQ(WriteJevRecord(25, ACCESS_WRITE, row.get()), 0);
  // The first call appends the row, and the second finds id 25 and writes over it, so the count
  // stays at 1.
  ASSERT_EQ(WriteJevRecord(25, ACCESS_WRITE, row.get()), 0);
  EXPECT_EQ(JevTable->RecordCount(), 1);
  auto read = std::make_unique<JevRecord>();
  ASSERT_EQ(JevTable->SelectTag("JEV_ID"), xbase::kOk);
  ASSERT_EQ(JevTable->SeekNumber(25), xbase::kOk);
  // An id of -1 means the current row, so the tag and the seek before it decide what is read.
  ASSERT_EQ(WriteJevRecord(-1, ACCESS_READ, read.get()), 0);
  EXPECT_EQ(read->PAR_ID, 4);
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());
}

TEST_F(RowStoreTest, ReceivedUpdatesChangeOnlyTheirOwnRow) {
  auto performance = std::make_unique<PrfRecord>();
  performance->PRF_ID = 404;
  // The last argument 1 marks an update, which never appends. The result is 1 although no row 404
  // exists, so it does not tell whether anything was written.
  EXPECT_EQ(ApplyRecordByTableName("PRF", performance.get(), ACCESS_WRITE_NO_SYNC, 1), 1);
  EXPECT_EQ(PrfTable->RecordCount(), 0);
  EXPECT_EQ(ApplyRecordByTableName("XYZ", performance.get(), ACCESS_WRITE_NO_SYNC, 1), 1);

  // A received insert: blank row first, then the record on the current row.
  auto nation = Nation("FRA", "France");
  nation->NAT_ID = 3;
  ASSERT_EQ(TableByName("NAT")->AppendBlank(), xbase::kOk);
  // With 0 the record goes onto the current row, so AppendBlank has to come first; otherwise an
  // existing row would be overwritten.
  EXPECT_EQ(ApplyRecordByTableName("NAT", nation.get(), ACCESS_WRITE_NO_SYNC, 0), 1);
  auto read = std::make_unique<NatRecord>();
  ASSERT_EQ(NatAccess(3, ACCESS_READ, read.get()), 0);
  EXPECT_STREQ(read->NAT_NAME, "France");
  // Received records are written without queuing a sync text, as they would otherwise be sent on
  // again.
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());
}

TEST_F(RowStoreTest, ReceivedPlannedElementsUpdateTheirOwnRowNotAPersonsRow) {
  // Person 2's list has PEL_ID 1; person 1's list has PEL_ID 2. An update of
  // PEL_ID 1 must not land on person 1's list.
  auto listOfPerson2 = std::make_unique<PelRecord>();
  listOfPerson2->PEL_ID = 1;
  listOfPerson2->PCT_ID = 2;
  ASSERT_EQ(PelTable->AppendBlank(), xbase::kOk);
  // With -1 the record goes to the row just appended, so each append must be followed directly by
  // its write.
  ASSERT_EQ(PelAccess(-1, ACCESS_WRITE_NO_SYNC, listOfPerson2.get()), 0);
  auto listOfPerson1 = std::make_unique<PelRecord>();
  listOfPerson1->PEL_ID = 2;
  listOfPerson1->PCT_ID = 1;
  std::strcpy(listOfPerson1->PEL_nNAEnn[0][0], "2A");
  ASSERT_EQ(PelTable->AppendBlank(), xbase::kOk);
  ASSERT_EQ(PelAccess(-1, ACCESS_WRITE_NO_SYNC, listOfPerson1.get()), 0);

  std::strcpy(listOfPerson2->PEL_nNAEnn[0][0], "3A");
  EXPECT_EQ(ApplyRecordByTableName("PEL", listOfPerson2.get(), ACCESS_WRITE_NO_SYNC, 1), 1);

  auto read = std::make_unique<PelRecord>();
  // PelAccess finds rows by person and not by PEL_ID: asking for 1 returns the list with PEL_ID 2.
  // Received updates therefore need a search by PEL_ID.
  ASSERT_EQ(PelAccess(1, ACCESS_READ, read.get()), 0);
  EXPECT_EQ(read->PEL_ID, 2);
  EXPECT_STREQ(read->PEL_nNAEnn[0][0], "2A");
  ASSERT_EQ(PelAccess(2, ACCESS_READ, read.get()), 0);
  EXPECT_EQ(read->PEL_ID, 1);
  EXPECT_STREQ(read->PEL_nNAEnn[0][0], "3A");
  EXPECT_TRUE(TakeQueuedSyncTexts().empty());

  // An unknown PEL_ID changes nothing.
  listOfPerson2->PEL_ID = 9;
  EXPECT_EQ(ApplyRecordByTableName("PEL", listOfPerson2.get(), ACCESS_WRITE_NO_SYNC, 1), 1);
  EXPECT_EQ(PelTable->RecordCount(), 2);
}

}  // namespace
}  // namespace skx::store
