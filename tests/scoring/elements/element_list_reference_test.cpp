// The element and detail lists loaded in one pass must be what the plain
// loaders gave: a scan of every element row with a pack and a reindex on
// every open, and a seek of every detail id from 0 to 4,999. Both run on
// copies of one data folder whose tables hold deleted rows, duplicate ids and
// sort keys, gaps and ids out of range; lists, log lines and the files
// afterwards must be the same.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/data_folder_fixture.h"
#include "core/store/database_hooks.h"
#include "core/store/mappers.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/table.h"
#include "scoring/element_rows.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/elements/element_lists.h"

namespace skx::scoring {
namespace {

// The loaders as they were first written.
int32_t ReferenceLoadElementList() {
  xbase::Table* table = store::ElmTable;
  if (table != nullptr && store::SelectTag(table, "ELM_ID") == 0) {
    store::ElmRecord row{};
    for (table->Top(); !table->Eof(); table->Skip(1))
      store::ElmAccess(-1, store::ACCESS_READ, &row);
    // The first loader went on whatever the kit answered.
    (void)table->Pack();
    (void)table->Reindex();
  }
  ClearElementList();
  if (table == nullptr || store::SelectTag(table, "ELM_SORT") != 0) return -1;
  int32_t count = 0;
  table->Top();
  while (!table->Eof() && count < ELEMENT_LIST_SLOTS) {
    store::ElmAccess(-1, store::ACCESS_READ, &ElementList[count++]);
    table->Skip(1);
  }
  if (count == ELEMENT_LIST_SLOTS && !table->Eof()) return -2;
  return count;
}

int32_t ReferenceLoadElementDetailList() {
  ClearElementDetailList();
  int32_t count = 0;
  for (int32_t id = 0; id < ELEMENT_DETAIL_ID_LIMIT && count < ELEMENT_DETAIL_SLOTS; ++id) {
    store::EllRecord row{};
    if (store::EllAccess(id, store::ACCESS_READ, &row) == 0) ElementDetailList[count++] = row;
  }
  return 0;
}

struct ElmRow {
  int32_t id;
  const char* sort;
  const char* sname;
  char group;
  bool deleted = false;
};

struct EllRow {
  int32_t id;
  int32_t elementId;
  const char* detail;
  bool deleted = false;
};

// What one open leaves behind: the lists, the log and the two tables.
struct Outcome {
  std::vector<store::ElmRecord> elements;
  std::vector<store::EllRecord> details;
  std::string elementLog;
  std::vector<std::string> rows[2];                // ELM, ELL in record order
  std::vector<std::vector<int32_t>> tagOrders[2];  // every tag's rows in order
};

class ElementListReference : public store::DataFolderTest {
 protected:
  // Rows are written without the index, as another program may have left
  // them (duplicates in a unique tag included); the index is then rebuilt.
  template <typename R, typename Row>
  void WriteRaw(const char* code, const std::vector<Row>& rows,
                int32_t (*mapper)(char, R*, store::TransferHandle), R (*make)(const Row&)) {
    const std::string path = File(std::string(code) + ".dbf");
    {
      xbase::OpenOptions options;
      options.open_index = false;
      int result = 0;
      auto table = xbase::Table::Open(path, options, &result);
      ASSERT_TRUE(table) << path;
      for (const Row& row : rows) {
        R record = make(row);
        ASSERT_EQ(table->AppendBlank(), 0);
        mapper(store::ACCESS_WRITE, &record, table.get());
        if (row.deleted) {
          ASSERT_EQ(table->Delete(), 0);
        }
      }
    }
    int result = 0;
    auto table = xbase::Table::Open(path, {}, &result);
    ASSERT_TRUE(table && table->HasIndex());
    ASSERT_EQ(table->Reindex(), 0);
  }

  static store::ElmRecord MakeElm(const ElmRow& row) {
    store::ElmRecord e = test::MakeElement({row.id, row.sname, row.group, 'J', 100});
    CopyText(e.ELM_SORT, row.sort);
    return e;
  }

  static store::EllRecord MakeEll(const EllRow& row) {
    store::EllRecord d{row.id, row.elementId, ""};
    CopyText(d.ELL_DETAIL, row.detail);
    return d;
  }

  void Build(const std::vector<ElmRow>& elements, const std::vector<EllRow>& details) {
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    store::CloseDatabase();
    WriteRaw<store::ElmRecord, ElmRow>("ELM", elements, store::TransferElmFields, MakeElm);
    WriteRaw<store::EllRecord, EllRow>("ELL", details, store::TransferEllFields, MakeEll);
  }

