// A table with its structural index: what the table does around the index
// (writes refused by a unique tag, moves after deletes, seeks, reopening).
#include <gtest/gtest.h>

#include <filesystem>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::ReadFileBytes;
using support::TempFolder;

const std::vector<FieldDef> kFields = {
    {"CAT_ID", 'N', 8, 0}, {"EVT_ID", 'N', 8, 0}, {"CAT_NAME", 'C', 10, 0}};
// The tags keep this order, so EVT_ID is number 1 in FindTag, TagAt and SelectedTag. CAT_ID is the
// unique one. The first two filter out deleted rows, while ALL has no filter and keeps them until
// a pack. An EVT_ID key is two numbers of 8 characters each, so half a key is enough to find a
// group of rows.
const std::vector<TagDef> kTags = {
    {"CAT_ID", "CAT_ID", " .not. deleted()", true, false, true},
    {"EVT_ID", "str(EVT_ID,8)+str(CAT_ID,8)", ".not. deleted()", false, false},
    {"ALL", "CAT_NAME", "", false, false},
};

// Returns the table still open, or null when Create fails, so callers check it first. EVT_ID is id
// % 3, which gives groups: with six rows, ids 1 and 4 share 1, ids 2 and 5 share 2, ids 3 and 6
// share 0.
std::unique_ptr<Table> MakeTable(const std::string& path, int rows) {
  int result = kError;
  auto table = Table::Create(path, kFields, kTags, &result);
  EXPECT_EQ(result, kOk);
  if (!table) return nullptr;
  for (int id = 1; id <= rows; ++id) {
    EXPECT_EQ(table->AppendBlank(), kOk);
    table->FieldByName("CAT_ID")->AssignInt(id);
    table->FieldByName("EVT_ID")->AssignInt(id % 3);
    table->FieldByName("CAT_NAME")->Assign("cat " + std::to_string(id));
  }
  // Each append writes the row before it, so only the last row is still pending here.
  EXPECT_EQ(table->Flush(), kOk);
  return table;
}

// Walks in the order of whichever tag is selected and leaves the table at end of file.
std::vector<int> IdsInOrder(Table& table) {
  std::vector<int> ids;
  for (int r = table.Top(); r == kOk; r = table.Skip())
    ids.push_back(table.FieldByName("CAT_ID")->Int());
  return ids;
}

TEST(TableTags, CreateWritesTheIndexAndSetsTheFlag) {
  TempFolder folder;
  std::string path = folder.File("CAT.DBF");
  EXPECT_EQ(MakeTable(path, 3)->Close(), skx::xbase::kOk);
  EXPECT_TRUE(std::filesystem::exists(folder.Native("CAT.CDX")));
  // Byte 28 of the table header tells that a structural index belongs to the table; without tags
  // it stays 0.
  EXPECT_EQ(ReadFileBytes(path)[28], 0x01);
  int result = kError;
  auto table = Table::Open(path, {}, &result);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->TagCount(), 3);
  // Tags are found in any letter case, and their expressions come back as they were given, down to
  // the leading blank of the first filter.
  EXPECT_EQ(table->FindTag("evt_id"), 1);
  EXPECT_EQ(table->TagAt(1)->expression, "str(EVT_ID,8)+str(CAT_ID,8)");
  EXPECT_EQ(table->TagAt(0)->filter, " .not. deleted()");
  EXPECT_EQ(table->FindTag("NOPE"), -1);
}

TEST(TableTags, AUniqueTagRefusesAClashAndTheRowKeepsItsValues) {
  TempFolder folder;
  auto table = MakeTable(folder.File("CAT.DBF"), 2);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->Go(2), kOk);
  // Row 1 already has id 1. The refusal must undo the whole row, including the name, which clashes
  // with nothing by itself.
  table->FieldByName("CAT_ID")->AssignInt(1);
  table->FieldByName("CAT_NAME")->Assign("clash");
  EXPECT_EQ(table->Flush(), kUnique);
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 2) << "the old values are back";
  EXPECT_EQ(table->FieldByName("CAT_NAME")->Str(), "cat 2     ");
  ASSERT_EQ(table->Go(2), kOk);
  EXPECT_EQ(table->FieldByName("CAT_NAME")->Str(), "cat 2     ") << "nothing reached the file";

  // A refused write that is committed by a move reports itself there.
  table->FieldByName("CAT_ID")->AssignInt(1);
  EXPECT_EQ(table->Top(), kUnique);

  // Blank rows never clash, and a blank row left out of the unique tag
  // takes its id later.
  ASSERT_EQ(table->AppendBlank(), kOk);
  ASSERT_EQ(table->AppendBlank(), kOk);
  ASSERT_EQ(table->AppendBlank(), kOk);
  // Rows 3 and 4 stay blank and this third append is row 5, so the id and the record number
  // checked below are both 5.
  table->FieldByName("CAT_ID")->AssignInt(5);
  EXPECT_EQ(table->Flush(), kOk);
  ASSERT_EQ(table->SelectTag("CAT_ID"), kOk);
  EXPECT_EQ(table->SeekNumber(5), kOk);
  EXPECT_EQ(table->RecNo(), 5);
}

