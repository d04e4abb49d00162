// The event final ranking on the scored scenarios: the stored ranking after
// the free and after the short segment, IRM entries, shared places, and the
// team ranking in the teams' order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "feeds/odf/odf_places.h"
#include "feeds/odf/odf_ranking.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

// Feeds the ranking builder directly, without the message writer, so the tests below depend on the
// loaded level and the stored rows alone.
class OdfRanking : public OdfListTest {
 protected:
  // The builder receives the address of a local header, so the header has to live until Run has
  // returned. Only the finished text leaves the method.
  std::string Ranking() {
    const OdfMessageHeader header = Header("DT_RANKING");
    ODF2EventFinalRanking builder(&header);
    return Run(builder);
  }
  // The Result lines, each followed by its competitor's code.
  static std::vector<std::string> Results(const std::string& xml) {
    // Result and Competitor are matched by position: code i is taken from the i-th Competitor of
    // the whole message. This holds only while each Result has exactly one Competitor; an extra
    // one would shift all later codes.
    std::vector<std::string> results = Lines(xml, "Result");
    for (size_t i = 0; i < results.size(); ++i)
      results[i] += " / " + Attribute(xml, "Competitor", "Code", i);
    return results;
  }
  // Overwrites the stored row, not the loaded block, so the tests call it before Level. Points are
  // stored in hundredths: 20000 appears in the message as 200.00.
  void Entry(int32_t id, char status, int16_t place, int16_t index, int32_t points) {
    EditEntry(id, [&](store::ParRecord& row) {
      row.PAR_STAT = status;
      row.PAR_TPLACE = place;
      row.PAR_INDEX = index;
      row.PAR_TPOINT = points;
    });
  }
};

TEST_F(OdfRanking, AfterTheFreeSegmentTheStoredRankingOfEveryEntryButTheWithdrawn) {
  Open("scored-singles");
  Level(1, 3, 'C');
  const std::string xml = Ranking();
  const std::vector<std::string> results = Results(xml);
  // Stops the test here if the count differs, since the checks below read positions 0 to 2.
  ASSERT_EQ(results.size(), 3u) << Tree(xml);
  EXPECT_EQ(Attribute(xml, "Competitor", "Code", 0), "26009");
  EXPECT_EQ(Attribute(xml, "Competitor", "Code", 1), "26011");
  EXPECT_EQ(Attribute(xml, "Competitor", "Code", 2), "26010");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Attribute(xml, "Result", "Rank", i), std::to_string(i + 1));
    EXPECT_EQ(Attribute(xml, "Result", "SortOrder", i), std::to_string(i + 1));
    EXPECT_EQ(Attribute(xml, "Result", "ResultType", i), "POINTS");
  }
  EXPECT_EQ(Lines(xml, "SportDescription").size(), 1u);
  EXPECT_EQ(Attribute(xml, "SportDescription", "EventName"), "FSKMSINGLES-----------------------");
}

TEST_F(OdfRanking, StatusesPlacesAndSortOrderOfTheStoredEntries) {
  Open("scored-singles");
  KeepStoredPlaces();
  // Entries 1 and 3 share place 1 with different points, 200.00 and 190.00. Both must get Rank 1
  // and RankEqual, so the tie comes from the stored place and not from the points, while PAR_INDEX
  // still separates them as SortOrder 1 and 2.
  Entry(1, 'A', 1, 1, 20000);
  Entry(3, 'A', 1, 2, 19000);
  // Status D keeps its line and its index 3 but loses rank and result, whereas status W gives no
  // Result line at all. Four entries are edited and three lines are expected.
  Entry(2, 'D', 0, 3, 0);
  Entry(4, 'W', 0, 4, 0);
  Level(1, 3, 'C');
  EXPECT_EQ(
      Results(Ranking()),
      (std::vector<std::string>{
          R"(Result ResultType="POINTS" Result="200.00" Rank="1" RankEqual="Y" SortOrder="1" / 26009)",
          R"(Result ResultType="POINTS" Result="190.00" Rank="1" RankEqual="Y" SortOrder="2" / 26011)",
          R"(Result ResultType="IRM" IRM="DSQ" Result="" Rank="" SortOrder="3" / 26010)"}));
}

