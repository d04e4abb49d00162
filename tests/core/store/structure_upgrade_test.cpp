// Rebuilding tables of older structures: values carried over by field name,
// deleted rows kept, defaults for new fields, and no table lost on the way.
#include "core/store/structure_upgrade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "core/store/current_cfg.h"
#include "core/store/database_actualize.h"
#include "core/store/database_hooks.h"
#include "core/store/table_descriptions.h"
#include "core/store/table_handles.h"
#include "core/store/table_schema.h"
#include "data_folder_fixture.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/file_bytes.h"

namespace skx::store {
namespace {

namespace fs = std::filesystem;

using Row = std::map<std::string, std::string>;

class StructureUpgradeTest : public DataFolderTest {
 protected:
  // A table of the code with the built-in fields minus some, holding rows
  // (a row with "deleted" set is marked deleted).
  void MakeOldTable(const char* code, const std::vector<std::string>& without,
                    const std::vector<Row>& rows) {
    std::vector<xbase::FieldDef> fields;
    for (const xbase::FieldDef& field : FieldDefsOf(*FindTableDescription(code))) {
      if (std::find(without.begin(), without.end(), field.name) == without.end())
        fields.push_back(field);
    }
    int result = 0;
    auto table = xbase::Table::Create(File(std::string(code) + ".dbf"), fields, {}, &result);
    ASSERT_NE(table, nullptr);
    for (const Row& row : rows) {
      ASSERT_EQ(table->AppendBlank(), xbase::kOk);
      for (const auto& [name, value] : row) {
        if (name == "deleted") continue;
        ASSERT_EQ(table->FieldByName(name)->Assign(value), xbase::kOk) << name;
      }
      if (row.count("deleted")) {
        EXPECT_EQ(table->Delete(), xbase::kOk);
      }
    }
    EXPECT_EQ(table->Close(), xbase::kOk);
  }

