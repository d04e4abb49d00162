// Tables and indexes damaged on purpose (one folder each beside the
// checkout): the kit refuses a damaged table with its reason, reports a
// damaged index once and reads the table without it in record order, and
// turns damage it meets later (a leaf chain that loops) into an error of the
// walk. Nothing crashes, hangs or comes out shifted.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/csv_listing.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& Notices() {
  static std::vector<std::string> notices;
  return notices;
}

enum class Outcome {
  kTableRefused,  // Open fails, the reason told
  kIndexRefused,  // the table opens without its index, the reason told once
  kWalkFails,     // the index opens; walking tag `tag` ends in an error
  kTagWorks,      // the index opens and takes a new row
};

struct Case {
  const char* folder;
  const char* table;
  Outcome outcome;
  const char* reason;  // part of the notice (or of no notice: empty)
  const char* tag;
};

const Case kCases[] = {
    {"shared-root", "EMPTY", Outcome::kIndexRefused, "root page belongs to another part", ""},
    {"for-substr", "CATS", Outcome::kTagWorks, "", "CATNAME"},
    {"for-substr-empty", "EMPTY", Outcome::kTagWorks, "", "NAME"},
    {"dir-loop", "CATS", Outcome::kIndexRefused, "page 1024", ""},
    {"dir-loop-small", "EMPTY", Outcome::kIndexRefused, "page 1024", ""},
    {"tag-leaf-loop", "CATS", Outcome::kWalkFails, "", "CATNAME"},
    {"chain-loop", "PEOPLE", Outcome::kWalkFails, "", "NAME"},
    {"header-length", "EVENTS", Outcome::kTableRefused, "header length 32768", ""},
    {"tag-root-on-directory", "CATS", Outcome::kIndexRefused, "root page belongs to another part",
     ""},
    {"dir-root-empty-leaf", "EMPTY", Outcome::kIndexRefused, "tag directory is empty", ""},
};

class DamagedFiles : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    Notices().clear();
    SetNoticeHook([](const std::string& text) { Notices().push_back(text); });
  }
  void TearDown() override { SetNoticeHook(nullptr); }

  std::unique_ptr<Table> Open(const std::string& path) {
    int result = kError;
    return Table::Open(path, OpenOptions(), &result);
  }

  static std::string Listing(Table& table) {
    std::ostringstream out;
    table.SelectTag(-1);
    EXPECT_EQ(WriteCsvListing(table, out), kOk);
    return out.str();
  }

  support::TempFolder folder_;
};

TEST_P(DamagedFiles, GiveACleanErrorOrAPlainResult) {
  const Case& c = GetParam();
  SKX_NEED_REFERENCE(reference);
  const std::string damaged = testing::SharedFixtureFolder("damaged");
  if (damaged.empty()) GTEST_SKIP() << "damaged tables not found beside the checkout";
  // A copy, so that the writes below never touch the shared files.
  fs::copy(os::NativePath(damaged + "/" + c.folder), folder_.Native(), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(folder_.Native()))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  const std::string path = folder_.File(std::string(c.table) + ".DBF");
  const std::string reason = c.reason;

  std::unique_ptr<Table> table = Open(path);
  if (c.outcome == Outcome::kTableRefused) {
    EXPECT_EQ(table, nullptr);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find(reason), std::string::npos) << Notices()[0];
    return;
  }
  ASSERT_NE(table, nullptr);
  OpenOptions read_only;
  read_only.read_only = true;
  int result = kError;
  std::unique_ptr<Table> original =
      Table::Open(reference + "/" + c.table + ".DBF", read_only, &result);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(Listing(*table), Listing(*original)) << "rows in record order";

  switch (c.outcome) {
    case Outcome::kIndexRefused: {
      EXPECT_FALSE(table->HasIndex());
      ASSERT_EQ(Notices().size(), 1u);
      EXPECT_NE(Notices()[0].find(reason), std::string::npos) << Notices()[0];
      // Told once, however often the table is opened.
      table.reset();
      table = Open(path);
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(Notices().size(), 1u);
      // Rows still go in, in record order (the program builds the index anew).
      ASSERT_EQ(table->AppendBlank(), kOk);
      EXPECT_EQ(table->Flush(), kOk);
      break;
    }
    case Outcome::kWalkFails: {
      ASSERT_TRUE(table->HasIndex());
      ASSERT_EQ(table->SelectTag(c.tag), kOk);
      int r = table->Top();
      for (int32_t steps = 0; r == kOk && steps <= original->RecordCount(); ++steps)
        r = table->Skip(1);
      EXPECT_EQ(r, kError) << "the walk must end in an error, not run on";
      break;
    }
    case Outcome::kTagWorks: {
      ASSERT_TRUE(table->HasIndex());
      EXPECT_TRUE(Notices().empty());
      ASSERT_EQ(table->AppendBlank(), kOk);
      ASSERT_EQ(table->FieldByName(c.tag == std::string("NAME") ? "NAME" : "CAT_NAME")
                    ->Assign("ZZZ NEW ROW"),
                kOk);
      ASSERT_EQ(table->Flush(), kOk);
      const int32_t recno = table->RecNo();
      ASSERT_EQ(table->SelectTag(c.tag), kOk);
      ASSERT_EQ(table->Seek("ZZZ NEW ROW"), kOk);
      EXPECT_EQ(table->RecNo(), recno);
      break;
    }
    case Outcome::kTableRefused:
      break;
  }
}

