// DT_RESULT on the scored singles: the saved message and its schema, the
// start list before skating, ties, invalid results, qualification and the
// order of a competitor's children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "odf_result_fixture.h"

namespace skx::feeds {
namespace {

class OdfStartList : public OdfResultTest {
 protected:
  void SetUp() override { Open("scored-singles"); }
  // The entry slot listed at a position of the segment order.
  int Row(int position) const { return block::SegmentOrder[position].row; }
};

TEST_F(OdfStartList, ScoredShortProgramSavedAndValid) {
  Load(1, 2);
  block::Performances[Row(0)].PRF_QUALIF = 'X';
  const std::string xml = Save("DT_RES", "OFFICIAL");
  EXPECT_EQ(FileName(), "FSKMSINGLES-----------QUAL000100--_DT_RESULT_1.xml");
  ASSERT_FALSE(xml.empty());
  EXPECT_EQ(SchemaErrors(FilePath()), "");
  const std::vector<std::string> results = Lines(xml, "Result");
  // Three skated; the withdrawn entry is not listed.
  ASSERT_EQ(results.size(), 3u) << xml;
  for (size_t k = 0; k < results.size(); ++k) {
    EXPECT_EQ(AttributeOf(results[k], "SortOrder"), std::to_string(k + 1));
    EXPECT_EQ(AttributeOf(results[k], "Rank"), std::to_string(k + 1));
    EXPECT_EQ(AttributeOf(results[k], "ResultType"), "POINTS");
    EXPECT_EQ(AttributeOf(results[k], "QualificationMark"), k == 0 ? "Q" : "<none>");
  }
  EXPECT_EQ(results[0].substr(0, results[0].find(" Rank=")).find("StartSortOrder="), 7u);
  EXPECT_EQ(Lines(xml, "ExtendedResults").size(), 3u);
  // The timetable gives the first skater's start time.
  EXPECT_NE(xml.find("<EventUnitEntry Type=\"EUE\" Code=\"START_TIME\" Value=\"11:06:30\"/>"),
            std::string::npos);
  EXPECT_EQ(Lines(xml, "Officials").size(), 1u);
  EXPECT_EQ(Lines(xml, "SportDescription").size(), 1u);
}

TEST_F(OdfStartList, FreeSegmentFileNameAndChildOrder) {
  Load(2, 6);
  block::LoadedCategory->CAT_LEVEL = 'S';  // senior ladies
  const std::string xml = Save("DT_RES");
  EXPECT_EQ(FileName(), "FSKWSINGLES-----------FNL-000100--_DT_RESULT_1.xml");
  EXPECT_EQ(SchemaErrors(FilePath()), "");
  // MUSIC and GROUP come before the composition, which ends
  // every competitor; a free segment never carries QualificationMark.
  EXPECT_EQ(xml.find("QualificationMark"), std::string::npos);
  const std::string line = Build("DT_RES");
  const std::string first = line.substr(line.find("<Competitor "));
  const size_t music = first.find("Code=\"MUSIC\"");
  const size_t group = first.find("Code=\"GROUP\"");
  const size_t composition = first.find("<Composition>");
  ASSERT_NE(music, std::string::npos) << first;
  EXPECT_LT(music, group);
  EXPECT_LT(group, composition);
  size_t ends = 0;
  for (size_t at = 0; (at = line.find("</Composition></Competitor>", at)) != std::string::npos;
       ++at)
    ++ends;
  EXPECT_EQ(ends, Lines(line, "Competitor").size());
}

TEST_F(OdfStartList, StartListBeforeSkating) {
  Load(1, 2);
  for (int i = 0; i < block::MAX_ENTRIES; ++i) block::Performances[i].PRF_STAT = 'M';
  block::Entries[Row(1)].PAR_STAT = '\0';     // no status: not listed
  block::Performances[Row(2)].PRF_STNUM = 0;  // no start number: not listed
  const std::string xml = Build("C51A2");
  const std::vector<std::string> results = Lines(xml, "Result");
  ASSERT_EQ(results.size(), 1u) << xml;
  EXPECT_EQ(results[0],
            "Result StartSortOrder=\"" + std::to_string(block::Performances[Row(0)].PRF_STNUM) +
                "\" StartOrder=\"" + std::to_string(block::Performances[Row(0)].PRF_STNUM) +
                "\" SortOrder=\"1\"");
  EXPECT_TRUE(Lines(xml, "ExtendedResults").empty());
  EXPECT_NE(xml.find("ResultStatus=\"START_LIST\""), std::string::npos);
}

TEST_F(OdfStartList, TiesAndInvalidResults) {
  struct Case {
    const char* name;
    char entryStatus;
    int32_t team;      // TEC_ID of the loaded team competition
    int16_t dsqaf;     // SCP_DSQAF
    const char* line;  // the second Result's attributes after StartOrder
  } cases[] = {
      {"disqualified, individual", 'D', 0, 1,
       "Rank=\"\" ResultType=\"IRM\" IRM=\"DSQ\" SortOrder=\"2\""},
      {"disqualified, team keeps the score", 'D', 1, 1,
       "Rank=\"2\" ResultType=\"POINTS\" Result=\"%\" IRM=\"DSQ\" SortOrder=\"2\""},
      {"disqualified by behaviour, team without the switch", 'U', 1, 0,
       "Rank=\"\" ResultType=\"IRM\" IRM=\"DQB\" SortOrder=\"2\""},
      {"withdrawn", 'R', 0, 0, "Rank=\"\" ResultType=\"IRM\" IRM=\"WD\" SortOrder=\"2\""},
      {"not finished", 'N', 0, 0, "Rank=\"\" ResultType=\"IRM\" IRM=\"FNR\" SortOrder=\"2\""},
      {"active entry without a score", 'A', 0, 0,
       "Rank=\"\" ResultType=\"IRM\" IRM=\"WD\" SortOrder=\"2\""},
  };
  Load(1, 2);
  const int first = Row(0);
  const int second = Row(1);
  const int third = Row(2);
  for (const Case& c : cases) {
    block::Entries[second].PAR_STAT = c.entryStatus;
    block::Performances[second].PRF_STAT = 'I';
    block::LoadedTeamCompetition->TEC_ID = c.team;
    block::CurrentSegment->SCP_DSQAF = c.dsqaf;
    const std::string xml = Build("DT_RES");
    const std::vector<std::string> results = Lines(xml, "Result");
    ASSERT_EQ(results.size(), 3u) << c.name;
    std::string expected = c.line;
    const size_t points = expected.find('%');
    if (points != std::string::npos)
      expected.replace(points, 1, AttributeOf(xml.substr(0, 0) + results[1], "Result"));
    EXPECT_EQ(results[1].substr(results[1].find("Rank=")), expected) << c.name;
    // The invalid performance has no extended results; the others do.
    EXPECT_EQ(Lines(xml, "ExtendedResults").size(), 2u) << c.name;
  }
  // Two scored entries on the same place both carry RankEqual; place 0
  // never ties.
  block::Entries[second].PAR_STAT = 'A';
  block::Performances[second].PRF_STAT = 'O';
  block::Performances[second].PRF_PLACE = block::Performances[first].PRF_PLACE;
  block::Performances[third].PRF_PLACE = 0;
  block::LoadedTeamCompetition->TEC_ID = 0;
  const std::vector<std::string> results = Lines(Build("DT_RES"), "Result");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(AttributeOf(results[0], "RankEqual"), "Y");
  EXPECT_EQ(AttributeOf(results[1], "RankEqual"), "Y");
  EXPECT_EQ(AttributeOf(results[2], "RankEqual"), "<none>");
}

}  // namespace
}  // namespace skx::feeds
