// The standings messages of the TV feed: FSCMP on the scored singles and the
// scored team event, FSTEA on the team event. The loaded block is changed in
// place to make each case.
#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "outputs/output_defs/feed_contract.h"
#include "shared/codes/result_codes.h"
#include "tv_fixture.h"

namespace skx::feeds {
namespace {

using outputs::FEED_DISTRIBUTE;

// Has no SetUp of its own: each test opens its scenario, loads a level and then edits the block in
// memory. The tests repeat those edits after every further Level, because they belong to the block
// that was loaded at the time.
class TvStandings : public TvFeedTest {
 protected:
  // Row of the loaded entry whose person has that id.
  static int Row(int32_t personId) {
    // The row found here is valid for EntryPersons, Entries and Performances alike, which run in
    // parallel.
    for (int i = 0; i < block::Live->EntryCount; ++i)
      if (block::EntryPersons[i].PCT_ID == personId) return i;
    // Marks the test as failed but still returns a row, so the caller's indexing stays within the
    // arrays.
    ADD_FAILURE() << "no entry of person " << personId;
    return 0;
  }
  // Registration numbers "A<row>" for every loaded entry, in memory.
  static void RegisterEntries() {
    for (int i = 0; i < block::Live->EntryCount; ++i)
      CopyText(block::EntryPersons[i].PCT_REGNUM, ("A" + std::to_string(i)).c_str());
  }
  // Goes through the store and not the block, using the segment's schedule row. The medal tests
  // pass 'h' for a finished segment.
  void Finish(int32_t segment, char status) {
    store::TimRecord row{};
    ASSERT_EQ(store::TimAccessBySegment(segment, store::ACCESS_READ, &row), 0);
    row.TIM_STATUS = status;
    ASSERT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_WRITE, &row), 0);
  }
  std::string Message(const std::string& code) {
    Send(code, FEED_DISTRIBUTE);
    // The name is built at segment level, so a segment has to be loaded before the call.
    const std::string name = MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                                block::CurrentSegment, 'S', false) +
                             "_" + code + ".tvd";
    // Every message fetched this way is also checked against the schema, whatever the test itself
    // looks at.
    EXPECT_EQ(SchemaErrors(folder_.File("tv1/" + name)), "") << name;
    return File(name);
  }
  // The competitors or teams as "id:attribute" in message order.
  std::vector<std::string> Column(const std::string& xml, const std::string& element,
                                  const std::string& id, const std::string& attribute) {
    std::vector<std::string> column;
    for (const Attributes& a : Elements(xml, element))
      column.push_back(ValueOf(a, id) + ":" + ValueOf(a, attribute));
    return column;
  }
};

