#include "setup/team_lists/team_member_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Team Canada's members 1-4: Liam Tremblay (men, category 1), Olivia Roy
// (women, category 2), a pair (category 3) and a couple (category 4); the
// team categories 1-4 hold the categories 1-4 at the positions 1-4. Member
// 5 is Matteo Ricci, a man of Team Italy.
class TeamMemberCheck : public testing::ScenarioTest {
 protected:
  TeamMemberCheck() : ScenarioTest("team-event") {}

  static void Mark(int32_t id, int16_t quali, int16_t final) {
    store::TemRecord member{};
    ASSERT_EQ(store::TemAccess(id, store::ACCESS_READ, &member), 0);
    member.TEM_QUALI = quali;
    member.TEM_FINAL = final;
    ASSERT_EQ(store::TemAccess(id, store::ACCESS_WRITE, &member), 0);
  }
  static void Position(int32_t linkId, int16_t position) {
    store::TccRecord link{};
    ASSERT_EQ(store::TccAccess(linkId, store::ACCESS_READ, &link), 0);
    link.TCC_NWTEC = position;
    ASSERT_EQ(store::TccAccess(linkId, store::ACCESS_WRITE, &link), 0);
  }
  static void Gender(int32_t categoryId, char gender) {
    store::CatRecord category{};
    ASSERT_EQ(store::CatAccess(categoryId, store::ACCESS_READ, &category), 0);
    category.CAT_GENDER = gender;
    ASSERT_EQ(store::CatAccess(categoryId, store::ACCESS_WRITE, &category), 0);
  }
  static std::string Conflict(const std::vector<int32_t>& members) {
    const char* tail = FindTeamMemberConflict(members);
    return tail == nullptr ? "none" : tail;
  }
};

TEST_F(TeamMemberCheck, TwoMenOfOneCategoryAreFoundAtEveryPositionTheDialogAccepts) {
  Mark(1, 1, 0);
  Mark(5, 1, 1);
  // Positions 5 to 8 are as valid as 1 to 4: each has a slot of its own.
  for (int16_t position : {1, 4, 5, 8}) {
    Position(1, position);
    EXPECT_EQ(Conflict({1, 2, 3, 4, 5}), "for qualification.") << position;
  }
  // A row without a valid position takes no part.
  for (int16_t position : {0, 9}) {
    Position(1, position);
    EXPECT_EQ(Conflict({1, 2, 3, 4, 5}), "none") << position;
  }
}

TEST_F(TeamMemberCheck, EachKindAndCategoryHasItsOwnSlot) {
  // Men and women at positions 5 and 6: one member each, no conflict.
  Position(1, 5);
  Position(2, 6);
  Mark(1, 1, 1);
  Mark(2, 1, 1);
  EXPECT_EQ(Conflict({1, 2, 3, 4}), "none");
  // Two finalists among the men; the qualification is still single.
  Mark(5, 0, 1);
  EXPECT_EQ(Conflict({1, 2, 3, 4, 5}), "for final.");
  // Both kinds twice: the final, checked last, names the tail.
  Mark(5, 1, 1);
  EXPECT_EQ(Conflict({1, 2, 3, 4, 5}), "for final.");
}

TEST_F(TeamMemberCheck, GenderDecidesWhichSinglesCategoryAMemberCountsIn) {
  Mark(1, 1, 0);
  Mark(5, 1, 0);
  // The men's category turned female: neither man counts anywhere.
  Gender(1, 'F');
  EXPECT_EQ(Conflict({1, 5}), "none");
  // A category open to both genders counts them both.
  Gender(1, 'T');
  EXPECT_EQ(Conflict({1, 5}), "for qualification.");
}

TEST_F(TeamMemberCheck, MembersThatCannotBeReadAreSkipped) {
  Mark(1, 1, 0);
  EXPECT_EQ(Conflict({1, 99, -1}), "none");
  EXPECT_EQ(Conflict({}), "none");
}

}  // namespace
}  // namespace skx::setup