  // Every row in record order: the trimmed texts of the fields asked for.
  std::vector<Row> Rows(const std::string& path, const std::vector<std::string>& fields) {
    xbase::OpenOptions options;
    options.read_only = true;
    int result = 0;
    auto table = xbase::Table::Open(path, options, &result);
    std::vector<Row> rows;
    if (!table) return rows;
    table->SelectTag(-1);
    for (int r = table->Top(); r == xbase::kOk; r = table->Skip(1)) {
      Row row;
      for (const std::string& name : fields) {
        xbase::Field* field = table->FieldByName(name);
        if (field == nullptr) continue;
        row[name] = os::Trim(field->Str());
      }
      if (table->Deleted()) row["deleted"] = "1";
      rows.push_back(row);
    }
    return rows;
  }
};

std::string Bytes(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StructureUpgradeTest, NewFieldIsEmptyAndEveryOtherValueAndDeletionStays) {
  MakeOldTable("PRF", {"PRF_RJORD"},
               {{{"PRF_ID", "1"}, {"PAR_ID", "12"}, {"PRF_STAT", "O"}, {"PRF_PNAE01", "3Lz+3T"}},
                {{"PRF_ID", "2"}, {"PAR_ID", "13"}, {"deleted", "1"}}});
  ASSERT_EQ(UpdateTableStructure(*FindTableDescription("PRF")), 0);

  std::vector<Row> rows =
      Rows(File("PRF.dbf"), {"PRF_ID", "PAR_ID", "PRF_STAT", "PRF_PNAE01", "PRF_RJORD"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Row{{"PRF_ID", "1"},
                          {"PAR_ID", "12"},
                          {"PRF_STAT", "O"},
                          {"PRF_PNAE01", "3Lz+3T"},
                          {"PRF_RJORD", ""}}));
  EXPECT_EQ(rows[1].at("PRF_ID"), "2");
  EXPECT_EQ(rows[1].count("deleted"), 1u);

  // The rebuilt table has the built-in structure and every tag; the old
  // files wait in the upgrade folder; nothing is left of the build.
  xbase::OpenOptions options;
  int result = 0;
  auto table = xbase::Table::Open(File("PRF.dbf"), options, &result);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Layout().record_length,
            static_cast<int>(RecordLength(*FindTableDescription("PRF"))));
  ASSERT_TRUE(table->HasIndex());
  EXPECT_EQ(table->TagCount(), static_cast<int>(FindTableDescription("PRF")->tagCount));
  ASSERT_EQ(table->SelectTag("PRF_ID"), xbase::kOk);
  EXPECT_EQ(table->SeekNumber(1), xbase::kOk);
  EXPECT_NE(table->SeekNumber(2), xbase::kOk) << "deleted rows stay out of the tags";
  EXPECT_EQ(Rows(File("$$update/PRF.dbf"), {"PRF_RJORD"}).size(), 2u);
  EXPECT_FALSE(fs::exists(Native("$$update/$$build")));
  EXPECT_EQ(LogCount("Updating Database Structure Table PRF"), 1);
}

TEST_F(StructureUpgradeTest, NewSegmentAndPersonFieldsGetTheirDefaults) {
  MakeOldTable("SCP", {"SCP_DEMJ02", "SCP_DEMJ03", "SCP_START"},
               {{{"SCP_ID", "1"}, {"SCP_DEMJ01", "5"}}, {{"SCP_ID", "2"}}});
  MakeOldTable("PCT", {"PCT_CURFLG"}, {{{"PCT_ID", "1"}}});
  CurrentCfg.CFG_DBFVER = 11100;
  ASSERT_EQ(UpdateDatabaseStructure(), 0);

  std::vector<Row> rows =
      Rows(File("SCP.dbf"), {"SCP_DEMJ01", "SCP_DEMJ02", "SCP_DEMJ03", "SCP_START"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(
      rows[0],
      (Row{{"SCP_DEMJ01", "5"}, {"SCP_DEMJ02", "-1"}, {"SCP_DEMJ03", "-1"}, {"SCP_START", "0"}}));
  EXPECT_EQ(
      rows[1],
      (Row{{"SCP_DEMJ01", "-1"}, {"SCP_DEMJ02", "-1"}, {"SCP_DEMJ03", "-1"}, {"SCP_START", "0"}}));
  EXPECT_EQ(Rows(File("PCT.dbf"), {"PCT_CURFLG"}), (std::vector<Row>{{{"PCT_CURFLG", "1"}}}));

  // Tables that did not exist are there now, empty, with their index; the
  // report tables are gone until the next open.
  EXPECT_TRUE(fs::exists(Native("WBG.dbf")));
  EXPECT_TRUE(fs::exists(Native("WBG.cdx")));
  EXPECT_FALSE(fs::exists(Native("JEV.dbf")));
}

TEST_F(StructureUpgradeTest, RulesOfVersionsBefore11010AreNotCarriedOver) {
  for (int32_t version : {11009, 11010}) {
    fs::remove_all(os::NativePath(data_));
    fs::create_directories(os::NativePath(data_));
    MakeOldTable("WBP", {}, {{{"WBP_ID", "1"}}});
    CurrentCfg.CFG_DBFVER = version;
    UpdateDatabaseStructure();
    EXPECT_EQ(Rows(File("WBP.dbf"), {"WBP_ID"}).size(), version < 11010 ? 0u : 1u) << version;
  }
}

// The first start changes the structure and keeps the old files; the next
// rebuilds a table of the built-in structure, which loses nothing: the copy
// of the old structure stays as it was, and nothing else is left.
TEST_F(StructureUpgradeTest, ConfigurationRowSurvivesEveryStart) {
  MakeOldTable("CFG", {"CFG_RULSES"}, {{{"CFG_ID", "1"}, {"CFG_DBFVER", "11149"}}});
  for (int start = 0; start < 2; ++start) {
    ASSERT_EQ(UpdateCfgStructure(), 1);
    EXPECT_EQ(Rows(File("CFG.dbf"), {"CFG_DBFVER"}), (std::vector<Row>{{{"CFG_DBFVER", "11149"}}}));
    EXPECT_EQ(Rows(File("$$update/CFG.dbf"), {"CFG_DBFVER", "CFG_RULSES"}),
              (std::vector<Row>{{{"CFG_DBFVER", "11149"}}}))
        << start;
    const auto kept = support::FolderContents(File("$$update"));
    EXPECT_EQ(kept.size(), 1u) << "the old table had no index";
    EXPECT_EQ(kept.count("CFG.dbf"), 1u);
  }
}

// A data folder without tables: what the rebuilds make for themselves goes.
TEST_F(StructureUpgradeTest, NothingIsLeftOfTheRebuildOfANewFolder) {
  ASSERT_EQ(UpdateCfgStructure(), 1);
  CurrentCfg.CFG_DBFVER = 0;
  ASSERT_EQ(UpdateDatabaseStructure(), 0);
  EXPECT_TRUE(fs::exists(Native("CFG.dbf")));
  EXPECT_FALSE(fs::exists(Native("$$update")));
}

TEST_F(StructureUpgradeTest, UnreadableTableIsLeftAsItIs) {
  const std::string damaged = "damaged bytes";
  std::ofstream(Native("CFG.dbf"), std::ios::binary) << damaged;
  std::ofstream(Native("CFG.cdx"), std::ios::binary) << damaged;
  ASSERT_EQ(UpdateCfgStructure(), 1);
  EXPECT_EQ(Bytes(File("CFG.dbf")), damaged);
  EXPECT_EQ(Bytes(File("CFG.cdx")), damaged);
  EXPECT_EQ(LogCount("Unable to read table CFG"), 1);
}

TEST_F(StructureUpgradeTest, TableStaysWhenTheOldFilesCannotBeKept) {
  // The pre-upgrade copy cannot be written: the rebuilt table must not
  // replace the old one, whose files stay byte for byte.
  MakeOldTable("PRF", {"PRF_RJORD"}, {{{"PRF_ID", "1"}, {"PRF_STAT", "O"}}});
  const std::string before = Bytes(File("PRF.dbf"));
  fs::create_directories(Native("$$update/PRF.dbf"));
  ASSERT_EQ(UpdateTableStructure(*FindTableDescription("PRF")), 0);
  EXPECT_EQ(Bytes(File("PRF.dbf")), before);
  EXPECT_EQ(LogCount("Structure update of table PRF failed"), 1);
  EXPECT_FALSE(fs::exists(Native("$$update/$$build")));
}

TEST_F(StructureUpgradeTest, ActualizeRebuildsUnderTheUpdateWindowAndReopens) {
  static int shown = 0;
  static int closed = 0;
  SetUpdateWindowHooks({[] { ++shown; }, [] { ++closed; }});
  ASSERT_EQ(OpenCfgTable(), 0);
  ASSERT_EQ(OpenDatabase(), 0);
  CurrentCfg.CFG_DBFVER = 11149;
  ActualizeDatabase();
  SetUpdateWindowHooks({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_NE(CfgTable, nullptr);
  EXPECT_NE(WbgTable, nullptr);
  EXPECT_NE(JevTable, nullptr) << "report tables are created again";
  EXPECT_EQ(LogCount("Updating Database Structure Table "), 34);
}

}  // namespace
}  // namespace skx::store
