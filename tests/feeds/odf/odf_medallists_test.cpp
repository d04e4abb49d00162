// The medallists of an event and by discipline on the scored scenarios:
// finished medal units only, ties, statuses without medals, team medals,
// the counts of the event's medal events, and the level loaded before
// loaded again afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "feeds/odf/odf_medallists.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

class OdfMedallists : public OdfListTest {
 protected:
  // The builder gets the header's address, so the header is a local that outlives it. Run returns
  // the text by value, and nothing refers to either afterwards.
  std::string OfEvent() {
    const OdfMessageHeader header = Header("DT_MEDALLISTS");
    Odf2MedallistsOfEvent builder(&header);
    return Run(builder);
  }
  std::string ByDiscipline() {
    const OdfMessageHeader header = Header("DT_MEDALLISTS_DISCIPLINE");
    ODF2MedallistsByDiscipline builder(&header);
    return Run(builder);
  }
  // The default 'h' counts as finished, as does 'g'; the tests below use 'c' and 'e' for a unit
  // that is not finished yet.
  void Finish(int32_t segment, char status = 'h') {
    EditTime(segment, [&](store::TimRecord& row) { row.TIM_STATUS = status; });
  }
  // The place set here counts only after KeepStoredPlaces; otherwise the event is ranked anew when
  // the level is loaded.
  void Entry(int32_t id, char status, int16_t place) {
    EditEntry(id, [&](store::ParRecord& row) {
      row.PAR_STAT = status;
      row.PAR_TPLACE = place;
    });
  }
  // Each medal's code with its competitor's code and order.
  static std::vector<std::string> Medals(const std::string& xml) {
    std::vector<std::string> medals;
    // Pairs the nth Medal with the nth Competitor, which holds as long as a medal element contains
    // one competitor. Tied skaters get a medal element each, so two golds appear as "ME_GOLD 26009
    // 1" and "ME_GOLD 26011 2".
    for (size_t i = 0; i < Lines(xml, "Medal").size(); ++i)
      medals.push_back(Attribute(xml, "Medal", "Code", i) + " " +
                       Attribute(xml, "Competitor", "Code", i) + " " +
                       Attribute(xml, "Competitor", "Order", i));
    return medals;
  }
  // Checks the ids in the live block as well as the loaded records, so a builder that restores
  // just one of the two is caught.
  void ExpectLevel(int32_t category, int32_t segment) {
    EXPECT_EQ(block::Live->LoadedCategoryId, category);
    EXPECT_EQ(block::Live->LoadedSegmentId, segment);
    EXPECT_EQ(block::LoadedCategory->CAT_ID, category);
    EXPECT_EQ(block::CurrentSegment->SCP_ID, segment);
  }
};

// Covers both conditions separately: segment 3 gives medals but is unfinished, and segment 2 is
// finished but gives none. The message is still built, with its ExtendedInfos, when there is no
// medal to list.
TEST_F(OdfMedallists, NoMedalsBeforeTheMedalUnitIsFinished) {
  Open("scored-singles");
  for (char status : {'c', 'e'}) {
    Finish(3, status);
    Level(1, 3, 'C');
    const std::string xml = OfEvent();
    EXPECT_TRUE(Lines(xml, "Medal").empty()) << status << Tree(xml);
    EXPECT_EQ(Lines(xml, "ExtendedInfos").size(), 1u);
  }
  // A finished unit that gives no medals.
  Finish(2, 'h');
  Level(1, 2, 'C');
  EXPECT_TRUE(Lines(OfEvent(), "Medal").empty());
}

TEST_F(OdfMedallists, FinishedMedalUnitGivesItsPlacesWithTheUnitsDate) {
  Open("scored-singles");
  Finish(3, 'g');
  Level(1, 3, 'C');
  const std::string xml = OfEvent();
  // The order is 1 for all three because it counts the competitors who share a medal, not the
  // places.
  EXPECT_EQ(Medals(xml),
            (std::vector<std::string>{"ME_GOLD 26009 1", "ME_SILVER 26011 1", "ME_BRONZE 26010 1"}))
      << Tree(xml);
  EXPECT_EQ(Lines(xml, "Medal")[0],
            R"(Medal Date="2026-02-14" Code="ME_GOLD" Unit="FSKMSINGLES-----------FNL---------")");
  EXPECT_EQ(Lines(xml, "Athlete").size(), 3u);
  ExpectLevel(1, 3);
}

TEST_F(OdfMedallists, TiesShareTheMedalAndOtherStatusesGetNone) {
  Open("scored-singles");
  KeepStoredPlaces();
  Finish(3);
  struct Case {
    // Position i in both arrays belongs to entry i + 1, and entries 1 to 4 are the skaters 26009
    // to 26012. In the first case places 1, 3, 1 give two golds and a bronze, with no silver. In
    // the last, the entry in place 1 has status 'U', so no gold is given and nobody moves up.
    char statuses[4];
    int16_t places[4];
    std::vector<std::string> medals;
  } cases[] = {
      {{'A', 'A', 'A', 'W'},
       {1, 3, 1, 0},
       {"ME_GOLD 26009 1", "ME_GOLD 26011 2", "ME_BRONZE 26010 1"}},
      {{'A', 'N', 'R', 'D'}, {1, 2, 3, 2}, {"ME_GOLD 26009 1"}},
      {{'U', 'A', 'A', 'A'},
       {1, 2, 2, 3},
       {"ME_SILVER 26010 1", "ME_SILVER 26011 2", "ME_BRONZE 26012 1"}},
  };
  for (const Case& c : cases) {
    // All four entries are rewritten for each case, so nothing carries over from the one before.
    // Level then loads the new rows.
    for (int32_t id = 1; id <= 4; ++id) Entry(id, c.statuses[id - 1], c.places[id - 1]);
    Level(1, 3, 'C');
    const std::string xml = OfEvent();
    EXPECT_EQ(Medals(xml), c.medals) << Tree(xml);
  }
}

