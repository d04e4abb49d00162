/*
 * Checks the tables that tie record members to database fields, without opening a database.
 * Compile-time assertions fix record sizes and member offsets, and the tests then walk each layout
 * from RecordMappings() and compare it with the table description of the same code. MappedFields
 * expands array maps into field names for the completeness test, while FindMap looks up a single
 * field by its exact name. Expected offsets are taken from the record structs with offsetof, so
 * struct and mapping have to be changed together.
 */
#include "core/store/record_mappings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/store/table_descriptions.h"
#include "core/store/tables/columns.h"

namespace skx::store {
namespace {

// Every field name a layout transfers (the judges-out list counts as its one field).
std::vector<std::string> MappedFields(const RecordMapping& layout) {
  std::vector<std::string> names;
  for (const MemberMap& map : layout.Maps()) {
    // The numbers of this list share one text field, so the map adds one name however many
    // elements it has. Expanding it would make the once-only count fail.
    if (map.kind == MapKind::JudgesOutList) {
      names.push_back("SCP_JOUT");
      continue;
    }
    // A stored count of 0 marks an unused dimension. It still has to run once, or a plain member,
    // with 0 in both dimensions, would yield no name.
    int first = map.dims[0].stored > 0 ? map.dims[0].stored : 1;
    int second = map.dims[1].stored > 0 ? map.dims[1].stored : 1;
    for (int i = 0; i < first; ++i) {
      for (int k = 0; k < second; ++k) {
        std::string name = MapFieldName(map, i, k);
        // An empty name means that this element has no field in the file, so it is passed over.
        if (!name.empty()) names.push_back(name);
      }
    }
  }
  return names;
}

// The records are generated from the tables' field lists, one member per line
// in the order of the lines; the layout stays what the program was written
// against (sizes, and members whose fields stand elsewhere in the file).
static_assert(sizeof(EvtRecord) == 492 && sizeof(CatRecord) == 316 && sizeof(ScpRecord) == 2684 &&
              sizeof(TimRecord) == 168 && sizeof(TtmRecord) == 48 && sizeof(PrfRecord) == 10476 &&
              sizeof(PerRecord) == 560 && sizeof(PctRecord) == 2360 && sizeof(PcdRecord) == 1820 &&
              sizeof(PelRecord) == 13572 && sizeof(BstRecord) == 640 && sizeof(ParRecord) == 256 &&
              sizeof(PatRecord) == 84 && sizeof(MotRecord) == 16 && sizeof(TecRecord) == 224 &&
              sizeof(CteRecord) == 268 && sizeof(TemRecord) == 36 && sizeof(TccRecord) == 16 &&
              sizeof(ElmRecord) == 180 && sizeof(EllRecord) == 60 && sizeof(DgrRecord) == 224 &&
              sizeof(WbgRecord) == 120 && sizeof(WbpRecord) == 544 && sizeof(CvmRecord) == 112 &&
              sizeof(NatRecord) == 536 && sizeof(OpeRecord) == 32 && sizeof(OouRecord) == 908 &&
              sizeof(JevRecord) == 352 && sizeof(JesRecord) == 2772 && sizeof(Je4Record) == 1640 &&
              sizeof(MesRecord) == 76 && sizeof(NenRecord) == 32 && sizeof(OquRecord) == 4020 &&
              sizeof(CfgRecord) == 92);
// Equal sizes would not reveal two members that changed places, so some offsets are fixed as well.
// The tests below build on these: with ELM_VAL at 156, its element 5 lies at 166.
static_assert(offsetof(CatRecord, CAT_NAME2L) == 63 && offsetof(CatRecord, CAT_SCPSNn) == 200 &&
              offsetof(ScpRecord, SCP_JOUTnn) == 2636 && offsetof(PrfRecord, PRF_EnnDnn) == 9696 &&
              offsetof(PrfRecord, PRF_QUALIF) == 10448 && offsetof(PctRecord, PCT_PPNAME) == 626 &&
              offsetof(PelRecord, PEL_nNWEnn) == 4050 && offsetof(BstRecord, BestPlaces) == 604 &&
              offsetof(ElmRecord, ELM_VAL) == 156 && offsetof(OouRecord, OOU_WNFLAG) == 134);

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
  // The loop sees only what RecordMappings() returns, so a layout dropped from the list would go
  // unnoticed without this count. Adding a table means raising it.
  ASSERT_EQ(RecordMappings().size(), 35u);
  for (const RecordMapping& layout : RecordMappings()) {
    SCOPED_TRACE(layout.code);
    const TableDescription* table = FindTableDescription(layout.code);
    ASSERT_NE(table, nullptr);
    std::map<std::string, int> count;
    for (const std::string& name : MappedFields(layout)) {
      // Catches a mapped name that the table does not have. The loop over the table's fields below
      // could not show it, because it starts from the fields that exist.
      EXPECT_NE(FindFieldDescription(*table, name.c_str()), nullptr) << name;
      ++count[name];
    }
    std::set<std::string> missing;
    for (const FieldDescription& field : table->Fields()) {
      auto it = count.find(field.name);
      if (it == count.end()) {
        missing.insert(field.name);
      } else {
        // Two members mapped to one field would overwrite each other's value on a write.
        EXPECT_EQ(it->second, 1) << field.name;
      }
    }
    std::set<std::string> expected;
    // A table without an entry keeps the empty set, so each of its fields must then have a member.
    if (auto it = unmapped.find(layout.code); it != unmapped.end()) expected = it->second;
    // JES leaves out 45 fields, too many to list: JES_J01TEG to JES_J15TEG, and components 11 to
    // 20 of three runs, since the members hold components 1 to 10 only.
    if (std::string(layout.code) == "JES") {
      for (int j = 1; j <= 15; ++j)
        expected.insert("JES_J" + std::string(j < 10 ? "0" : "") + std::to_string(j) + "TEG");
      for (int c = 11; c <= 20; ++c) {
        for (const char* run : {"JES_MINC", "JES_CASC", "JES_CRAV"})
          expected.insert(run + std::to_string(c));
      }
    }
    // Comparing whole sets works in both directions: a field that loses its member fails, and so
    // does a listed field that gains one, until its entry is removed.
    EXPECT_EQ(missing, expected);
  }
}

TEST(RecordMappings, MapsStayInsideTheirRecords) {
  for (const RecordMapping& layout : RecordMappings()) {
    SCOPED_TRACE(layout.code);
    for (const MemberMap& map : layout.Maps()) {
      // Only the last stored element is checked, on the footing that offsets grow with the
      // indexes. A stored count of 11 gives index 10, and an unused dimension gives 0.
      int last0 = map.dims[0].stored > 0 ? map.dims[0].stored - 1 : 0;
      int last1 = map.dims[1].stored > 0 ? map.dims[1].stored - 1 : 0;
      // Bytes the element takes in the record: the whole buffer for text, 1 for a character, 4 for
      // L, 0 and T, and 2 for the remaining codes.
      size_t width = map.code == 'S'                                           ? map.capacity
                     : (map.code == 'C')                                       ? 1
                     : (map.code == 'L' || map.code == '0' || map.code == 'T') ? 4
                                                                               : 2;
      EXPECT_LE(MapElementOffset(map, last0, last1) + width, layout.size) << map.pattern;
      if (map.code == 'S') {
        // One byte would hold just the terminator. The round trip test also takes a remainder by
        // at most capacity - 1, which must not be 0.
        EXPECT_GT(map.capacity, 1) << map.pattern;
      }
    }
  }
}

// The map of the field with this name, or null.
const MemberMap* FindMap(const char* table, const std::string& name) {
  const RecordMapping* layout = FindRecordMapping(table);
  if (layout == nullptr) return nullptr;
  for (const MemberMap& map : layout->Maps()) {
    // The pattern must equal the complete field name, so this finds maps written for one field. A
    // pattern that still needs its indexes filled in does not match the names it yields.
    if (map.kind == MapKind::Field && name == map.pattern) return &map;
  }
  return nullptr;
}

TEST(RecordMappings, SpecialNumberingPlacesEachFieldInItsElement) {
  struct Case {
    const char* table;
    const char* name;
    // As 0 is the mark for no member, a field whose member opens its record cannot be listed here.
    size_t offset;  // 0: no member holds the field
  };
  // Most numbers count from 1, so PER_MRK214 is row 2, column 14, at [1][13]. A 0 in the JE4 names
  // stands for the eleventh element, index 10. Letters take fixed columns: S is index 14 and A is
  // index 16 of PER_MRK, and DED is index 10 of PRF_EnnDnn.
  const Case cases[] = {
      {"JE4", "JE4_SCR301", offsetof(Je4Record, JE4_SCRnnn[2][0])},
      {"JE4", "JE4_SCR001", offsetof(Je4Record, JE4_SCRnnn[10][0])},
      {"JE4", "JE4_SNAM00", offsetof(Je4Record, JE4_SNAMnn[10])},
      {"JE4", "JE4_DIFFV0", offsetof(Je4Record, JE4_DIFFVn[10])},
      {"PER", "PER_MRK214", offsetof(PerRecord, PER_MRK[1][13])},
      {"PER", "PER_MRK5S", offsetof(PerRecord, PER_MRK[4][14])},
      {"PER", "PER_MRK1A", offsetof(PerRecord, PER_MRK[0][16])},
      {"PER", "PER_DMRK29", offsetof(PerRecord, PER_DMRK[1][8])},
      {"CTE", "CTE_POIN21", offsetof(CteRecord, CTE_POIN2n[0])},
      {"CTE", "CTE_PSTA28", offsetof(CteRecord, CTE_PSTA2n[7])},
      {"PRF", "PRF_E20J15", offsetof(PrfRecord, PRF_EnnJnn[19][14])},
      {"PRF", "PRF_E05DED", offsetof(PrfRecord, PRF_EnnDnn[4][10])},
      {"PRF", "PRF_E03D07", offsetof(PrfRecord, PRF_EnnDnn[2][6])},
      {"PCD", "PCD_3EST1", offsetof(PcdRecord, PCD_nESTn[2][0])},
      {"JES", "JES_J15E20", offsetof(JesRecord, JES_JnnEnn[14][19])},
      {"JES", "JES_MINC10", offsetof(JesRecord, JES_MINCnn[9])},
      {"JES", "JES_MINC11", 0},  // the member holds components 1-10 only
      {"PRF", "PRF_E01J16", 0},  // the 16th and 17th columns live only in memory
      {"PER", "PER_DMRK2A", 0},
  };
  for (const Case& c : cases) {
    const MemberMap* map = FindMap(c.table, c.name);
    if (c.offset == 0) {
      EXPECT_EQ(map, nullptr) << c.name;
      continue;
    }
    // The assertion leaves the test at once, which keeps the next line from reading through a null
    // pointer.
    ASSERT_NE(map, nullptr) << c.name;
    EXPECT_EQ(map->offset, c.offset) << c.name;
  }
}

TEST(RecordMappings, SpecialMembersLieWhereTheRecordsSayTheyDo) {
  // ELM_VAL[g + 5] is the value of grade g; the fields run VAL8, VAL9, VAL1..VAL7, VAL10, VAL11.
  const RecordMapping* elm = FindRecordMapping("ELM");
  ASSERT_NE(elm, nullptr);
  for (const MemberMap& map : elm->Maps()) {
    if (std::string(map.pattern) == "ELM_VAL4") {
      // Counting along the field order from index 0, VAL8 and VAL9 take 0 and 1, VAL1 takes 2, and
      // so VAL4 takes 5, the place of grade 0. VAL10 follows VAL7 at index 9. Each value is 2
      // bytes.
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
      // With four places in a row, [1][3] is element 1 * 4 + 3 = 7, which lies 14 bytes into
      // BestPlaces.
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

// A list's lines stand in the order of the record's members and carry their
// rows' numbers in the file; a number used twice or left out stops the build.
TEST(RecordMappings, ColumnRowsArePutInFileOrderByTheirNumbers) {
  // The group is listed last but carries number 1, so it has to move to the front. The constexpr
  // variable makes the compiler do the sorting.
  constexpr auto ordered =
      InFileOrder(std::array{Row(2, "B", Num(8)), Row(3, "C", Text(1)), Group({2}, 1, 1)});
  static_assert(ordered[0].groupRows == 1 && ordered[1].pattern[0] == 'B' &&
                ordered[2].pattern[0] == 'C');
  // Called at run time, the function throws and the test can catch it. In a constant expression
  // the same throw is a compile error. The three calls cover a number used twice, a gap at 2, and
  // a number below 1.
  EXPECT_THROW(InFileOrder(std::array{Row(1, "A", Num(8)), Row(1, "B", Num(8))}), const char*);
  EXPECT_THROW(InFileOrder(std::array{Row(1, "A", Num(8)), Row(3, "B", Num(8))}), const char*);
  EXPECT_THROW(InFileOrder(std::array{Row(0, "A", Num(8))}), const char*);
}

}  // namespace
}  // namespace skx::store