TEST_F(OdfRanking, AfterTheShortSegmentOnlyTheEntriesWhoseCompetitionEnded) {
  Open("scored-singles");
  KeepStoredPlaces();
  Entry(1, 'A', 1, 1, 8000);
  // Status N stays a POINTS line with 0.00, and its stored place 2 is not shown as a rank. U and R
  // become the IRM values DQB and WD; unlike W in the test above, R is listed.
  Entry(3, 'N', 2, 2, 0);
  Entry(2, 'U', 0, 3, 0);
  Entry(4, 'R', 0, 4, 0);
  Level(1, 2, 'C');
  const std::string xml = Ranking();
  // The active leader is left out, so the sort order starts at 2.
  EXPECT_EQ(Results(xml),
            (std::vector<std::string>{
                R"(Result ResultType="POINTS" Result="0.00" Rank="" SortOrder="2" / 26011)",
                R"(Result ResultType="IRM" IRM="DQB" Result="" Rank="" SortOrder="3" / 26010)",
                R"(Result ResultType="IRM" IRM="WD" Result="" Rank="" SortOrder="4" / 26012)"}));
  // Three Result lines are expected but just one ExtendedResult in the whole message.
  EXPECT_EQ(Lines(xml, "ExtendedResult"),
            std::vector<std::string>{R"(ExtendedResult Type="ER_FS" Code="FS_FNR")"});
}

TEST_F(OdfRanking, EqualPlacesAmongLoadedEntries) {
  Open("scored-singles");
  Level(1, 3, 'C');
  // A tie needs another entry with the same place: 2, 2 is equal and 2, 3 is not, so an entry does
  // not tie with itself. The same 2, 2 stops being equal when the second entry has status W, and
  // two entries on place 0 are not equal either.
  struct Case {
    int16_t places[4];
    char statuses[4];
    bool equal;  // of the first entry
  } cases[] = {
      {{2, 2, 1, 3}, {'A', 'A', 'A', 'A'}, true},
      {{2, 3, 1, 4}, {'A', 'A', 'A', 'A'}, false},
      {{2, 2, 1, 3}, {'A', 'W', 'A', 'A'}, false},
      {{0, 0, 1, 3}, {'A', 'A', 'A', 'A'}, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      // The loaded entries are changed in memory after Level, and each case sets all four slots,
      // so nothing carries over from the case before.
      block::Entries[i].PAR_TPLACE = c.places[i];
      block::Entries[i].PAR_STAT = c.statuses[i];
    }
    EXPECT_EQ(HasEqualCategoryPlace(block::Entries[0].PAR_ID, c.places[0]), c.equal)
        << c.places[0] << c.statuses[1];
  }
}

TEST_F(OdfRanking, TeamRankingInTheTeamsOrderWithTheirMembers) {
  Open("scored-team");
  for (int32_t id : {1, 2, 3, 4, 10, 11})
    EditRow<store::PctRecord>(id, store::PctAccess, [&](store::PctRecord& row) {
      // Codes built from the record id let the expected lines name a record directly, so R10 is
      // record 10.
      std::snprintf(row.PCT_REGNUM, sizeof row.PCT_REGNUM, "R%d", id);
    });
  // The indexes 2, 1, 3 differ from the id order, so the expected R2, R1, R3 proves that the lines
  // follow CTE_TINDEX. Team points are whole numbers, written as 20 and not as 20.00. Team 3 has 9
  // points, but its status D leaves the result empty.
  struct Team {
    int32_t id;
    int16_t index, points;
    char status;
  } teams[] = {{1, 2, 18, 'A'}, {2, 1, 20, 'A'}, {3, 3, 9, 'D'}};
  for (const Team& t : teams)
    EditRow<store::CteRecord>(t.id, store::CteAccess, [&](store::CteRecord& row) {
      row.CTE_TINDEX = t.index;
      row.CTE_TPOINT = t.points;
      row.CTE_STAT = t.status;
    });
  // The men's skater and the pairs couple of Canada skate.
  for (int32_t member : {1, 3})
    EditRow<store::TemRecord>(member, store::TemAccess,
                              [](store::TemRecord& row) { row.TEM_QUALI = 1; });
  Level(1, 2, 'C');
  const std::string xml = Ranking();
  EXPECT_EQ(Results(xml),
            (std::vector<std::string>{
                R"(Result ResultType="POINTS" Result="20" Rank="1" SortOrder="1" / R2)",
                R"(Result ResultType="POINTS" Result="18" Rank="2" SortOrder="2" / R1)",
                R"(Result ResultType="IRM" Result="" Rank="" IRM="DSQ" SortOrder="3" / R3)"}))
      << Tree(xml);
  // Canada's members without their medal extension.
  EXPECT_EQ(Lines(xml, "Athlete"), (std::vector<std::string>{R"(Athlete Code="R4" Order="1")",
                                                             R"(Athlete Code="R10" Order="3")",
                                                             R"(Athlete Code="R11" Order="4")"}));
  EXPECT_TRUE(Lines(xml, "ExtAthMedals").empty());
}

}  // namespace
}  // namespace skx::feeds