// A row whose keys one damaged tag cannot take is not left behind: the
// table, the file's count and every tag stay as they were.
TEST_F(DamagedFiles, AFailedAppendLeavesTableAndTagsAsTheyWere) {
  const std::string damaged = testing::SharedFixtureFolder("damaged");
  if (damaged.empty()) GTEST_SKIP() << "damaged tables not found beside the checkout";
  fs::copy(os::NativePath(damaged + "/tag-leaf-loop"), folder_.Native(),
           fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(folder_.Native()))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  const std::string dbf = folder_.Read("CATS.DBF");
  const std::string cdx = folder_.Read("CATS.CDX");
  const CdxCheckReport before = CdxCheckTable(folder_.File("CATS.DBF"));

  for (AccessMode mode : {AccessMode::kShared, AccessMode::kExclusive}) {
    OpenOptions options;
    options.mode = mode;
    int result = kError;
    auto table = Table::Open(folder_.File("CATS.DBF"), options, &result);
    ASSERT_TRUE(table);
    const int32_t rows = table->RecordCount();
    ASSERT_EQ(table->AppendBlank(), kOk);
    ASSERT_EQ(table->FieldByName("CAT_NAME")->Assign("Zzz"), kOk);
    EXPECT_EQ(table->Flush(), kError);
    EXPECT_EQ(table->RecordCount(), rows);
    EXPECT_EQ(table->Close(), kOk);
    // Only the date of the last change (bytes 1..3) may differ.
    std::string now = folder_.Read("CATS.DBF");
    ASSERT_EQ(now.size(), dbf.size());
    now.replace(1, 3, dbf.substr(1, 3));
    EXPECT_EQ(now, dbf);
    EXPECT_EQ(folder_.Read("CATS.CDX"), cdx);
    EXPECT_EQ(CdxCheckTable(folder_.File("CATS.DBF")).errors, before.errors);
  }
}

// A header length one byte off, and an index that leads past the rows of a
// table cut short, are errors, never rows read shifted or passed over.
TEST_F(DamagedFiles, ReadersOfDamagedTablesGiveClearErrors) {
  SKX_NEED_REFERENCE(reference);
  for (const char* name : {"EVENTS", "CATS"}) {
    for (int off : {1, -1}) {
      SCOPED_TRACE(std::string(name) + " header length " + std::to_string(off));
      const std::string file = std::string(name) + ".DBF";
      fs::copy_file(os::NativePath(reference + "/" + file), folder_.Native(file),
                    fs::copy_options::overwrite_existing);
      std::string bytes = folder_.Read(file);
      const int hl =
          static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
      bytes[8] = static_cast<char>((hl + off) & 0xFF);
      bytes[9] = static_cast<char>((hl + off) >> 8);
      folder_.Write(file, bytes);
      Notices().clear();
      EXPECT_EQ(Open(folder_.File(file)), nullptr);
      ASSERT_EQ(Notices().size(), 1u);
      EXPECT_NE(Notices()[0].find("header length"), std::string::npos) << Notices()[0];
      fs::remove(folder_.Native(file));
    }
  }
  // A table cut to fewer rows than its index holds.
  for (int32_t keep : {0, 5}) {
    SCOPED_TRACE("rows kept " + std::to_string(keep));
    fs::copy_file(os::NativePath(reference + "/CATS.DBF"), folder_.Native("CATS.DBF"),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(os::NativePath(reference + "/CATS.CDX"), folder_.Native("CATS.CDX"),
                  fs::copy_options::overwrite_existing);
    std::string bytes = folder_.Read("CATS.DBF");
    const int hl =
        static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    const int rl =
        static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8);
    folder_.Write("CATS.DBF", bytes.substr(0, static_cast<size_t>(hl + rl * keep)));
    EXPECT_FALSE(CdxCheckTable(folder_.File("CATS.DBF")).ok());
    OpenOptions read_only;
    read_only.read_only = true;
    int result = kError;
    auto table = Table::Open(folder_.File("CATS.DBF"), read_only, &result);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->SelectTag("CAT_ID"), kOk);
    EXPECT_EQ(table->SeekNumber(keep + 3), kError);
    EXPECT_EQ(table->SelectTag("CATNAME"), kOk);
    int r = table->Top();
    for (int steps = 0; r == kOk && steps < 100; ++steps) r = table->Skip(1);
    EXPECT_EQ(r, kError) << "a walk must not pass over the missing rows";
    // Opened to write, the table is put right: the index follows the rows.
    table.reset();
    Notices().clear();
    table = Open(folder_.File("CATS.DBF"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RecordCount(), keep);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("CATS.DBF"), std::string::npos);
    table.reset();
    EXPECT_TRUE(CdxCheckTable(folder_.File("CATS.DBF")).ok());
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.folder;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace skx::xbase
