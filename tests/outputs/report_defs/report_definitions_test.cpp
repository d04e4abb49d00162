/*
 * Checks the fixed table of report definitions: the lookup turns a name into an index, and the
 * index gives the row with its level, code and print kind. Rows without a name keep their place,
 * so the indexes after them do not shift. The HTML lists are numbered apart from these rows, from
 * 1000 on.
 */
#include "outputs/report_defs/report_definitions.h"

#include <gtest/gtest.h>

#include <string>

namespace skx::outputs {
namespace {

TEST(ReportDefinitions, NamesAreFoundWithoutRegardToCaseAndFirstMatchWins) {
  struct Case {
    const char* name;
    int index;
  } cases[] = {
      {"result", 32},
      {"RESULT", 32},
      {"Entries", 0},
      {"WarmupPrinter", 66},
      {"OWG_ResultForSegmentTeam", 134},  // 135 has the same name
      {"OWG_TeamStanding", 136},
      {"OWG_MedallistOfEvent", 148},
      {"EntryDataCheckListTeam", 151},
      {"ElementsByCategory", 155},
      {"htmlresults", 1003},
      {"HTMLAllEvent", 1006},
      {"NoSuchReport", -1},
      {"", -1},
  };
  // A repeated name gives the lower index, 134 and not 135. The empty name gives -1 although the
  // table has unnamed rows, so those cannot be reached by name.
  for (const Case& c : cases) EXPECT_EQ(FindReportIndex(c.name), c.index) << c.name;
  EXPECT_EQ(FindReportIndex(nullptr), -1);
}

TEST(ReportDefinitions, RowsCarryLevelCodeAndPrintKind) {
  const ReportDefinition* result = ReportByIndex(32);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result->name, "Result");
  EXPECT_EQ(result->level, REPORT_LEVEL_SEGMENT);
  EXPECT_STREQ(result->orisCode, "73B");
  EXPECT_EQ(ReportByIndex(66)->printKind, '3');
  for (int i = 0; i < REPORT_COUNT; ++i) {
    if (i != 66) EXPECT_EQ(ReportByIndex(i)->printKind, '1') << i;
    // A named row always has a level; an unnamed one never.
    EXPECT_EQ(ReportByIndex(i)->name[0] == '\0', ReportByIndex(i)->level == 0) << i;
  }
  EXPECT_EQ(ReportByIndex(-1), nullptr);
  EXPECT_EQ(ReportByIndex(REPORT_COUNT), nullptr);
}

TEST(ReportDefinitions, MedallistsAndTeamCheckListSitWhereTheirFormulasAre) {
  EXPECT_STREQ(ReportByIndex(148)->orisCode, "C92A");
  EXPECT_EQ(ReportByIndex(148)->level, REPORT_LEVEL_CATEGORY);
  EXPECT_STREQ(ReportByIndex(151)->orisCode, "C38C");
  EXPECT_EQ(ReportByIndex(151)->level, REPORT_LEVEL_EVENT);
  // These rows hold an empty name, not a null pointer, so a caller can compare it without a check.
  for (int unnamed : {147, 150, 152, 153, 154}) EXPECT_STREQ(ReportByIndex(unnamed)->name, "");
}

TEST(ReportDefinitions, HtmlListNamesOnlyForTheirIndexes) {
  EXPECT_STREQ(HtmlListName(1000), "HTMLEventOverview");
  EXPECT_STREQ(HtmlListName(1004), "HTMLDeatiledClassification");
  EXPECT_EQ(HtmlListName(999), nullptr);
  EXPECT_EQ(HtmlListName(1007), nullptr);
}

}  // namespace
}  // namespace skx::outputs
