/*
 * Checks how a new status of a team entry spreads to the skaters' own entries and to the team's
 * member records, and how members are marked for qualification and final. The spreading runs in
 * one direction: the team's status is applied to each entry according to its current status, and
 * the member then takes over what its entry ended with. Tests prepare entries and members in the
 * store, make one call and compare the states as four-letter strings. The last test also works on
 * a real list window, because two of the functions find their member through the selected row.
 */
#include "setup/teams/team_status.h"

#include <gtest/gtest.h>

#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Team entry 1 (Canada) has the members 1-4 with the entries 1, 4, 7 and 10
// in the categories 1-4 of team competition 1; team entry 2 the members 5-8.
class TeamStatus : public testing::ScenarioTest {
 protected:
  TeamStatus() : ScenarioTest("team-event") {}

  static void SetEntry(int32_t id, char status) {
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    entry.PAR_STAT = status;
    ASSERT_EQ(store::ParAccess(id, store::ACCESS_WRITE, &entry), 0);
  }
  static char Entry(int32_t id) {
    store::ParRecord entry{};
    EXPECT_EQ(store::ParAccess(id, store::ACCESS_READ, &entry), 0);
    return entry.PAR_STAT;
  }
  static void SetMember(int32_t id, int16_t quali, int16_t final) {
    store::TemRecord member{};
    ASSERT_EQ(store::TemAccess(id, store::ACCESS_READ, &member), 0);
    member.TEM_QUALI = quali;
    member.TEM_FINAL = final;
    ASSERT_EQ(store::TemAccess(id, store::ACCESS_WRITE, &member), 0);
  }
  static store::TemRecord Member(int32_t id) {
    store::TemRecord member{};
    EXPECT_EQ(store::TemAccess(id, store::ACCESS_READ, &member), 0);
    return member;
  }
  static char TeamEntry(int32_t id) {
    store::CteRecord entry{};
    EXPECT_EQ(store::CteAccess(id, store::ACCESS_READ, &entry), 0);
    return entry.CTE_STAT;
  }
  // The category no longer belongs to the team competition.
  static void DetachCategory(int32_t id) {
    // Clearing the category's link is enough to take its entries out of the team competition; the
    // entries themselves stay as they are.
    store::CatRecord category{};
    ASSERT_EQ(store::CatAccess(id, store::ACCESS_READ, &category), 0);
    category.TEC_ID = 0;
    ASSERT_EQ(store::CatAccess(id, store::ACCESS_WRITE, &category), 0);
  }
  // Letter i belongs to member first + i, so 1 gives the members of team entry 1 and 5 those of
  // team entry 2.
  static std::string MemberStates(int32_t first) {
    std::string states;
    for (int32_t id = first; id < first + 4; ++id) states += Member(id).TEM_STAT;
    return states;
  }
  // The entries stand in the order of members 1 to 4, so this text and MemberStates(1) can be
  // compared letter by letter.
  static std::string EntryStates() { return {Entry(1), Entry(4), Entry(7), Entry(10)}; }
};

TEST_F(TeamStatus, FinalNotReachedCascadesToActiveAndSubstituteEntries) {
  SetEntry(4, 'D');
  SetEntry(10, 'S');
  SetMember(1, 1, 0);
  SetMember(2, 1, 0);
  // The reverse of member 1: in the final but not in the qualification. Taking over the
  // qualification mark must therefore clear the final mark as well as set it.
  SetMember(3, 0, 1);
  SetTeamEntryStatus(1, 'N', true);
  EXPECT_EQ(TeamEntry(1), 'N');
  // From A, D, A, S: the active entries and the substitute become N, the disqualified one stays D.
  EXPECT_EQ(EntryStates(), "NDNN");
  EXPECT_EQ(MemberStates(1), "NDNN");
  // Members that end "N" count in the final as in the qualification.
  EXPECT_EQ(Member(1).TEM_FINAL, 1);
  EXPECT_EQ(Member(2).TEM_FINAL, 0);  // disqualified: unchanged
  EXPECT_EQ(Member(3).TEM_FINAL, 0);
  EXPECT_EQ(TeamEntry(2), 'A');
  EXPECT_EQ(MemberStates(5), "AAAA");
}

