// The medal messages over the tables: the event's medallists when more
// categories are decided than the file holds, and the medal standings'
// twenty rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "scoring/segment/segment_load.h"

namespace skx::olympic {
namespace {

class InfMessagesTables : public ResultFileTest {};

// Five decided categories and one still running; the men (category 1)
// skate a last segment after all the others.
TEST_F(InfMessagesTables, EventMedallistsKeepTheFourLatestCategories) {
  OpenTables({
      {"EVT", "EVT_ID\tEVT_NAME\n1\tTrophy\n"},
      {"CAT",
       "CAT_ID\tEVT_ID\tCAT_NAME\tCAT_TYPE\tCAT_GENDER\tCAT_STAT\tCAT_SCPID1\tCAT_SCPID2\n"
       "1\t1\tMen\tS\tM\tD\t11\t21\n"
       "2\t1\tWomen\tS\tF\tD\t12\t0\n"
       "3\t1\tPairs\tP\tX\tD\t13\t0\n"
       "4\t1\tDance\tD\tX\tD\t14\t0\n"
       "5\t1\tSynchro\tT\tT\tD\t15\t0\n"
       "6\t1\tJunior Men\tS\tM\tA\t16\t0\n"},
      {"SCP",
       "SCP_ID\tCAT_ID\tSCP_NAME\tSCP_SNAM\tSCP_TYPE\tSCP_NWCAT\n"
       "11\t1\tFree\tFS\tF\t1\n12\t2\tFree\tFS\tF\t1\n13\t3\tFree\tFS\tF\t1\n"
       "14\t4\tFree\tFD\tF\t1\n15\t5\tFree\tFS\tF\t1\n16\t6\tFree\tFS\tF\t1\n"
       "21\t1\tExtra\tSP\tS\t2\n"},
      {"TIM",
       "TIM_ID\tEVT_ID\tSCP_ID\tTIM_DATE\tTIM_BEGTIM\n"
       "1\t1\t11\t20260210\t10:00:00\n2\t1\t12\t20260211\t10:00:00\n"
       "3\t1\t13\t20260212\t10:00:00\n4\t1\t14\t20260213\t10:00:00\n"
       "5\t1\t15\t20260214\t10:00:00\n6\t1\t16\t20260214\t18:00:00\n"
       "7\t1\t21\t20260215\t09:00:00\n"},
  });
  ASSERT_EQ(scoring::LoadSegment(1, 6, 16), 0);
  block::Live->SelectionLevel = 'S';
  WriteResultXmlMessage(Row("C93"), 2);
  ASSERT_EQ(lines_, std::vector<std::string>{"1;FSM010101_C93.INF;INF;1;0"});
  const std::string file = Read("results/INF/FSM010101_C93.INF");
  EXPECT_EQ(InfSchemaProblem(file), "");
  // Five free segments decided; the women, decided second, leave the file
  // and the men come last, on the date of their latest segment.
  EXPECT_NE(file.find("<Event_Header Number=\"5\" Total=\"4\">"), std::string::npos) << file;
  const std::string body = file.substr(file.find("<Medallists_Lists>"));
  const std::string tree = XmlTree(body.substr(0, body.find("<Note")));
  std::string units;
  for (size_t at = tree.find("Event_Unit "); at != std::string::npos;
       at = tree.find("Event_Unit ", at + 1))
    units += tree.substr(at, tree.find('\n', at) - at) + "\n";
  EXPECT_EQ(units,
            "Event_Unit Gender=\"X\" Event=\"020\"\n"
            "Event_Unit Gender=\"X\" Event=\"030\"\n"
            "Event_Unit Gender=\"X\" Event=\"400\"\n"
            "Event_Unit Gender=\"M\" Event=\"010\"\n")
      << tree;
  EXPECT_NE(tree.find("Date Value=\"20260215\" Weekday=\"Sun\""), std::string::npos) << tree;
  EXPECT_EQ(tree.find("20260211"), std::string::npos) << tree;
  // The level the output started from is loaded again.
  EXPECT_EQ(block::Live->LoadedCategoryId, 6);
  EXPECT_EQ(block::Live->LoadedSegmentId, 16);
}

// Twenty rows by rank; equal ranks keep table order, and rows ranking
// behind the twenty kept ones (first or last in the table) change nothing.
TEST_F(InfMessagesTables, MedalStandingsKeepTwentyRowsByRank) {
  std::string rows = "MES_ID\tEVT_ID\tMES_RANK\tMES_NAT\n1\t1\t21\tLATE\n";
  int id = 2;
  auto add = [&](int event, int rank, const std::string& nation) {
    rows += std::to_string(id++) + "\t" + std::to_string(event) + "\t" + std::to_string(rank) +
            "\t" + nation + "\n";
  };
  add(2, 1, "OTHER");
  for (int rank = 19; rank >= 6; --rank) add(1, rank, "N" + std::to_string(rank));
  add(1, 5, "AAA");
  for (int rank = 1; rank <= 4; ++rank) add(1, rank, "N" + std::to_string(rank));
  add(1, 5, "BBB");
  add(1, 20, "LAST");
  OpenTables({{"MES", rows}});
  EXPECT_EQ(LoadMedalStandings(1), 1);
  std::string kept;
  for (const store::MesRecord& row : MedalStandingRows)
    kept += std::to_string(row.MES_RANK) + ":" + row.MES_NAT + " ";
  EXPECT_EQ(kept,
            "1:N1 2:N2 3:N3 4:N4 5:AAA 5:BBB 6:N6 7:N7 8:N8 9:N9 10:N10 11:N11 12:N12 13:N13 "
            "14:N14 15:N15 16:N16 17:N17 18:N18 19:N19 ");
  // Another event's rows only.
  EXPECT_EQ(LoadMedalStandings(2), 1);
  EXPECT_EQ(std::string(MedalStandingRows[0].MES_NAT), "OTHER");
  EXPECT_EQ(MedalStandingRows[1].MES_RANK, 0);
}

}  // namespace
}  // namespace skx::olympic