TEST_F(TvStandings, CompetitorsInResultOrderWithTheirMarks) {
  Open("scored-singles");
  Level(1, 3);  // the men's free skating, the category's medal segment
  RegisterEntries();
  const int a = Row(9), b = Row(10), c = Row(11), d = Row(12);
  // The indexes ask for the order b, c, a. They differ from the order of the rows' ids, so a
  // message that just follows the ids fails.
  block::Entries[a].PAR_INDEX = 3;
  block::Entries[b].PAR_INDEX = 1;
  block::Entries[c].PAR_INDEX = 2;
  block::Entries[d].PAR_INDEX = 0;  // withdrawn before this segment: after all others
  // The slots count from 0, so [2] is the category's third segment, the one loaded here.
  block::Entries[d].PAR_STATn[2] = 'L';
  block::Performances[d].PRF_STAT = 'L';
  for (int row : {a, b, c}) {
    block::Entries[row].PAR_STAT = 'A';
    block::Performances[row].PRF_STAT = 'O';
  }
  block::Entries[b].PAR_TPLACE = 1;
  block::Entries[c].PAR_TPLACE = 2;
  // Place 4 with index 3: the display position expected below is 3, so it follows the index, while
  // place 4 earns no medal.
  block::Entries[a].PAR_TPLACE = 4;
  block::Live->CurrentStartNumber = block::Performances[c].PRF_STNUM;
  block::Live->LastStartNumber = block::Performances[c].PRF_STNUM;  // current and last: last
  Finish(3, 'h');
  const std::string xml = Message("FSCMP");
  const std::string A = "A" + std::to_string(a), B = "A" + std::to_string(b),
                    C = "A" + std::to_string(c), D = "A" + std::to_string(d);
  // The withdrawn entry is listed last with an empty position.
  EXPECT_EQ(Column(xml, "FS_Competitor", "athlete_id1", "total_displaypos"),
            (std::vector<std::string>{B + ":1", C + ":2", A + ":3", D + ":"}));
  EXPECT_EQ(Column(xml, "FS_Competitor", "athlete_id1", "medal"),
            (std::vector<std::string>{B + ":Gold", C + ":Silver", A + ":", D + ":"}));
  // Nobody is marked as current, because the current skater is also the last one scored and that
  // mark wins.
  EXPECT_EQ(Column(xml, "FS_Competitor", "athlete_id1", "current_competitor"),
            (std::vector<std::string>{B + ":", C + ":", A + ":", D + ":"}));
  EXPECT_EQ(Column(xml, "FS_Competitor", "athlete_id1", "last_scored"),
            (std::vector<std::string>{B + ":", C + ":X", A + ":", D + ":"}));
  EXPECT_EQ(Column(xml, "FS_Competitor", "athlete_id1", "irm"),
            (std::vector<std::string>{B + ":", C + ":", A + ":", D + ":WD"}));
  // A single skater has no second athlete, but the attribute is still written, empty.
  EXPECT_EQ(Attribute(xml, "FS_Competitor", "athlete_id2"), "");

  // Without a registration number, or marked 'M', nobody is listed; the
  // current skater who is not the last one scored is marked.
  block::EntryPersons[a].PCT_REGNUM[0] = '\0';
  block::Performances[d].PRF_STAT = 'M';
  block::Live->LastStartNumber = block::Performances[b].PRF_STNUM;
  const std::string fewer = Message("FSCMP");
  // Entry a is gone for lack of a number and d because of its 'M'. Entry c is still current while
  // the last start number is now b's, so c gets the mark.
  EXPECT_EQ(Column(fewer, "FS_Competitor", "athlete_id1", "current_competitor"),
            (std::vector<std::string>{B + ":", C + ":X"}));
}