TEST_F(OdfMedallists, TeamMedalsHoldTheTeamsWithTheirMembersMedals) {
  Open("scored-team");
  for (int32_t id : {1, 2, 3, 5, 22, 23})
    EditRow<store::PctRecord>(id, store::PctAccess, [&](store::PctRecord& row) {
      // Gives the persons codes that name their row, so that R22 in the message can be traced to
      // id 22.
      std::snprintf(row.PCT_REGNUM, sizeof row.PCT_REGNUM, "R%d", id);
    });
  // Italy's men's skater and ice dance couple skate the final, its pairs do not.
  for (int32_t member : {5, 8})
    EditRow<store::TemRecord>(member, store::TemAccess,
                              [](store::TemRecord& row) { row.TEM_FINAL = 1; });
  Finish(8);
  Level(4, 8, 'C');
  const std::string xml = OfEvent();
  EXPECT_EQ(Medals(xml),
            (std::vector<std::string>{"ME_GOLD R2 1", "ME_SILVER R1 1", "ME_BRONZE R3 1"}))
      << Tree(xml);
  EXPECT_EQ(Attribute(xml, "Medal", "Unit"), "FSKXTEAM--------------FNL-----DC--");
  EXPECT_EQ(Attribute(xml, "Competitor", "Type"), "T");
  // The gold team's members, each with the discipline of his medal.
  EXPECT_EQ(Lines(xml, "Athlete").size(), 3u) << Tree(xml);
  EXPECT_EQ(Attribute(xml, "Athlete", "Code", 1), "R22");
  EXPECT_EQ(Attribute(xml, "Athlete", "Order", 2), "5");
  EXPECT_EQ(Lines(xml, "ExtAthMedal").size(), 3u);
  // The value is 34 characters long; dropping the first 31 leaves the three that tell the
  // discipline.
  EXPECT_EQ(Attribute(xml, "ExtAthMedal", "Value", 1).substr(31), "DNC");
}

TEST_F(OdfMedallists, ByDisciplineCountsTheMedalEventsAndListsTheFinishedOnes) {
  Open("scored-singles");
  // Three medal segments, one of them finished; a finished segment without medal.
  EditSegment(2, [](store::ScpRecord& row) { row.SCP_MED = 1; });
  // The total of 3 is made up of segments 2, 3 and 6. Segment 3 alone counts as finished: segment
  // 1 is finished too, but is no medal segment.
  Finish(3);
  Finish(1);
  Level(2, 5, 'S');
  const std::string xml = ByDiscipline();
  EXPECT_EQ(
      Lines(xml, "Discipline"),
      std::vector<std::string>{
          R"(Discipline Code="FSK-------------------------------" TotalEvents="3" FinishedEvents="1")"})
      << Tree(xml);
  EXPECT_EQ(
      Lines(xml, "Event"),
      std::vector<std::string>{
          R"(Event Code="FSKMSINGLES-----------------------" Date="2026-02-14" EventName="FSKMSINGLES-----------------------")"});
  // Here the date stands on the Event element, so the medal has its code only, without the Date
  // and Unit of the event's own message.
  EXPECT_EQ(Lines(xml, "Medal")[0], R"(Medal Code="ME_GOLD")");
  EXPECT_EQ(Medals(xml).size(), 3u);
  EXPECT_TRUE(Lines(xml, "ExtendedInfos").empty());
  // The junior women's short program is loaded again.
  ExpectLevel(2, 5);
  // The builder has to load another category to list the men's medals, so the selection level must
  // come back along with the ids.
  EXPECT_EQ(block::Live->SelectionLevel, 'S');
}

// Two categories are finished, and the medals of the second begin again with gold instead of
// continuing the first one's list. The event elements follow the order of the categories.
TEST_F(OdfMedallists, EachEventCountsItsOwnMedallists) {
  Open("scored-singles");
  Finish(3);
  Finish(6);
  WriteCommonCodes();
  Level(1, 2, 'C');
  const std::string xml = ByDiscipline();
  EXPECT_EQ(Attribute(xml, "Discipline", "FinishedEvents"), "2");
  ASSERT_EQ(Lines(xml, "Event").size(), 2u) << Tree(xml);
  EXPECT_EQ(Attribute(xml, "Event", "Code", 1), "FSKWSINGLES-JUNIOR----------------");
  EXPECT_EQ(Medals(xml), (std::vector<std::string>{"ME_GOLD 26009 1", "ME_SILVER 26011 1",
                                                   "ME_BRONZE 26010 1", "ME_GOLD 26014 1",
                                                   "ME_SILVER 26013 1", "ME_BRONZE 26015 1"}));
  ExpectLevel(1, 2);
}

}  // namespace
}  // namespace skx::feeds
