/*
 * Writes rows into the database tables, runs the loaders and checks the in-memory lists and
 * lookups they feed. The lists are global arrays of fixed size in which an id of 0 marks an unused
 * slot. Loading puts the rows in key order whatever order they were added in, and a reload
 * replaces the earlier content. Rules for verification groups are fetched from their table into an
 * array of the caller instead.
 */
#include "scoring/elements/element_list_load.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/data_folder_fixture.h"
#include "core/store/table_handles.h"
#include "platform/xbase/table.h"
#include "scoring/element_rows.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_row.h"
#include "scoring/elements/verification_groups.h"

namespace skx::scoring {
namespace {

using store::ACCESS_WRITE;

class ElementListLoad : public store::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // The lists outlive a single test, so rows from the one before must be cleared.
    test::ClearAllLists();
    // Must come before OpenDatabase, which already runs the loaders: the first test finds the
    // message about the empty list in the log without having called one.
    RegisterElementListLoaders();
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
  }

  static void AddElement(int32_t id, const char* sort, const char* sname, int16_t base) {
    store::ElmRecord e = test::MakeElement({id, sname, 'S', 'J', base});
    CopyText(e.ELM_SORT, sort);
    // The order matters: the access with -1 writes to the record the table stands on, which is the
    // blank one just appended.
    ASSERT_EQ(store::ElmTable->AppendBlank(), 0);
    ASSERT_EQ(store::ElmAccess(-1, ACCESS_WRITE, &e), 0);
  }

  static void AddDetail(int32_t id, int32_t elementId, const char* pattern) {
    store::EllRecord d{id, elementId, ""};
    CopyText(d.ELL_DETAIL, pattern);
    ASSERT_EQ(store::EllTable->AppendBlank(), 0);
    ASSERT_EQ(store::EllAccess(-1, ACCESS_WRITE, &d), 0);
  }

  static void AddGroup(int32_t id, const char* name) {
    store::DgrRecord g{};
    g.DGR_ID = id;
    CopyText(g.DGR_NAME, name);
    ASSERT_EQ(store::DgrTable->AppendBlank(), 0);
    ASSERT_EQ(store::DgrAccess(-1, ACCESS_WRITE, &g), 0);
  }
};

TEST_F(ElementListLoad, EmptyTablesGiveEmptyListsAndTheEmptyMessage) {
  EXPECT_EQ(LogCount("List of elements empty! Please import element XML file."), 1);
  EXPECT_EQ(LoadElementList(), 0);
  // A failed search returns the address of a shared placeholder record, so callers compare with
  // that and not with null.
  EXPECT_EQ(FindElement('S', 'F', "3A", ANY_CALC_GROUP), &NotFoundElement);
  EXPECT_EQ(LoadElementDetailList(), 0);
  EXPECT_EQ(LoadDifficultyGroups(), 0);
}

TEST_F(ElementListLoad, RowsInSortOrderDeletedRowsPackedAway) {
  AddElement(1, "0030", "3A", 800);
  AddElement(2, "0010", "2A", 330);
  AddElement(3, "0020", "GONE", 100);
  // Reading by id moves the table to that row, so the delete below hits "GONE". The list slot is
  // only a buffer here and is overwritten by the load.
  ASSERT_EQ(store::ElmAccess(3, store::ACCESS_READ, &ElementList[0]), 0);
  ASSERT_EQ(store::ElmTable->Delete(), 0);
  AddElement(4, "0020", "3T", 420);
  AddDetail(7, 1, "B+TW");
  AddDetail(2, 4, "ME");
  AddDetail(5000, 2, "L");  // ids of 5,000 and more are never loaded
  AddGroup(9, "TW");
  AddGroup(3, "SP");

  EXPECT_EQ(LoadElementList(), 3);
  EXPECT_STREQ(ElementList[0].ELM_SNAME, "2A");
  EXPECT_STREQ(ElementList[1].ELM_SNAME, "3T");
  EXPECT_STREQ(ElementList[2].ELM_SNAME, "3A");
  EXPECT_EQ(ElementList[2].ELM_VAL[5], 800);
  EXPECT_EQ(ElementList[3].ELM_ID, 0);
  EXPECT_EQ(store::ElmTable->RecordCount(), 3);  // packed

  // Returns 0 on success, not the number of rows as LoadElementList does.
  EXPECT_EQ(LoadElementDetailList(), 0);
  // Details come in the order of their ids, 2 before 7, although 7 was added first.
  EXPECT_EQ(ElementDetailList[0].ELL_ID, 2);
  EXPECT_EQ(ElementDetailList[1].ELL_ID, 7);
  EXPECT_STREQ(ElementDetailList[1].ELL_DETAIL, "B+TW");
  EXPECT_EQ(ElementDetailList[2].ELL_ID, 0);

  EXPECT_EQ(LoadDifficultyGroups(), 0);
  EXPECT_EQ(DifficultyGroupList[0].DGR_ID, 3);
  EXPECT_EQ(DifficultyGroupList[1].DGR_ID, 9);
  // The name is matched without regard to case: "tw" finds "TW".
  EXPECT_EQ(FindDifficultyGroup('T', 'F', "tw", "")->DGR_ID, 9);

  // The reload after a change replaces the whole list.
  AddElement(5, "0005", "1A", 110);
  EXPECT_EQ(LoadElementList(), 4);
  EXPECT_STREQ(ElementList[0].ELM_SNAME, "1A");
}

