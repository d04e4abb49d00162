// Opening a data folder: creation of missing tables and indexes, the element
// lists after the open, and the tables that must never be created anew.
#include "core/store/database_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "data_folder_fixture.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so no line end is translated and the comparison is byte for
// byte. A file that can't be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the runs of FiveElements across the whole program, so a test that checks it sets it to 0
// first.
int loadCalls = 0;
int32_t FiveElements() {
  ++loadCalls;
  return 5;
}
int32_t NoElements() { return 0; }

using DatabaseOpenTest = DataFolderTest;

TEST_F(DatabaseOpenTest, EmptyFolderGetsEveryTableWithItsIndex) {
  SetElementListLoaders({NoElements, nullptr, nullptr});
  ASSERT_EQ(OpenCfgTable(), 0);
  ASSERT_EQ(OpenDatabase(), 0);
  // The 39 tables of DatabaseTableCodes plus CFG, which OpenCfgTable creates, make 40 lines.
  EXPECT_EQ(LogCount("Generating Database and Index Files "), 40);
  EXPECT_EQ(LogCount("Generating Database and Index Files " + File("TEM") + "\n"), 1);
  // A loader result of 0 means an empty list: it is logged and shown in one message box, yet the
  // open still returns 0.
  EXPECT_EQ(LogCount("List of elements empty! Please import element XML file."), 1);
  EXPECT_EQ(boxes_.size(), 1u);
  for (const char* code : DatabaseTableCodes()) {
    xbase::Table* table = *HandleSlotOf(code);
    ASSERT_NE(table, nullptr) << code;
    EXPECT_TRUE(table->HasIndex()) << code;
    EXPECT_EQ(table->TagCount(), static_cast<int>(FindTableDescription(code)->tagCount)) << code;
    EXPECT_TRUE(fs::exists(Native(std::string(code) + ".dbf"))) << code;
    EXPECT_TRUE(fs::exists(Native(std::string(code) + ".cdx"))) << code;
  }
  EXPECT_EQ(DatabaseTableCodes().size(), 39u);
  EXPECT_NE(CfgTable, nullptr);
  // OOU is left closed and no file is made for it, unlike the tables in the loop above.
  EXPECT_EQ(OouTable, nullptr);
  EXPECT_FALSE(fs::exists(Native("OOU.dbf")));

  // A second open creates nothing.
  ASSERT_EQ(CloseDatabase(), 0);
  EXPECT_EQ(EvtTable, nullptr);
  EXPECT_NE(CfgTable, nullptr) << "CFG stays open";
  log_.clear();
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LogCount("Generating"), 0);
}

TEST_F(DatabaseOpenTest, DeletedIndexIsRebuiltWithEveryTag) {
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(CloseDatabase(), 0);
  // With the .dbf still there, only the index is generated, which logs "Index File" instead of
  // "Database and Index Files". The bare count of "Generating" further down shows that no other
  // table was touched.
  fs::remove(Native("PRF.cdx"));
  log_.clear();
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LogCount("Generating Index File " + File("PRF") + "\n"), 1);
  EXPECT_EQ(LogCount("Generating"), 1);
  ASSERT_TRUE(PrfTable->HasIndex());
  const TableDescription& prf = *FindTableDescription("PRF");
  for (const TagDescription& tag : prf.Tags())
    EXPECT_GE(PrfTable->FindTag(tag.name), 0) << tag.name;
}

// Replaces the index of NAT by one with a foreign tag, LOWNAME, and a NAT_ID tag that has its own
// filter and is unique. The open must add what is missing and leave these two in place.
TEST_F(DatabaseOpenTest, AnotherProgramsIndexGetsTheMissingTagsBesideItsOwn) {
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(CloseDatabase(), 0);
  {
    // The inner scope closes this handle before OpenDatabase opens the same files.
    int result = xbase::kError;
    auto nat = xbase::Table::Open(File("NAT.dbf"), {}, &result);
    ASSERT_TRUE(nat);
    ASSERT_EQ(nat->CreateIndex({{"LOWNAME", "LOWER(NAT_NAME)", ""},
                                {"NAT_ID", "NAT_ID", " .not. deleted()", true}}),
              xbase::kOk);
  }
  log_.clear();
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LogCount("Generating Index File " + File("NAT") + "\n"), 1);
  EXPECT_EQ(LogCount("Generating"), 1);
  const TableDescription& description = *FindTableDescription("NAT");
  // One more than described: LOWNAME is extra, while the NAT_ID already present is counted once
  // and not added again. LOWNAME also keeps position 0.
  ASSERT_EQ(NatTable->TagCount(), static_cast<int>(description.tagCount) + 1);
  EXPECT_EQ(NatTable->FindTag("LOWNAME"), 0);
  for (const TagDescription& tag : description.Tags())
    EXPECT_GE(NatTable->FindTag(tag.name), 0) << tag.name;
  // The id tag refuses a second row with its id, as the program's own does.
  for (int expected : {xbase::kOk, xbase::kUnique}) {
    ASSERT_EQ(NatTable->AppendBlank(), xbase::kOk);
    ASSERT_EQ(NatTable->FieldByName("NAT_ID")->AssignInt(7), xbase::kOk);
    EXPECT_EQ(NatTable->Flush(), expected);
  }
}

