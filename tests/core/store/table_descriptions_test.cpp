/*
 * Checks the built-in table descriptions as plain data; no table file is made here. One test
 * compares every description with stated figures, the next applies naming and type rules to the
 * whole list, and the others look closely at chosen tag texts, neighbouring fields and lookups.
 * Tables are reached either by walking TableDescriptions() or by code through
 * FindTableDescription, whose null result has to be ruled out before the lists are read. The tests
 * only read, so their order does not matter. A changed field or tag list needs its stated figures
 * changed with it.
 */
#include "core/store/table_descriptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace skx::store {
namespace {

// Field count, record length (deletion flag included) and tag count of every
// table, as the table headings state them. The descriptions are checked
// against these figures, so a field dropped or mistyped in a list shows up.
struct Figures {
  const char* code;
  size_t fields;
  size_t recordLength;
  size_t tags;
};

// The record length is one byte for the deletion flag plus the field lengths: for MOT, 26 leaves
// 25 bytes for its four fields. The tag column adds up to the 175 that the next test expects, so a
// new tag has to be entered in both places.
const Figures kStated[] = {
    {"EVT", 28, 494, 2},    {"CAT", 37, 344, 3},     {"SCP", 235, 2891, 5}, {"TIM", 42, 266, 5},
    {"TTM", 14, 73, 4},     {"PRF", 1089, 11872, 8}, {"PCT", 93, 2273, 9},  {"PCD", 12, 1818, 3},
    {"PEL", 208, 13479, 3}, {"BST", 34, 632, 3},     {"PAR", 66, 285, 9},   {"PAT", 23, 128, 3},
    {"MOT", 4, 26, 5},      {"TEC", 22, 261, 4},     {"CTE", 113, 280, 7},  {"TEM", 12, 50, 10},
    {"TCC", 4, 27, 5},      {"ELM", 22, 230, 4},     {"ELL", 3, 67, 3},     {"DGR", 11, 223, 3},
    {"WBG", 6, 119, 2},     {"WBP", 17, 544, 3},     {"CVM", 4, 117, 3},    {"NAT", 11, 530, 5},
    {"OPE", 6, 39, 6},      {"OOU", 29, 918, 2},     {"OBO", 68, 276, 4},   {"OJE", 68, 276, 4},
    {"JEV", 127, 543, 6},   {"JES", 777, 4179, 6},   {"JE4", 508, 2483, 6}, {"JPS", 6, 81, 3},
    {"PJS", 7, 74, 3},      {"PPRF", 186, 4646, 4},  {"POAC", 19, 89, 4},   {"MES", 33, 82, 1},
    {"NEN", 11, 38, 1},     {"MED", 5, 21, 1},       {"CFG", 8, 96, 1},     {"OQU", 53, 4002, 2},
    {"PER", 258, 1490, 6},  {"PTTM", 14, 73, 4},
};

TEST(TableDescriptions, FieldCountsAndRecordLengthsMatchTheStatedFigures) {
  // The loop walks the stated rows, not the descriptions, so a table added without a row here
  // would go unnoticed if the two sizes were not compared first.
  ASSERT_EQ(TableDescriptions().size(), std::size(kStated));
  for (const Figures& stated : kStated) {
    // The expectations below do not name the table, so the trace puts its code into their failure
    // messages.
    SCOPED_TRACE(stated.code);
    const TableDescription* table = FindTableDescription(stated.code);
    // This stops the test instead of only noting a failure, because the lines below follow the
    // pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Fields().size(), stated.fields);
    EXPECT_EQ(RecordLength(*table), stated.recordLength);
    EXPECT_EQ(table->Tags().size(), stated.tags);
  }
}

TEST(TableDescriptions, NamesTypesAndFlagsAreWellFormed) {
  size_t tags = 0;
  for (const TableDescription& table : TableDescriptions()) {
    SCOPED_TRACE(table.code);
    // Made anew for each table: a name has to be unique within its table, not across tables.
    std::set<std::string> names;
    for (const FieldDescription& field : table.Fields()) {
      // A dBASE field name has room for ten characters; PRF_PNEED1 just fits.
      EXPECT_LE(std::strlen(field.name), 10u) << field.name;
      EXPECT_TRUE(names.insert(field.name).second) << "duplicate " << field.name;
      EXPECT_NE(std::strchr("CND", field.type), nullptr) << field.name;
      EXPECT_GT(field.length, 0);
      // dBASE keeps a date as eight digits, year, month and day, so another length could not hold
      // one.
      if (field.type == 'D') {
        EXPECT_EQ(field.length, 8) << field.name;
      }
      if (field.type != 'N') {
        EXPECT_EQ(field.decimals, 0) << field.name;
      }
    }
    for (const TagDescription& tag : table.Tags()) {
      ++tags;
      EXPECT_LE(std::strlen(tag.name), 10u) << tag.name;
      // The flag is compared with kUniqueTag itself, so any other nonzero value fails instead of
      // passing as true.
      EXPECT_TRUE(tag.unique == 0 || tag.unique == kUniqueTag) << tag.name;
      EXPECT_EQ(tag.descending, 0) << tag.name;
    }
  }
  EXPECT_EQ(tags, 175u);
}

TEST(TableDescriptions, KeepTheExactExpressionTexts) {
  struct Case {
    const char* table;
    // Position in Tags(), so the cases hold the order of the tags as well as their texts.
    size_t tag;
    const char* name;
    const char* key;
    const char* filter;
    int unique;
  };
  const Case cases[] = {
      // Index tags keep their sixteen leading blanks; most filters one leading blank.
      {"EVT", 1, "EVT_IDX", "                EVT_ID", " .not. deleted()", 0},
      {"CAT", 0, "CAT_ID", "CAT_ID", ".not. deleted()", kUniqueTag},
      {"TIM", 2, "TIM_DATETI", "str(evt_id,8)+DTOS(TIM_DATE)+TIM_BEGTIM", " .not. deleted()", 0},
      {"CVM", 1, "CVM_SORT", "Str(CVT_ID,8)+CVM_FROM", " .not. deleted()", 0},
      {"JPS", 0, "JPS", "JPS_SORT", "", 0},
      {"TTM", 0, "TTM_ID", "TTM_ID", " .not. deleted()", 0},
      {"OQU", 1, "OQU_STAT", "OQU_STAT+str(OQU_ID,8)", " .not. deleted()", 0},
  };
  for (const Case& c : cases) {
    const TableDescription* table = FindTableDescription(c.table);
    ASSERT_NE(table, nullptr);
    // The index is checked before it is used, since the list would otherwise be read past its end.
    ASSERT_LT(c.tag, table->Tags().size());
    const TagDescription& tag = table->Tags()[c.tag];
    EXPECT_STREQ(tag.name, c.name);
    // Compared character by character, so blanks and letter case count: TIM_DATETI is written with
    // "str(" and CVM_SORT with "Str(".
    EXPECT_STREQ(tag.key, c.key);
    EXPECT_STREQ(tag.filter, c.filter);
    EXPECT_EQ(tag.unique, c.unique) << c.name;
  }
}

// Fields must stand in the file in the order other programs expect; numbered
// runs, groups and the odd numberings are where a list written with counts
// could change it.
TEST(TableDescriptions, NumberedRunsKeepTheFileOrder) {
  struct Case {
    const char* table;
    std::vector<std::string> adjacent;  // names that follow one another
  };
  // The cases sit where a simple count would go wrong. JE4_SNAM09 is followed by 00, not 10;
  // PER_MRK114 is followed by the S, R and A fields before PER_MRK201; and CTE_POINT8 is followed
  // by CTE_POIN21, which drops the T to stay within ten characters.
  const Case cases[] = {
      {"PRF", {"PRF_M1TOT", "PRF_M1RES", "PRF_M2TOT", "PRF_M2RES", "PRF_PNEED1"}},
      {"PRF", {"PRF_XBVE20", "PRF_E01J01"}},
      {"PRF", {"PRF_E01J15", "PRF_E01PNL", "PRF_E01RES", "PRF_E02J01"}},
      {"PRF", {"PRF_E20RES", "PRF_C01J01"}},
      {"PRF", {"PRF_C10J16", "PRF_C10PNL", "PRF_C10RES", "PRF_E01HLF"}},
      {"PRF", {"PRF_D01J15", "PRF_D02J01"}},
      {"PRF", {"PRF_D03J15", "PRF_E01D01", "PRF_E02D01"}},
      {"PRF", {"PRF_E20D01", "PRF_E01D02"}},
      {"PRF", {"PRF_E20D10", "PRF_E01BON"}},
      {"JES", {"JES_J15E01", "JES_J01E02"}},
      {"JES", {"JES_D01NAM", "JES_D01VAL", "JES_D01COU", "JES_D02NAM"}},
      {"JES", {"JES_J15D01", "JES_JDED01", "JES_J01D02"}},
      {"JE4", {"JE4_SNAM09", "JE4_SNAM00", "JE4_STNUM"}},
      {"JE4", {"JE4_SCR915", "JE4_SCR001"}},
      {"JE4", {"JE4_DIFFV9", "JE4_DIFFV0", "JE4_DIF101"}},
      {"PER", {"PER_MRK114", "PER_MRK1S", "PER_MRK1R", "PER_MRK1A", "PER_MRK201"}},
      {"PER", {"PER_DMRK19", "PER_DMRK21"}},
      {"BST", {"BST_4PBDAT", "BST_PLACE", "BST_INDEX", "BST_5PBSCR"}},
      {"CTE", {"CTE_POINT8", "CTE_POIN21"}},
      {"ELM", {"ELM_VAL9", "ELM_VAL1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adjacent.front());
    const TableDescription* table = FindTableDescription(c.table);
    ASSERT_NE(table, nullptr);
    // Only the first name is looked up. The others are reached by stepping the pointer, which
    // works because the fields of a table lie side by side in memory.
    const FieldDescription* field = FindFieldDescription(*table, c.adjacent.front().c_str());
    ASSERT_NE(field, nullptr);
    for (const std::string& name : c.adjacent) {
      // After the last field the pointer stands one past the end, so it is checked before each
      // read. A mere mismatch of names does not stop the walk, and the later neighbours are still
      // compared.
      ASSERT_LT(field, table->Fields().data() + table->Fields().size()) << name;
      EXPECT_EQ(name, field->name);
      ++field;
    }
  }
}

TEST(TableDescriptions, LookupOfUnknownNamesGivesNull) {
  EXPECT_EQ(FindTableDescription("XYZ"), nullptr);
  const TableDescription* oqu = FindTableDescription("OQU");
  ASSERT_NE(oqu, nullptr);
  const FieldDescription* datad = FindFieldDescription(*oqu, "OQU_DATAD");
  ASSERT_NE(datad, nullptr);
  // 256 does not fit into one byte, so the length member of a field description has to be wider
  // than that.
  EXPECT_EQ(datad->length, 256);  // the one character field wider than 255
  EXPECT_EQ(FindFieldDescription(*oqu, "OQU_NONE"), nullptr);
}

}  // namespace
}  // namespace skx::store