TEST_F(ElementListLoad, FullListIsReportedOnlyWhenRowsAreLeftOut) {
  char sort[9];
  for (int32_t id = 1; id <= ELEMENT_LIST_SLOTS; ++id) {
    // The zeros in front make the text order of the keys equal to the order of the numbers.
    std::snprintf(sort, sizeof sort, "%06d", id);
    AddElement(id, sort, "X", 100);
  }
  // Drops the messages from SetUp, so the counts below cover only the reopened database.
  log_.clear();
  ASSERT_EQ(store::CloseDatabase(), 0);
  ASSERT_EQ(store::OpenDatabase(), 0);
  // A list filled to its last slot is still complete and returns its count; only one row more
  // turns the result into -2.
  EXPECT_EQ(LoadElementList(), ELEMENT_LIST_SLOTS);
  EXPECT_EQ(LogCount("Could not load all elements!"), 0);
  EXPECT_EQ(LogCount("Loaded list of elements (4000 elements)."), 1);

  // The key "000000" sorts before all the others. The new row takes the first slot, every other
  // row moves down by one, and the last id falls off the end.
  AddElement(ELEMENT_LIST_SLOTS + 1, "000000", "FIRST", 100);
  EXPECT_EQ(LoadElementList(), -2);
  EXPECT_STREQ(ElementList[0].ELM_SNAME, "FIRST");  // the first 4,000 in sort order
  EXPECT_EQ(ElementList[ELEMENT_LIST_SLOTS - 1].ELM_ID, ELEMENT_LIST_SLOTS - 1);
  EXPECT_EQ(FindElementById(ELEMENT_LIST_SLOTS), &NotFoundElement);
}

TEST_F(ElementListLoad, MissingTablesLeaveTheListsEmpty) {
  AddElement(1, "0001", "3A", 800);
  AddGroup(1, "TW");
  store::CloseTableHandle(store::ElmTable);
  store::CloseTableHandle(store::DgrTable);
  // The table holds a row, but with its handle closed the loader returns -1 and the list stays
  // without it.
  EXPECT_EQ(LoadElementList(), -1);
  EXPECT_EQ(ElementList[0].ELM_ID, 0);
  EXPECT_EQ(LoadDifficultyGroups(), -1);
  EXPECT_EQ(DifficultyGroupList[0].DGR_ID, 0);
}

TEST_F(ElementListLoad, SynchronizedRowsAreReadFromTheTable) {
  AddElement(1, "0001", "B2", 400);
  EXPECT_EQ(LoadElementList(), 1);
  store::ElmRecord row{};
  ASSERT_EQ(store::ElmAccess(1, store::ACCESS_READ, &row), 0);
  // The list was loaded with 400. Changing only the table shows that ReadElementRow goes to the
  // table and not to the list.
  row.ELM_VAL[5] = 450;
  ASSERT_EQ(store::ElmAccess(1, ACCESS_WRITE, &row), 0);
  store::ElmRecord read{};
  ASSERT_TRUE(ReadElementRow(1, &read));
  EXPECT_EQ(read.ELM_VAL[5], 450);
  EXPECT_FALSE(ReadElementRow(2, &read));
  EXPECT_FALSE(ReadElementRow(-1, &read));
}