TEST(TableTags, KeysFollowTheRowAndSeeksPlaceTheTable) {
  TempFolder folder;
  auto table = MakeTable(folder.File("CAT.DBF"), 6);
  ASSERT_TRUE(table);
  // A row appended blank and then written is found by its new key without
  // an explicit flush: the seek writes it first.
  ASSERT_EQ(table->AppendBlank(), kOk);
  table->FieldByName("CAT_ID")->AssignInt(40);
  table->FieldByName("EVT_ID")->AssignInt(9);
  ASSERT_EQ(table->SelectTag("CAT_ID"), kOk);
  EXPECT_EQ(table->SeekNumber(40), kOk);
  EXPECT_EQ(table->RecNo(), 7);
  EXPECT_EQ(table->Seek("      40"), kOk) << "a text on a numeric tag is read as a number";
  EXPECT_EQ(table->RecNo(), 7);
  // The ids are 1 to 6 and 40. A seek for 10 stops on 40 and reports kNotFound; 41 lies above
  // every key, so there is no row to stop on.
  EXPECT_EQ(table->SeekNumber(10), kNotFound);
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 40) << "on the next higher key";
  EXPECT_EQ(table->SeekNumber(41), kEof);
  EXPECT_TRUE(table->Eof());

  ASSERT_EQ(table->SelectTag("EVT_ID"), kOk);
  // This text is only the EVT_ID half of the 16-character key. Ids 1 and 4 have it; row 7 would
  // too by the id % 3 rule, but it was written with 9.
  EXPECT_EQ(table->Seek("       1"), kOk)
      << "a shorter key matches the first key beginning with it";
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 1);
  EXPECT_EQ(table->SeekNext("       1"), kOk);
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 4);
  EXPECT_NE(table->SeekNext("       1"), kOk) << "no third row with that key";
  EXPECT_EQ(table->Seek("       1       4"), kOk);
  EXPECT_EQ(table->RecNo(), 4);
  EXPECT_EQ(table->SelectedTag(), 1) << "the seek tag stays selected";
  EXPECT_EQ(table->SelectTag("NOPE"), kNoTag);
  EXPECT_EQ(table->SelectedTag(), 1);
}

TEST(TableTags, DeletingWhileWalkingAFilteredTagVisitsEveryRowOnce) {
  TempFolder folder;
  auto table = MakeTable(folder.File("JES.DBF"), 7);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->SelectTag("CAT_ID"), kOk);
  std::vector<int> deleted;
  // Each delete takes the current key out of the tag being walked, and Skip must still go on to
  // the key that followed it. The limit of 20 ends the loop should a deleted row keep turning up.
  for (int r = table->Top(); r == kOk && deleted.size() < 20; r = table->Skip()) {
    deleted.push_back(table->FieldByName("CAT_ID")->Int());
    ASSERT_EQ(table->Delete(), kOk);
  }
  EXPECT_EQ(deleted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(table->Top(), kEof) << "deleted rows left the filtered tag";

  // The same from the top each time.
  table = MakeTable(folder.File("JE4.DBF"), 5);
  ASSERT_EQ(table->SelectTag("EVT_ID"), kOk);
  int rounds = 0;
  // Top must find a new first row after each delete, so five rows take exactly five rounds.
  while (table->Top() == kOk && rounds < 20) {
    ASSERT_EQ(table->Delete(), kOk);
    ++rounds;
  }
  EXPECT_EQ(rounds, 5);
  ASSERT_EQ(table->SelectTag("ALL"), kOk);
  EXPECT_EQ(IdsInOrder(*table).size(), 5u) << "an unfiltered tag keeps deleted rows";
}

TEST(TableTags, PackAndReopenKeepTheTagsRight) {
  TempFolder folder;
  std::string path = folder.File("ELM.DBF");
  auto table = MakeTable(path, 6);
  ASSERT_TRUE(table);
  // Rows 3 and 4 move up to records 2 and 3, and row 6 to record 4. Keys that kept the old record
  // numbers would lead to wrong rows, which the seek for id 6 after reopening checks.
  for (int recno : {2, 5}) {
    table->Go(recno);
    EXPECT_EQ(table->Delete(), skx::xbase::kOk);
  }
  ASSERT_EQ(table->Pack(), kOk);
  ASSERT_EQ(table->SelectTag("ALL"), kOk);
  EXPECT_EQ(IdsInOrder(*table), (std::vector<int>{1, 3, 4, 6}));
  EXPECT_EQ(table->Close(), skx::xbase::kOk);

  int result = kError;
  table = Table::Open(path, {}, &result);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->SelectTag("CAT_ID"), kOk);
  EXPECT_EQ(table->SeekNumber(6), kOk);
  EXPECT_EQ(table->RecNo(), 4);
  EXPECT_EQ(table->Bottom(), kOk);
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 6);
  EXPECT_EQ(table->Skip(-1), kOk);
  EXPECT_EQ(table->FieldByName("CAT_ID")->Int(), 4);
  EXPECT_EQ(table->Reindex(), kOk);
  EXPECT_EQ(IdsInOrder(*table), (std::vector<int>{1, 3, 4, 6}));
}

TEST(TableTags, AnotherContextSeesNewKeys) {
  TempFolder folder;
  std::string path = folder.File("OQU.DBF");
  auto writer = MakeTable(path, 2);
  ASSERT_TRUE(writer);
  int result = kError;
  auto reader = Table::Open(path, {}, &result);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->SelectTag("CAT_ID"), kOk);
  // This seek makes the reader use the index before the new key exists. The same seek below
  // succeeds only if the reader notices that the index has changed since.
  EXPECT_EQ(reader->SeekNumber(3), kEof);
  EXPECT_EQ(writer->AppendBlank(), skx::xbase::kOk);
  writer->FieldByName("CAT_ID")->AssignInt(3);
  EXPECT_EQ(writer->Flush(), skx::xbase::kOk);
  EXPECT_EQ(reader->SeekNumber(3), kOk);
  EXPECT_EQ(reader->RecNo(), 3);
}

}  // namespace
}  // namespace skx::xbase