TEST_F(DatabaseOpenTest, TablesSpelledInOtherCaseAreOpenedNotCreated) {
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(CloseDatabase(), 0);
  // Only the case of the names changes, so the later check that EVT.dbf is absent needs a file
  // system that tells case apart.
  fs::rename(Native("EVT.dbf"), Native("evt.dbf"));
  fs::rename(Native("EVT.cdx"), Native("evt.cdx"));
  log_.clear();
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LogCount("Generating"), 0);
  EXPECT_FALSE(fs::exists(Native("EVT.dbf")));
  EXPECT_STREQ(TableCodeOf(EvtTable), "EVT");
}

TEST_F(DatabaseOpenTest, UnreadableTableStopsTheOpenAndKeepsItsFile) {
  // A damaged TEM (the fourth table): its bytes must survive, and nothing
  // after it is opened or loaded.
  const std::string damaged = "not a table at all";
  std::ofstream(Native("TEM.dbf"), std::ios::binary) << damaged;
  loadCalls = 0;
  SetElementListLoaders({FiveElements, nullptr, nullptr});
  EXPECT_EQ(OpenDatabase(), -1);
  // The three tables opened before TEM keep their handles although the call returned -1, so a
  // caller that gets -1 can still have open tables.
  EXPECT_NE(EvtTable, nullptr);
  EXPECT_NE(TecTable, nullptr);
  EXPECT_NE(CteTable, nullptr);
  EXPECT_EQ(TemTable, nullptr);
  EXPECT_EQ(TccTable, nullptr);
  EXPECT_EQ(WbgTable, nullptr);
  EXPECT_EQ(loadCalls, 0);
  EXPECT_EQ(Bytes(File("TEM.dbf")), damaged);
  EXPECT_EQ(LogCount("Generating Database and Index Files " + File("TEM")), 0);
  EXPECT_EQ(LogCount("Unable to open " + File("TEM.dbf")), 1);
}

// Every segment save ends with a reopen; the element lists are read again
// only when an element table was written since, by this program or another.
TEST_F(DatabaseOpenTest, AReopenLoadsTheElementListsOnlyAfterAnElementTableWasWritten) {
  // The first open loads. Neither the reopen after a close nor an open on top of open tables loads
  // again, so the count stays at 1.
  loadCalls = 0;
  SetElementListLoaders({FiveElements, nullptr, nullptr});
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(CloseDatabase(), 0);
  ASSERT_EQ(OpenDatabase(), 0);
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(loadCalls, 1);
  EXPECT_EQ(LogCount("Loaded list of elements (5 elements)."), 1);

  // Written through this program's accessors ...
  ElmRecord element{};
  element.ELM_ID = 1;
  CopyText(element.ELM_SNAME, "3T");
  ASSERT_EQ(ElmTable->AppendBlank(), xbase::kOk);
  // A write in the no-sync mode counts as a change too: the next open raises the count to 2, and
  // the one after it finds nothing new.
  ASSERT_EQ(ElmAccess(-1, ACCESS_WRITE_NO_SYNC, &element), 0);
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(loadCalls, 2);
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(loadCalls, 2);

  // ... or by another program while the tables were closed.
  ASSERT_EQ(CloseDatabase(), 0);
  {
    // Opens DGR directly, past the accessors and the table handles, so the change can be noticed
    // only from the table itself. The handle closes with the scope, before the database opens.
    int result = xbase::kError;
    auto groups = xbase::Table::Open(File("DGR.dbf"), {}, &result);
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->AppendBlank(), xbase::kOk);
    ASSERT_EQ(groups->FieldByName("DGR_ID")->AssignInt(4), xbase::kOk);
  }
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(loadCalls, 3);

  // Other loaders load again.
  SetElementListLoaders({FiveElements, [] { return 0; }, nullptr});
  // The element loader is the same function as before and no table has changed. Setting the
  // loaders is enough to make the next open run it again.
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(loadCalls, 4);
  EXPECT_TRUE(boxes_.empty());
}

// A tool that opens the tables without the scoring has no element lists:
// it neither loads nor reports any.
TEST_F(DatabaseOpenTest, WithoutElementListLoadersNothingIsSaidOfTheLists) {
  ASSERT_EQ(OpenDatabase(), 0);
  EXPECT_EQ(LogCount("List of elements empty!"), 0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DatabaseOpenTest, ElementListResultsAreLogged) {
  const struct {
    int32_t (*elements)();
    const char* text;
  } cases[] = {
      {[] { return -1; }, "Error loading ELM Table"},
      {[] { return -2; },
       "Could not load all elements! Please reduce number of elements in database and inform "
       "Support."},
  };
  // Setting loaders anew in each round forces a load although the tables are already open. A
  // failed load is logged but does not fail the open. For the second list a result of 1 is already
  // an error, as -1 is for the third.
  for (const auto& c : cases) {
    log_.clear();
    SetElementListLoaders({c.elements, [] { return 1; }, [] { return -1; }});
    ASSERT_EQ(OpenDatabase(), 0);
    EXPECT_EQ(LogCount(c.text), 1) << c.text;
    EXPECT_EQ(LogCount("Error loading ELL Table"), 1);
    EXPECT_EQ(LogCount("Error loading DGR Table"), 1);
  }
}

}  // namespace
}  // namespace skx::store
