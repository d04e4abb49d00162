#include "core/store/record_mappings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/store/table_descriptions.h"

namespace skx::store {
namespace {

// Every field name a layout transfers (the judges-out list counts as its one field).
std::vector<std::string> MappedFields(const RecordMapping& layout) {
  std::vector<std::string> names;
  for (const MemberMap& map : layout.Maps()) {
    if (map.kind == MapKind::JudgesOutList) {
      names.push_back("SCP_JOUT");
      continue;
    }
    int first = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    int second = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < first; ++i) {
      for (int k = 0; k < second; ++k) {
        std::string name = MapFieldName(map, i, k);
        if (!name.empty()) names.push_back(name);
      }
    }
  }
  return names;
}

TEST(RecordMappings, EveryFieldIsMappedOnceExceptThoseWithoutMember) {
  // Fields that no member holds, by table; every other field has exactly one member.
  const std::map<std::string, std::set<std::string>> unmapped = {
      {"SCP", {"SCP_DATA"}},
      {"PEL", {"PEL_1PBEST", "PEL_2PBEST", "PEL_1PESCO", "PEL_2PESCO"}},
      {"BST", {"PCT_WSIDX"}},
      {"PAR", {"PAR_NATID", "PAR_PNATID"}},
      {"PAT", {"PCT_ID", "PAT_NATID", "PAT_CLBID", "PAT_CSNAM"}},
      {"TEC", {"TEC_IRMAF"}},
      {"CTE", {"CTE_NATID"}},
      {"OOU", {"OOU_WNCORR", "OOU_WNFLAG"}},
      {"PER",
       {"PER_DATA1", "PER_DATA2", "PER_DATA3", "PER_DATA4", "PER_DATA5", "PER_ADD1", "PER_ADD2",
        "PER_ADD3", "PER_ADD4", "PER_ADD5"}},
  };
  ASSERT_EQ(RecordMappings().size(), 33u);
  for (const RecordMapping& layout : RecordMappings()) {
    SCOPED_TRACE(layout.code);
    const TableDescription* table = FindTableDescription(layout.code);
    ASSERT_NE(table, nullptr);
    std::map<std::string, int> count;
    for (const std::string& name : MappedFields(layout)) {
      EXPECT_NE(FindFieldDescription(*table, name.c_str()), nullptr) << name;
      ++count[name];
    }
    std::set<std::string> missing;
    for (const FieldDescription& field : table->Fields()) {
      auto it = count.find(field.name);
      if (it == count.end()) {
        missing.insert(field.name);
      } else {
        EXPECT_EQ(it->second, 1) << field.name;
      }
    }
    std::set<std::string> expected;
    if (auto it = unmapped.find(layout.code); it != unmapped.end()) expected = it->second;
    if (std::string(layout.code) == "JES") {
      for (int j = 1; j <= 15; ++j)
        expected.insert("JES_J" + std::string(j < 10 ? "0" : "") + std::to_string(j) + "TEG");
      for (int c = 11; c <= 20; ++c) {
        for (const char* run : {"JES_MINC", "JES_CASC", "JES_CRAV"})
          expected.insert(run + std::to_string(c));
      }
    }
    EXPECT_EQ(missing, expected);
  }
}

TEST(RecordMappings, MapsStayInsideTheirRecords) {
  for (const RecordMapping& layout : RecordMappings()) {
    SCOPED_TRACE(layout.code);
    for (const MemberMap& map : layout.Maps()) {
      int last0 = map.dims[0].stored > 0 ? map.dims[0].stored - 1 : 0;
      int last1 = map.dims[1].stored > 0 ? map.dims[1].stored - 1 : 0;
      size_t width = map.code == 'S'                                           ? map.capacity
                     : (map.code == 'C')                                       ? 1
                     : (map.code == 'L' || map.code == '0' || map.code == 'T') ? 4
                                                                               : 2;
      EXPECT_LE(MapElementOffset(map, last0, last1) + width, layout.size) << map.pattern;
      if (map.code == 'S') {
        EXPECT_GT(map.capacity, 1) << map.pattern;
      }
    }
  }
}

TEST(RecordMappings, SpecialNumberingGivesTheTableNames) {
  struct Case {
    const char* table;
    const char* pattern;
    int first;
    int second;
    const char* name;  // empty: not stored
  };
  const Case cases[] = {
      {"JE4", "JE4_SCR@##", 2, 0, "JE4_SCR301"},
      {"JE4", "JE4_SCR@##", 10, 0, "JE4_SCR001"},
      {"JE4", "JE4_SCR@##", 9, 0, ""},  // the tenth component lives only in memory
      {"JE4", "JE4_SNAM@@", 10, 0, "JE4_SNAM00"},
      {"JE4", "JE4_DIFFV@", 10, 0, "JE4_DIFFV0"},
      {"PER", "PER_MRK@##", 1, 13, "PER_MRK214"},
      {"PER", "PER_MRK@##", 4, 14, "PER_MRK5S"},
      {"PER", "PER_MRK@##", 0, 16, "PER_MRK1A"},
      {"PER", "PER_DMRK@#", 1, 8, "PER_DMRK29"},
      {"PER", "PER_DMRK@#", 1, 9, ""},
      {"CTE", "CTE_POIN2@", 0, 0, "CTE_POIN21"},
      {"CTE", "CTE_PSTA2@", 7, 0, "CTE_PSTA28"},
      {"PRF", "PRF_E@@J##", 19, 14, "PRF_E20J15"},
      {"PRF", "PRF_E@@J##", 0, 15, ""},
      {"PRF", "PRF_E@@DED", 4, 0, "PRF_E05DED"},
      {"PCD", "PCD_@EST#", 2, 0, "PCD_3EST1"},
      {"JES", "JES_J@@E##", 14, 19, "JES_J15E20"},
  };
  for (const Case& c : cases) {
    const RecordMapping* layout = FindRecordMapping(c.table);
    ASSERT_NE(layout, nullptr);
    const MemberMap* found = nullptr;
    for (const MemberMap& map : layout->Maps()) {
      if (std::string(map.pattern) == c.pattern) found = &map;
    }
    ASSERT_NE(found, nullptr) << c.pattern;
    EXPECT_EQ(MapFieldName(*found, c.first, c.second), c.name)
        << c.pattern << " " << c.first << "," << c.second;
  }
}

TEST(RecordMappings, SpecialMembersLieWhereTheRecordsSayTheyDo) {
  // ELM_VAL[g + 5] is the value of grade g; the fields run VAL8, VAL9, VAL1..VAL7, VAL10, VAL11.
  const RecordMapping* elm = FindRecordMapping("ELM");
  ASSERT_NE(elm, nullptr);
  for (const MemberMap& map : elm->Maps()) {
    if (std::string(map.pattern) == "ELM_VAL4") {
      EXPECT_EQ(map.offset, offsetof(ElmRecord, ELM_VAL) + 5 * 2);
    }
    if (std::string(map.pattern) == "ELM_VAL10") {
      EXPECT_EQ(map.offset, offsetof(ElmRecord, ELM_VAL) + 9 * 2);
    }
  }
  // BST_PLACE is BestPlaces[0][3], BST_SPLACE BestPlaces[1][3].
  const RecordMapping* bst = FindRecordMapping("BST");
  ASSERT_NE(bst, nullptr);
  for (const MemberMap& map : bst->Maps()) {
    if (std::string(map.pattern) == "BST_SPLACE") {
      EXPECT_EQ(map.offset, offsetof(BstRecord, BestPlaces) + 7 * 2);
    }
    if (std::string(map.pattern) == "BST_INDEX") {
      EXPECT_EQ(map.offset, offsetof(BstRecord, BestIndexes) + 3 * 2);
    }
  }
  // Members smaller than their fields.
  EXPECT_EQ(sizeof(TimRecord::TIM_NAME), 32u);
  EXPECT_EQ(sizeof(ElmRecord::ELM_SNAME), 16u);
  EXPECT_EQ(sizeof(PelRecord::PEL_nTCEnn[1][0]), 5u);
}

}  // namespace
}  // namespace skx::store
