/*
 * Checks the rows and texts of the team lists, the qualification marks of team entries and the
 * substitute flag of members by calling the functions directly, without opening a dialog. Most
 * tests change records of the team-event scenario, call one function and read the records back.
 * Marks have a second home: once a segment is loaded, its team entries also live in the shared
 * block and are written back on saving, so both copies must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/browse/browse_table.h"
#include "setup/scenario_folder.h"
#include "setup/team_lists/team_category_browser.h"
#include "setup/team_lists/team_list_rows.h"
#include "setup/team_lists/team_marks.h"
#include "setup/team_lists/team_member_dialog.h"

namespace skx::setup {
namespace {

// Team entries 1-3 of team competition 1 are Team Canada, Team Italy and
// Team Japan; the men's short program (segment 1) belongs to it.
class TeamLists : public testing::ScenarioTest {
 protected:
  TeamLists() : ScenarioTest("team-event") {}

  // Reads the store afresh at each call, so a check sees what was really written and not a copy
  // from before.
  static store::CteRecord TeamEntry(int32_t id) {
    store::CteRecord entry{};
    EXPECT_EQ(store::CteAccess(id, store::ACCESS_READ, &entry), 0);
    return entry;
  }
  // Reads the whole record before writing it, so that only the name changes. A failing ASSERT ends
  // this helper but not the test that called it.
  static void Rename(int32_t personId, const char* name) {
    store::PctRecord person{};
    ASSERT_EQ(store::PctAccess(personId, store::ACCESS_READ, &person), 0);
    std::snprintf(person.PCT_CNAME, sizeof person.PCT_CNAME, "%s", name);
    ASSERT_EQ(store::PctAccess(personId, store::ACCESS_WRITE, &person), 0);
  }
  // The rows must exist before FillTeamRows is called; those it has no team for are recognised by
  // the id -1.
  static BrowseRows Rows(int capacity) {
    BrowseRows rows;
    rows.rows.resize(static_cast<size_t>(capacity));
    return rows;
  }
};

TEST_F(TeamLists, TeamsAreListedByNameWithTheTeamWithoutPersonLast) {
  Rename(1, "Canada");
  Rename(2, "Austria");
  store::CteRecord japan = TeamEntry(3);
  // No person has the id 99, so this team has no name to show.
  japan.PCT_ID = 99;
  ASSERT_EQ(store::CteAccess(3, store::ACCESS_WRITE, &japan), 0);
  BrowseRows rows = Rows(TEAM_LIST_ROWS);
  FillTeamRows(rows, 1);
  ASSERT_EQ(rows.rows[0].texts.size(), 8u);
  // Austria is team entry 2 but sorts before Canada, entry 1: the order follows the names, not the
  // ids.
  EXPECT_EQ(rows.rows[0].texts[1], "Austria");
  EXPECT_EQ(rows.rows[1].texts[1], "Canada");
  // A plain text sort would put the empty name first. It comes last instead, and its row keeps the
  // id 3 so that it can still be chosen.
  EXPECT_EQ(rows.rows[2].texts[1], "");
  EXPECT_EQ(rows.rows[2].id, 3);
  EXPECT_EQ(rows.rows[3].id, -1);
  // A team competition without teams leaves every row empty.
  BrowseRows none = Rows(TEAM_LIST_ROWS);
  FillTeamRows(none, 7);
  EXPECT_EQ(none.rows[0].id, -1);
}

TEST_F(TeamLists, RowTextsAreCutToTheirColumns) {
  store::CteRecord entry{};
  entry.CTE_ENTNUM = 123;  // three characters in a field of two
  entry.CTE_STAT = 'A';
  // The stored mark X is displayed as Q, and a blank mark as an empty text.
  entry.CTE_QUALIF = 'X';
  entry.CTE_MODE = 2;
  const std::vector<std::string> texts = TeamRowTexts(entry, std::string(80, 'n').c_str());
  EXPECT_EQ(texts[0], "12");
  EXPECT_EQ(texts[1].size(), 60u);
  EXPECT_EQ(texts[6], "Q");
  EXPECT_EQ(texts[7], "manual");
  entry.CTE_QUALIF = ' ';
  entry.CTE_MODE = 0;
  EXPECT_EQ(TeamRowTexts(entry, "")[6], "");
  EXPECT_EQ(TeamRowTexts(entry, "")[7], "auto");
}

// The segment writes its team entries back when it is saved: a mark set in
// the list must already be in them, or the save would take it away again.
TEST_F(TeamLists, QualificationMarksReachTheLoadedSegment) {
  ASSERT_EQ(scoring::LoadSegment(1, 1, 1), 0);
  // Finds the team by its id, since its position in the block is not something to rely on. The
  // pointer leads into the shared array, so checks through it see the live entry.
  auto slotOf = [](int32_t id) -> store::CteRecord* {
    for (int i = 0; i < block::MAX_TEAM_ENTRIES; ++i)
      if (block::TeamEntries[i].CTE_ID == id) return &block::TeamEntries[i];
    return nullptr;
  };
  ASSERT_NE(slotOf(2), nullptr);
  EXPECT_TRUE(ChangeQualificationMark(2, QualificationMark::Set));
  EXPECT_EQ(slotOf(2)->CTE_QUALIF, 'X');
  EXPECT_EQ(slotOf(2)->CTE_MODE, 1);
  // A team never marked holds 0, which is not the blank that Reset writes;
  // SetFinalNotReachedWithoutMark depends on that difference.
  EXPECT_EQ(slotOf(1)->CTE_QUALIF, 0);
  // Saving copies the block's team entries over the stored ones; the X survives only because it
  // was set in both.
  ASSERT_EQ(scoring::SaveSegment(), 0);
  EXPECT_EQ(TeamEntry(2).CTE_QUALIF, 'X');
  EXPECT_EQ(TeamEntry(2).CTE_MODE, 1);
  // Reset blanks the mark; Automatic keeps it and hands the mode back.
  EXPECT_TRUE(ChangeQualificationMark(2, QualificationMark::Reset));
  EXPECT_EQ(TeamEntry(2).CTE_QUALIF, ' ');
  EXPECT_TRUE(ChangeQualificationMark(2, QualificationMark::Automatic));
  EXPECT_EQ(TeamEntry(2).CTE_QUALIF, ' ');
  EXPECT_EQ(TeamEntry(2).CTE_MODE, 0);
  EXPECT_FALSE(ChangeQualificationMark(99, QualificationMark::Set));
}

TEST_F(TeamLists, FinalNotReachedGoesToEveryTeamWithABlankMark) {
  // Gives the three teams the three possible cases: X for team 1, a blank for team 2 and the
  // untouched 0 for team 3. Only the blank leads to the status N.
  for (int32_t id : {1, 2}) {
    EXPECT_TRUE(
        ChangeQualificationMark(id, id == 1 ? QualificationMark::Set : QualificationMark::Reset));
  }
  SetFinalNotReachedWithoutMark(false);
  EXPECT_EQ(TeamEntry(1).CTE_STAT, 'A');  // qualified
  EXPECT_EQ(TeamEntry(2).CTE_STAT, 'N');  // blank mark
  EXPECT_EQ(TeamEntry(3).CTE_STAT, 'A');  // never marked: not blank
}

TEST_F(TeamLists, TeamCategoryLinesNameTypeGenderAndPosition) {
  // The last value, 6, is the position printed after the tab. Singles name their gender, pairs do
  // not, and an unknown category still shows its position.
  store::TccRecord link{1, 1, 1, 6};
  EXPECT_EQ(TeamCategoryLine(link), "Men (Singles - Male) \t6");
  link.CAT_ID = 3;
  EXPECT_EQ(TeamCategoryLine(link), "Pairs (Pairs) \t6");
  link.CAT_ID = 99;
  EXPECT_EQ(TeamCategoryLine(link), "Unknown \t6");
}

TEST(TeamMemberSubstitute, TheFlagFollowsOnlyActiveAndSubstitute) {
  // The starting values make a wrong write visible: N starts at 1 and would show a clearing, R
  // starts at 0 and would show a setting.
  struct Case {
    char status;
    int16_t before, after;
  } cases[] = {{'S', 0, 1}, {'A', 1, 0}, {'N', 1, 1}, {'R', 0, 0}};
  for (const Case& c : cases) {
    store::TemRecord member{};
    member.TEM_STAT = c.status;
    member.TEM_SUB = c.before;
    SetSubstituteFlag(member);
    EXPECT_EQ(member.TEM_SUB, c.after) << c.status;
  }
}

}  // namespace
}  // namespace skx::setup