TEST_F(ElementListLoad, VerificationGroupsAndTheirRules) {
  for (const auto& [id, name] : {std::pair{2, "US rules"}, std::pair{3, "US rules 2"}}) {
    store::WbgRecord g{};
    g.WBG_ID = id;
    CopyText(g.WBG_NAME, name);
    ASSERT_EQ(store::WbgTable->AppendBlank(), 0);
    ASSERT_EQ(store::WbgAccess(-1, ACCESS_WRITE, &g), 0);
  }
  // Ids 0 and 1 have fixed names without a row in the table. An empty or unknown name falls back
  // to 1, and so does an unknown id in the other direction.
  EXPECT_EQ(VerificationGroupIdByName(""), 1);
  EXPECT_EQ(VerificationGroupIdByName("QEV rules"), 1);
  EXPECT_EQ(VerificationGroupIdByName("No verification"), 0);
  EXPECT_EQ(VerificationGroupIdByName("US rules 2"), 3);
  // The whole name has to match, so "US rules" must not end up at "US rules 2".
  EXPECT_EQ(VerificationGroupIdByName("US rules"), 2);
  EXPECT_EQ(VerificationGroupIdByName("US"), 1);  // no row has it
  EXPECT_EQ(VerificationGroupIdByName("qev rules"), 1);
  EXPECT_STREQ(VerificationGroupName(0), "No verification");
  EXPECT_STREQ(VerificationGroupName(1), "QEV rules");
  EXPECT_STREQ(VerificationGroupName(3), "US rules 2");
  EXPECT_STREQ(VerificationGroupName(9), "QEV rules");
  EXPECT_STREQ(VerificationGroupName(-4), "QEV rules");

  // 31 rules of group 3 (priorities 31 down to 1) and one of group 2.
  for (int16_t priority = 31; priority >= 0; --priority) {
    store::WbpRecord r{};
    r.WBP_ID = 100 + priority;
    r.WBP_WBG_ID = priority == 0 ? 2 : 3;
    r.WBP_PRIO = priority;
    r.ELM_GROUP = 'S';
    CopyText(r.ELM_TYPE, "J");
    r.WBP_NUM = priority;
    r.WBP_RTYPE = 4;
    if (priority == 1) {
      // The codes are split at the semicolons. Empty parts and parts that are too long are skipped
      // without leaving a gap, so the last code lands at index 2.
      CopyText(r.ELM_SNAME, "3a;;2t;ABCDEFGHIJKLMNOP;123456789012345");
      CopyText(r.WBP_COND, "seq;combo");
    }
    ASSERT_EQ(store::WbpTable->AppendBlank(), 0);
    ASSERT_EQ(store::WbpAccess(-1, ACCESS_WRITE, &r), 0);
  }
  GroupRule rules[RULE_SLOTS];
  // The 1 means that rules were found; it is not their number, since 30 slots are filled here.
  EXPECT_EQ(FindVerificationRules(rules, 3), 1);
  EXPECT_EQ(rules[0].Priority, 1);
  EXPECT_EQ(rules[29].Priority, 30);  // the 31st is dropped
  EXPECT_EQ(rules[0].HasElementCodes, 1);
  EXPECT_STREQ(rules[0].ElementCodes[0], "3A");
  EXPECT_STREQ(rules[0].ElementCodes[1], "2T");
  EXPECT_STREQ(rules[0].ElementCodes[2], "123456789012345");  // 16 characters are too many
  EXPECT_STREQ(rules[0].ElementCodes[3], "");
  EXPECT_STREQ(rules[0].ConditionCodes[0], "SEQ");
  EXPECT_STREQ(rules[0].ConditionCodes[1], "COMBO");
  EXPECT_EQ(rules[1].HasElementCodes, 0);
  EXPECT_EQ(rules[1].Number1, 2);
  EXPECT_EQ(rules[1].RuleType, 4);
  EXPECT_STREQ(rules[1].ElementType, "J");
  EXPECT_EQ(rules[1].UsedCount, 0);
  // The same array is used again to show that rules from the earlier call don't remain. Priority 0
  // is a real priority, so an unused slot is recognised by its element group of 0.
  EXPECT_EQ(FindVerificationRules(rules, 2), 1);
  EXPECT_EQ(rules[0].Priority, 0);
  EXPECT_EQ(rules[0].ElementGroup, 'S');
  EXPECT_EQ(rules[1].Priority, 0);
  EXPECT_EQ(rules[1].ElementGroup, 0);  // cleared
}

}  // namespace
}  // namespace skx::scoring
