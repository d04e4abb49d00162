// DT_CUMULATIVE_RESULT: the standing of a singles category with its result
// items, and the team competition's form with its qualification marks, team
// slots and composition; categories five to eight of a team competition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "odf_result_fixture.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/log_capture.h"

namespace skx::feeds {
namespace {

class OdfCumulative : public OdfResultTest {};

TEST_F(OdfCumulative, CategoryStandingWithResultItems) {
  Open("scored-singles");
  Load(1, 3);
  // The short program skated as well (slot 2 of the category).
  for (int i = 0; i < block::Live->EntryCount; ++i)
    if (block::Entries[i].PAR_STATn[2] == 'O') {
      block::Entries[i].PAR_STATn[1] = 'O';
      block::Entries[i].PAR_PLACEn[1] = static_cast<int16_t>(i + 1);
      block::Entries[i].PAR_POINTn[1] = static_cast<int16_t>(8000 - 100 * i);
      block::Entries[i].PAR_INDEXn[1] = static_cast<int16_t>(i + 1);
    }
  const std::string xml = Save("DT_CUM_RES");
  EXPECT_EQ(FileName(), "FSKMSINGLES-----------------------_DT_CUMULATIVE_RESULT_1.xml");
  ASSERT_FALSE(xml.empty());
  EXPECT_EQ(SchemaErrors(FilePath()), "");
  EXPECT_NE(xml.find("DocumentSubtype=\"FSKMSINGLES-----------FNL-000100--\""), std::string::npos);
  EXPECT_NE(xml.find("ResultStatus=\"INTERMEDIATE\""), std::string::npos);
  // The three who skated the free segment, by category index; the
  // withdrawn entry (its free segment 'L') is not listed.
  ASSERT_EQ(Lines(xml, "Competitor").size(), 3u) << xml;
  EXPECT_EQ(Lines(xml, "ResultItems").size(), 3u);
  // Each skater has items for the short and the free segment.
  EXPECT_EQ(Lines(xml, "ResultItem").size(), 6u);
  EXPECT_NE(xml.find("<ResultItem Unit=\"FSKMSINGLES-----------QUAL000100--\">\n"
                     "          <Result Rank=\"1\" ResultType=\"POINTS\" Result=\"80.00\" "
                     "SortOrder=\"1\"/>"),
            std::string::npos)
      << xml;
}

TEST_F(OdfCumulative, EntryStatusCases) {
  Open("scored-singles");
  Load(1, 3);
  // The three listed entries, by category index.
  const std::string before = Build("DT_CUM_RES");
  std::vector<int> rows;
  for (int i = 0; i < block::Live->EntryCount; ++i)
    if (block::Entries[i].PAR_STATn[2] == 'O') rows.push_back(i);
  ASSERT_EQ(rows.size(), 3u);
  struct Case {
    const char* name;
    char entryStatus;
    char slotStatus;       // of the loaded free segment
    const char* expected;  // the entry's Result line
  } cases[] = {
      {"free segment invalid", 'A', 'I', "Rank=\"\" ResultType=\"POINTS\" Result=\"\""},
      {"not finished", 'N', 'I', "Rank=\"\" ResultType=\"POINTS\" Result=\"\""},
      {"withdrawn", 'R', 'I', "Rank=\"\" ResultType=\"IRM\" IRM=\"WD\""},
      {"disqualified", 'D', 'I', "Rank=\"\" ResultType=\"IRM\" IRM=\"DSQ\""},
      {"disqualified by behaviour", 'U', 'I', "Rank=\"\" ResultType=\"IRM\" IRM=\"DQB\""},
  };
  const int r = rows[0];
  for (const Case& c : cases) {
    block::Entries[r].PAR_STAT = c.entryStatus;
    block::Entries[r].PAR_STATn[2] = c.slotStatus;
    block::Entries[r].PAR_PLACEn[2] = 0;
    block::Entries[r].PAR_POINTn[2] = 0;
    const std::string xml = Build("DT_CUM_RES");
    const std::string code = block::EntryPersons[r].PCT_REGNUM;
    // The entry's own Result: the one before its competitor.
    const size_t competitor = xml.find("<Competitor Code=\"" + code + "\"");
    ASSERT_NE(competitor, std::string::npos) << c.name;
    const size_t open = xml.rfind("<Result Rank=", competitor);
    ASSERT_NE(open, std::string::npos) << c.name;
    EXPECT_EQ(xml.compare(open + 8, std::string(c.expected).size(), c.expected), 0)
        << c.name << ": " << xml.substr(open, 120);
    // Its free-segment item shows the invalid result; the short one stays.
    const std::string entryPart = xml.substr(open, competitor - open);
    EXPECT_NE(entryPart.find("ResultType=\"IRM\" " +
                             std::string(c.entryStatus == 'N' ? "" : "Rank=\"\" ") + "IRM=\"" +
                             (c.entryStatus == 'A'   ? "WD"
                              : c.entryStatus == 'N' ? "FNR"
                              : c.entryStatus == 'R' ? "WD"
                              : c.entryStatus == 'D' ? "DSQ"
                                                     : "DQB") +
                             "\""),
              std::string::npos)
        << c.name << ": " << entryPart;
    EXPECT_EQ(entryPart.find("<ExtendedResults><ExtendedResult Type=\"ER\" Code=\"FNR\" "
                             "Value=\"Y\"/></ExtendedResults>") != std::string::npos,
              c.entryStatus == 'N')
        << c.name;
  }
  // Without a registration number an entry is never listed; an entry that
  // has not skated the loaded segment neither.
  block::EntryPersons[rows[1]].PCT_REGNUM[0] = '\0';
  block::Entries[rows[2]].PAR_STATn[2] = 'M';
  EXPECT_EQ(Lines(Build("DT_CUM_RES"), "Competitor").size(), 1u);
}

TEST_F(OdfCumulative, TeamForm) {
  Open("scored-team");
  for (int32_t id = 1; id <= 27; ++id) {
    store::PctRecord person{};
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0);
    CopyText(person.PCT_REGNUM, std::to_string(5000 + id).c_str());
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, &person), 0);
  }
  Load(3, 5);  // the pairs' short program: team slot 3
  struct Team {
    int16_t index, place, points, slotPoints, slotPlace;
  } teams[] = {{2, 2, 17, 8, 2}, {1, 1, 19, 9, 1}, {0, 0, 0, 0, 0}};
  for (int t = 0; t < 3; ++t) {
    store::CteRecord& team = block::TeamEntries[t];
    team.CTE_TINDEX = teams[t].index;
    team.CTE_TPLACE = teams[t].place;
    team.CTE_TPOINT = teams[t].points;
    team.CTE_POINTn[2] = teams[t].slotPoints;
    team.CTE_PLACEn[2] = team.CTE_INDEXn[2] = teams[t].slotPlace;
    team.CTE_STATn[2] = 'A';
  }
  block::TeamEntries[0].CTE_QUALIF = 'X';
  const std::string xml = Save("DT_CUM_RES");
  EXPECT_EQ(FileName(), "FSKXTEAM----------------------PR--_DT_CUMULATIVE_RESULT_1.xml");
  EXPECT_EQ(SchemaErrors(FilePath()), "");
  std::vector<std::string> results;
  for (const std::string& line : Lines(xml, "Result"))
    if (line.find("QualificationMark=") != std::string::npos) results.push_back(line);
  // Italy, Canada, then Japan without points: its key 17 puts it last.
  ASSERT_EQ(results.size(), 3u) << xml;
  EXPECT_EQ(results[0],
            "Result Rank=\"1\" ResultType=\"POINTS\" Result=\"19\" QualificationMark=\"\" "
            "SortOrder=\"1\"");
  EXPECT_EQ(results[1],
            "Result Rank=\"2\" ResultType=\"POINTS\" Result=\"17\" QualificationMark=\"Q\" "
            "SortOrder=\"2\"");
  EXPECT_EQ(results[2],
            "Result Rank=\"\" ResultType=\"POINTS\" Result=\"\" QualificationMark=\"\" "
            "SortOrder=\"3\"");
  EXPECT_NE(xml.find("<ResultItem Unit=\"FSKXTEAM--------------QUAL0003PR--\">\n"
                     "          <Result Rank=\"1\" ResultType=\"POINTS\" Result=\"9\" "
                     "SortOrder=\"1\"/>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Lines(xml, "ResultItems").size(), 2u);
  // Equal team places tie; a withdrawn team is an invalid result.
  block::TeamEntries[0].CTE_TPLACE = 1;
  block::TeamEntries[2].CTE_STAT = 'R';
  const std::vector<std::string> tied = Lines(Build("DT_CUM_RES"), "Result");
  EXPECT_EQ(AttributeOf(tied[0], "RankEqual"), "Y");
  EXPECT_EQ(tied.back(),
            "Result Rank=\"\" ResultType=\"IRM\" IRM=\"WD\" Result=\"\" QualificationMark=\"\" "
            "SortOrder=\"3\"");
  // Every member of a team is listed; a couple gives two athletes in a row.
  const std::string canada = xml.substr(xml.find("<Competitor Code=\"5001\" Type=\"T\">"));
  EXPECT_NE(canada.find("<Athlete Code=\"5010\" Order=\"3\">"), std::string::npos) << canada;
  EXPECT_NE(canada.find("<Athlete Code=\"5011\" Order=\"4\">"), std::string::npos) << canada;
}

TEST_F(OdfCumulative, TeamCategoriesBeyondFourAreLeftOut) {
  Open("scored-team");
  // A fifth category number for the men: its slot would be another's.
  store::TccRecord link{};
  link.TCC_ID = 5;
  link.TEC_ID = 1;
  link.CAT_ID = 1;
  link.TCC_NWTEC = 5;
  ASSERT_EQ(store::TccTable->AppendBlank(), xbase::kOk);
  ASSERT_EQ(store::TccAccess(-1, store::ACCESS_WRITE, &link), 0);
  Load(1, 1);
  for (int t = 0; t < 3; ++t) {
    block::TeamEntries[t].CTE_POINTn[0] = 10 - t;
    block::TeamEntries[t].CTE_PLACEn[0] = 1 + t;
    block::TeamEntries[t].CTE_STATn[0] = 'A';
  }
  support::LogCapture log;
  const std::string xml = Build("DT_CUM_RES");
  const std::string text = log.Text();
  const std::string notice = "categories 5 to 8 have no team result";
  const size_t first = text.find(notice);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(notice, first + 1), std::string::npos) << "logged once per message";
  // Each team shows its men's short program once, not again for number 5.
  EXPECT_EQ(Lines(xml, "ResultItem").size(), 3u) << xml;
}

}  // namespace
}  // namespace skx::feeds