TEST_F(TvStandings, StartStandingAndSegmentColumns) {
  Open("scored-singles");
  Level(1, 1);  // the first segment: nothing before it
  RegisterEntries();
  const int a = Row(9);
  // Fills the slot of the loaded segment itself. If the start columns read it by mistake, they
  // would show rank 2 and not be empty.
  block::Entries[a].PAR_STATn[0] = 'O';
  block::Entries[a].PAR_PLACEn[0] = 2;
  const std::string first = Message("FSCMP");
  const Attributes* row = nullptr;
  // The pointer row leads into this vector, so it must not be used after the vector is assigned
  // again further down.
  std::vector<Attributes> all = Elements(first, "FS_Competitor");
  for (const Attributes& r : all)
    if (ValueOf(r, "athlete_id1") == "A" + std::to_string(a)) row = &r;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(ValueOf(*row, "start_rank"), "");
  EXPECT_EQ(ValueOf(*row, "start_score"), "");

  Level(1, 2);  // the second: the standing after the first
  RegisterEntries();
  const int b = Row(10);
  store::ParRecord& entry = block::Entries[b];
  // Slot 0 is the first segment and slot 1 the loaded one. The place 2, the index 3 and the points
  // 8512 should appear as start rank 2, display position 3 and score 85.12. The 9000 of slot 1
  // should appear as 90.00 in the second segment's column only.
  entry.PAR_STATn[0] = 'O';
  entry.PAR_PLACEn[0] = 2;
  entry.PAR_IINDXn[0] = 3;
  entry.PAR_POINTn[0] = 8512;
  entry.PAR_STATn[1] = 'O';
  entry.PAR_POINTn[1] = 9000;
  entry.PAR_PLACEn[1] = 1;
  const int c = Row(11);
  // An entry with status 'I' keeps its rank from the first segment, but its start score stays
  // empty.
  block::Entries[c].PAR_STATn[0] = 'I';
  block::Entries[c].PAR_PLACEn[0] = 4;
  // A disqualified entry in a segment that keeps no scores of them.
  const int d = Row(12);
  block::Entries[d].PAR_STAT = 'D';
  block::CurrentSegment->SCP_DSQAF = 0;
  // The performance itself is an ordinary one with marks and a deduction. Only the entry's 'D'
  // together with SCP_DSQAF 0 can therefore be the reason for the empty scores and the deduction
  // of 0.00.
  block::Performances[d].PRF_STAT = 'O';
  block::Performances[d].PRF_M1RES = 3000;
  block::Performances[d].DeductionTotal = 200;
  const std::string second = Message("FSCMP");
  all = Elements(second, "FS_Competitor");
  auto find = [&](int r) {
    for (const Attributes& x : all)
      if (ValueOf(x, "athlete_id1") == "A" + std::to_string(r)) return x;
    return Attributes{};
  };
  const Attributes standing = find(b);
  EXPECT_EQ(ValueOf(standing, "start_rank"), "2");
  EXPECT_EQ(ValueOf(standing, "start_displaypos"), "3");
  EXPECT_EQ(ValueOf(standing, "start_score"), "85.12");
  EXPECT_EQ(ValueOf(standing, "segment1_score"), "85.12");
  EXPECT_EQ(ValueOf(standing, "segment1_rank"), "2");
  EXPECT_EQ(ValueOf(standing, "segment2_score"), "90.00");
  EXPECT_EQ(ValueOf(standing, "segment2_rank"), "1");
  EXPECT_EQ(ValueOf(find(c), "start_rank"), "4");
  EXPECT_EQ(ValueOf(find(c), "start_score"), "");
  const Attributes disqualified = find(d);
  EXPECT_EQ(ValueOf(disqualified, "irm"), "DSQ");
  EXPECT_EQ(ValueOf(disqualified, "total_elements_score"), "");
  EXPECT_EQ(ValueOf(disqualified, "total_segment_score"), "");
  EXPECT_EQ(ValueOf(disqualified, "total_deductions"), "0.00");
  // Written again, the scores keep their first place among the attributes.
  EXPECT_EQ(disqualified[16].first, "total_elements_score");
}

TEST_F(TvStandings, TeamCategoryCompetitorsHaveNoMedalAndTheirFreeSegmentFirst) {
  Open("scored-team");
  Level(2, 4);  // the women's free skating
  RegisterEntries();
  Finish(4, 'h');
  // The first three places would earn medals in an ordinary finished category, so the empty medal
  // column below shows that a team category gives none. The points differ from entry to entry,
  // which exposes a score taken from the wrong row.
  for (int i = 0; i < block::Live->EntryCount; ++i) {
    block::Entries[i].PAR_STAT = 'A';
    block::Entries[i].PAR_TPLACE = static_cast<int16_t>(i + 1);
    block::Performances[i].PRF_STAT = 'O';
    block::Performances[i].PRF_POINTS = static_cast<int16_t>(10000 + i);
    block::Performances[i].PRF_PLACE = static_cast<int16_t>(i + 1);
  }
  const std::string xml = Message("FSCMP");
  ASSERT_GE(Elements(xml, "FS_Competitor").size(), 2u);
  for (const Attributes& a : Elements(xml, "FS_Competitor")) {
    EXPECT_EQ(ValueOf(a, "medal"), "");
    EXPECT_EQ(ValueOf(a, "segment2_description"), "");
    // LoadedSegments[1] is the category's second segment. It fills the first column, and the
    // second column stays empty.
    EXPECT_EQ(ValueOf(a, "segment1_description"), block::LoadedSegments[1].SCP_NAME);
    // Only the free segment counts here, so its score equals the total.
    EXPECT_EQ(ValueOf(a, "segment1_score"), ValueOf(a, "total_score"));
  }
}