TEST_F(TeamStatus, ActiveRevivesEntriesButNotSubstitutes) {
  SetEntry(1, 'N');
  SetEntry(4, 'U');
  SetEntry(7, 'S');
  SetEntry(10, 'R');
  DetachCategory(4);  // member 4 has no entry in the competition's categories
  SetTeamEntryStatus(1, 'A', true);
  EXPECT_EQ(EntryStates(), "AASR");
  // Entries N and U came back as A and the substitute stayed S. Member 4 reads A and not the R of
  // entry 10, because that entry's category was detached.
  EXPECT_EQ(MemberStates(1), "AASA");
}

TEST_F(TeamStatus, OtherStatusesAreTakenAsTheyAreAndWithoutCascadeOnlyTheTeamEntry) {
  SetTeamEntryStatus(1, 'W', false);
  EXPECT_EQ(TeamEntry(1), 'W');
  EXPECT_EQ(EntryStates(), "AAAA");
  EXPECT_EQ(MemberStates(1), "AAAA");

  SetTeamEntryStatus(1, 'R', true);
  // R is neither of the two statuses with rules of their own, so all four active entries simply
  // take it.
  EXPECT_EQ(EntryStates(), "RRRR");
  EXPECT_EQ(MemberStates(1), "RRRR");

  SetTeamEntryStatus(99, 'N', true);  // no such team entry
  EXPECT_EQ(MemberStates(5), "AAAA");
}

TEST_F(TeamStatus, MarksOfAllMembersAndOfTheSelectedOne) {
  // The first argument is the mark and the second the team entry: this call marks members 1 to 4,
  // the next one members 5 to 8. The result is 0 when there is no such team.
  EXPECT_EQ(SetAllFinalMembers(1, 1), 1);
  EXPECT_EQ(SetAllQualiMembers(1, 2), 1);
  EXPECT_EQ(SetAllFinalMembers(1, -1), 0);
  for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(Member(id).TEM_FINAL, 1) << id;
  for (int32_t id = 5; id <= 8; ++id) {
    EXPECT_EQ(Member(id).TEM_FINAL, 0) << id;
    EXPECT_EQ(Member(id).TEM_QUALI, 1) << id;
  }

  ui::testing::UiDriver driver;
  std::string error;
  // The list's id 2318 has to equal TEAM_MEMBER_LIST, by which it is looked up below, and the
  // template must be registered before the dialog is created.
  ASSERT_TRUE(ui::AddTemplates(R"(
DIALOG TEAM_MEMBER_TEST 0 0 240 120 "Members"
  LISTVIEW 2318 0 0 228 100 SINGLESEL SHOWSELALWAYS FULLROWSELECT
END
)",
                               &error))
      << error;
  ui::Window* dialog = ui::CreateDialogWindow(
      "TEAM_MEMBER_TEST", nullptr,
      [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
  ASSERT_NE(dialog, nullptr);
  ui::Window* list = ui::GetItem(dialog, TEAM_MEMBER_LIST);
  ui::ListViewInsertColumn(list, 0, "Member", 100);
  // The last argument is the row's own value, here the member's id. The functions go by it and not
  // by the row's position: row 0 stands for member 5.
  ui::ListViewInsertItem(list, 0, "first", 5);
  ui::ListViewInsertItem(list, 1, "gone", 77);

  // No row selected: nothing changes.
  EXPECT_EQ(SetFinalMember(dialog, 1), 0);
  EXPECT_EQ(Member(5).TEM_FINAL, 0);
  ui::ListViewSelect(list, 0);
  EXPECT_EQ(SetFinalMember(dialog, 1), 1);
  // The mark was 1 since SetAllQualiMembers above, so this also shows that a mark can be taken
  // away.
  EXPECT_EQ(SetQualiMember(dialog, 0), 1);
  EXPECT_EQ(Member(5).TEM_FINAL, 1);
  EXPECT_EQ(Member(5).TEM_QUALI, 0);
  ui::ListViewSelect(list, 1);  // a member that cannot be read
  EXPECT_EQ(SetFinalMember(dialog, 0), 0);
  ui::DestroyWindow(dialog);
}

}  // namespace
}  // namespace skx::setup