  Outcome Open(const std::string& data, const store::ElementListLoaders& loaders) {
    CopyText(DataFolder, data.c_str());
    store::SetElementListLoaders(loaders);
    log_.clear();
    Outcome o;
    EXPECT_EQ(store::OpenDatabase(), 0);
    o.elements.assign(ElementList, ElementList + ELEMENT_LIST_SLOTS);
    o.details.assign(ElementDetailList, ElementDetailList + ELEMENT_DETAIL_SLOTS);
    for (const char* text : {"Loaded list of elements", "List of elements empty",
                             "Could not load all elements", "Error loading"}) {
      for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1))
        o.elementLog += log_.substr(at, log_.find('\n', at) - at) + "\n";
    }
    xbase::Table* tables[2] = {store::ElmTable, store::EllTable};
    for (int t = 0; t < 2; ++t) {
      std::string record;
      for (int32_t recno = 1; tables[t]->ReadRecord(recno, &record) == 0; ++recno)
        o.rows[t].push_back(record);
      for (int tag = 0; tag < tables[t]->TagCount(); ++tag) {
        std::vector<int32_t> order;
        EXPECT_EQ(tables[t]->SelectTag(tag), 0);
        for (tables[t]->Top(); !tables[t]->Eof(); tables[t]->Skip(1))
          order.push_back(tables[t]->RecNo());
        o.tagOrders[t].push_back(order);
      }
    }
    store::CloseDatabase();
    for (const char* code : {"ELM.dbf", "ELL.dbf"}) {
      EXPECT_TRUE(xbase::CdxCheckTable(os::JoinPath(data, code)).ok()) << code;
    }
    return o;
  }

  // Copies the folder, opens the original with the reference loaders and
  // the copy with the program's, twice each (the second open finds nothing
  // left to pack), and compares the outcomes.
  void CompareBothWays() {
    const std::string copy = os::JoinPath(folder_.path(), "copy");
    std::filesystem::copy(os::NativePath(data_), os::NativePath(copy));
    const store::ElementListLoaders reference{ReferenceLoadElementList,
                                              ReferenceLoadElementDetailList, LoadDifficultyGroups};
    const store::ElementListLoaders program{LoadElementList, LoadElementDetailList,
                                            LoadDifficultyGroups};
    for (int open = 1; open <= 2; ++open) {
      SCOPED_TRACE(testing::Message() << "open " << open);
      const Outcome expected = Open(data_, reference);
      const Outcome actual = Open(copy, program);
      for (int slot = 0; slot < ELEMENT_LIST_SLOTS; ++slot) {
        ASSERT_EQ(
            std::memcmp(&expected.elements[slot], &actual.elements[slot], sizeof(store::ElmRecord)),
            0)
            << "element slot " << slot;
      }
      for (int slot = 0; slot < ELEMENT_DETAIL_SLOTS; ++slot) {
        ASSERT_EQ(
            std::memcmp(&expected.details[slot], &actual.details[slot], sizeof(store::EllRecord)),
            0)
            << "detail slot " << slot;
      }
      EXPECT_NE(expected.elementLog, "");
      EXPECT_EQ(expected.elementLog, actual.elementLog);
      for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(expected.rows[t], actual.rows[t]);
        EXPECT_EQ(expected.tagOrders[t], actual.tagOrders[t]);
      }
    }
  }
};

TEST_F(ElementListReference, DeletedRowsDuplicatesAndGapsLoadAsBefore) {
  Build(
      {
          {5, "0030", "3A", 'S'},
          {2, "0010", "gone", 'S', true},
          {7, "0020", "2A", 'S'},
          {5, "0040", "3A", 'P'},  // duplicate id: out of the unique tag only
          {9, "0020", "3a", 'S'},  // duplicate sort key: record order decides
          {3, "0005", "", 'S'},    // empty short name
          {11, "0050", "4T", 'S', true},
          {0, "0060", "ZERO", 'S'},  // id 0
          {-4, "0001", "NEG", 'D'},
          {12, "0070", "3LZ", 'S'},
      },
      {
          {7, 5, "B+TW"},
          {2, 7, "ME"},
          {7, 9, "DUP"},        // the first row of id 7 is kept
          {9, 5, "DEL", true},  // deleted, then the same id alive
          {9, 5, "ALIVE"},
          {0, 12, "ZERO"},
          {-3, 5, "NEG"},  // below the first id sought
          {4999, 7, "LAST"},
          {5000, 7, "BEYOND"},  // ids of 5,000 and more are not loaded
          {4321, 3, "GAP"},
      });
  CompareBothWays();
}

TEST_F(ElementListReference, AFullDetailListStopsAtTheSameRow) {
  std::vector<EllRow> details;
  for (int32_t i = 0; i < ELEMENT_DETAIL_SLOTS + 50; ++i)
    details.push_back({3 + 4 * i, 1, "I+TW", i % 97 == 5});
  Build({{1, "0001", "I", 'T'}}, details);
  CompareBothWays();
}

}  // namespace
}  // namespace skx::scoring