// Adds helpers for the team rows and opens the team scenario for each test. The tests call Rank
// after Level, since it overwrites the rows of the loaded block.
class TvTeams : public TvStandings {
 protected:
  void SetUp() override { Open("scored-team"); }
  static store::CteRecord& Team(int32_t id) {
    // Searches by id instead of assuming that a team's row matches its number. The reference leads
    // into the loaded block, so writing to it changes what the message reads.
    for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
      if (block::TeamEntries[t].CTE_ID == id) return block::TeamEntries[t];
    ADD_FAILURE() << "no team " << id;
    return block::TeamEntries[0];
  }
  // Three active teams ranked 1, 2, 3 overall and in every slot.
  static void Rank() {
    for (int32_t id = 1; id <= 3; ++id) {
      store::CteRecord& team = Team(id);
      team.CTE_STAT = 'A';
      team.CTE_TINDEX = team.CTE_TPLACE = static_cast<int16_t>(id);
      team.CTE_TPOINT = static_cast<int16_t>(40 - id);
      for (int s = 0; s < 8; ++s) {
        // The values reveal which slot and team they came from: team 1 has 11 in the first slot
        // and 21 in the second, team 2 has 12 and 22. The scores in CTE_CATRn depend on the slot
        // only, 5000 for the first and 5001 for the second.
        team.CTE_POINTn[s] = static_cast<int16_t>(10 * (s + 1) + id);
        team.CTE_PLACEn[s] = team.CTE_INDEXn[s] = static_cast<int16_t>(id);
        team.CTE_CATRn[s] = 5000 + s;
        team.CTE_IPOINn[s] = static_cast<int16_t>(s + 1);
        team.CTE_IPLACn[s] = team.CTE_IINDXn[s] = static_cast<int16_t>(id);
      }
    }
  }
};

TEST_F(TvTeams, CurrentColumnsComeFromTheSlotOfTheLoadedSegment) {
  // Traced for team 1, the first in the message: slot 2 has index 1, so its points are 10 * 2 + 1
  // = 21 and its score 5001 is shown as 50.01. Slot 6 has index 5 and gives 61 and 50.05. The
  // previous points are index + 1, so 3 comes from index 2 and 4 from index 3.
  const struct {
    int32_t segment;
    const char* points;
    const char* score;
    const char* previousPoints;
  } cases[] = {
      {3, "21", "50.01", "3"},  // ladies' short: slot 2, the segment before is slot 3's
      {4, "61", "50.05", "4"},  // ladies' free: slot 6
  };
  for (const auto& c : cases) {
    Level(2, c.segment);
    Rank();
    const std::string xml = Message("FSTEA");
    EXPECT_EQ(Attribute(xml, "FS_Team", "current_team_points"), c.points) << c.segment;
    EXPECT_EQ(Attribute(xml, "FS_Team", "current_score"), c.score) << c.segment;
    EXPECT_EQ(Attribute(xml, "FS_Team", "previous_team_points"), c.previousPoints) << c.segment;
    // These two columns belong to fixed slots and stay the same for both loaded segments: 21 from
    // the second slot and 10 * 8 + 1 = 81 from the eighth.
    EXPECT_EQ(Attribute(xml, "FS_Team", "ladies_qualif_points"), "21");
    EXPECT_EQ(Attribute(xml, "FS_Team", "icedance_final_points"), "81");
  }
}

TEST_F(TvTeams, WithdrawnAndInvalidTeamsFollowTheRankedOnes) {
  Level(2, 3);
  Rank();
  store::CteRecord& withdrawn = Team(1);
  withdrawn.CTE_STAT = 'W';
  withdrawn.CTE_TINDEX = 0;
  // A member of team 2 in this category has an invalid result and no index.
  store::CteRecord& invalid = Team(2);
  // Index 1 is the slot of the ladies' short, the loaded segment, so only the team's current
  // standing loses its index; the overall one keeps 2.
  invalid.CTE_INDEXn[1] = 0;
  // Entry i has the same row in EntryTeamMembers and Performances, which leads from the team to
  // its members' results.
  for (int i = 0; i < block::Live->EntryCount; ++i)
    if (block::EntryTeamMembers[i].CTE_ID == invalid.CTE_ID) block::Performances[i].PRF_STAT = 'I';
  const std::string xml = Message("FSTEA");
  EXPECT_EQ(Column(xml, "FS_Team", "noc_code", "irm"),
            (std::vector<std::string>{"CAN:WD", "ITA:", "JPN:"}));
  // The teams keep their order in the message and only the positions change. The withdrawn team,
  // without an index, gets 4, behind 2 and 3.
  EXPECT_EQ(Column(xml, "FS_Team", "noc_code", "total_displaypos"),
            (std::vector<std::string>{"CAN:4", "ITA:2", "JPN:3"}));
  // In the current standing the invalid team moves to 4, behind the team at 3, and the withdrawn
  // one has no position at all.
  EXPECT_EQ(Column(xml, "FS_Team", "noc_code", "current_displaypos"),
            (std::vector<std::string>{"CAN:", "ITA:4", "JPN:3"}));
}

TEST_F(TvTeams, MedalsOnceTheMedalSegmentIsFinished) {
  Level(4, 8);  // ice dance free: the last medal segment of the team competition
  Rank();
  // Ranks 1 to 3 are already set, so only the segment's unfinished state can hold the medals back.
  EXPECT_EQ(Column(Message("FSTEA"), "FS_Team", "noc_code", "medal"),
            (std::vector<std::string>{"CAN:", "ITA:", "JPN:"}));
  Finish(8, 'h');
  // The level is loaded and the teams are ranked again, so the second message starts from the same
  // standing and differs only in the segment's status.
  Level(4, 8);
  Rank();
  EXPECT_EQ(Column(Message("FSTEA"), "FS_Team", "noc_code", "medal"),
            (std::vector<std::string>{"CAN:Gold", "ITA:Silver", "JPN:Bronze"}));
}

TEST_F(TvTeams, SegmentOutsideTheTeamCompetitionHasNoPreviousStanding) {
  Level(2, 3);
  Rank();
  // Clears the competition's list of segments in memory, so the loaded segment can no longer be
  // found in it.
  for (int32_t& id : block::LoadedTeamCompetition->TEC_SCPIDn) id = 0;
  const std::vector<Attributes> teams = Elements(Message("FSTEA"), "FS_Team");
  ASSERT_EQ(teams.size(), 3u);
  for (const Attributes& team : teams) {
    EXPECT_EQ(ValueOf(team, "previous_team_points"), "");
    EXPECT_EQ(ValueOf(team, "previous_team_rank"), "");
    EXPECT_EQ(ValueOf(team, "previous_team_displaypos"), "");
  }
}

TEST_F(TvTeams, MembersWhoSkateTheSegmentAreNamed) {
  Level(2, 3);
  Rank();
  int named = 0;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t) {
    for (int m = 0; m < block::MAX_TEAM_MEMBERS; ++m) {
      store::TemRecord& member = block::TeamMembers[t][m];
      // Team slots without a member have no id and are passed over.
      if (member.TEM_ID <= 0) continue;
      // Only the singles skaters are marked as skating, which leaves the other members of the
      // teams out of the message. All get a number, so a missing number cannot be the reason.
      member.TEM_QUALI = member.TEM_CATTYP == 'S' ? 1 : 0;
      CopyText(block::TeamMemberPersons[t][m].PCT_REGNUM,
               ("M" + std::to_string(member.TEM_ID)).c_str());
      ++named;
    }
  }
  // Without a single member the checks below would say nothing about the marking above.
  ASSERT_GT(named, 0);
  const std::string xml = Message("FSTEA");
  const Attributes first = Elements(xml, "FS_Team")[0];
  // Team 1's singles are persons 4 (TEM 1) and 7 (TEM 2), a man and a woman.
  EXPECT_NE(ValueOf(first, "man_athlete_id"), "<none>");
  EXPECT_NE(ValueOf(first, "lady_athlete_id"), "<none>");
  // The attribute is absent altogether and not written empty.
  EXPECT_EQ(ValueOf(first, "plady_athlete_id"), "<none>");
  // The athlete ids lead the attributes, ahead of the team's own columns.
  EXPECT_EQ(first[0].first.find("_athlete_id") != std::string::npos, true);
}

}  // namespace
}  // namespace skx::feeds
