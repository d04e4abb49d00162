/*
 * Checks verification driven by the rule rows of a group instead of the built-in limits of a
 * level. A test sets up a segment with group id 5, puts its rows into the slots with LoadRules and
 * then runs programs through ExpectVerified. The later tests look at state that outlives a run:
 * the numbers in the slots, the deduction field, the loaded flag and the registered segment
 * services.
 */
#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "group_rules_fixture.h"
#include "scoring/segment/segment_services.h"
#include "scoring/verify/group_rule_state.h"
#include "scoring/verify/verification_services.h"
#include "scoring/verify/verify_program.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using GroupRulesTest = VerifyTest;

// The rules are part of the case, so a row can be read as one rule set and its effect on one
// program.
struct GroupCase {
  char categoryType, segmentType;
  std::vector<RuleRow> rules;
  ProgramCase program;
};

// In a repetition rule, the numbers 2 and 1 allow a jump twice in all and once solo. A second solo
// 3T therefore fails, 3T followed by 2A+3T passes, and a third use in 3S+3T marks the whole
// combination. With level 1 the comparison is by base code, so 2T counts as a repeat of 3T.
TEST_F(GroupRulesTest, PlainRuleTypes) {
  // A row of type 0 keeps room for a required element. With three jumps allowed and one 2A
  // required, 3T and 3S pass but 3Lo is marked, because the last place belongs to the Axel. If the
  // 2A comes third, it takes that place and 3Lo fails as the fourth jump.
  const GroupCase cases[] = {
      {'S',
       'F',
       {{1, "J", "", 3}},
       {"count: the fourth jump", {"3T", "3S", "3Lo", "3F"}, {"3T", "3S", "3Lo", "3F*"}}},
      {'S',
       'F',
       {{3, "", "3A", 0, 0, 0, 0, 1}},
       {"forbidden in the program", {"3A", "2A+3A"}, {"3A*", "2A+3A"}}},
      {'S',
       'F',
       {{3, "", "3A", 0, 0, 0, 0, 2}},
       {"forbidden in combinations: every part marked", {"3A", "2A+3A"}, {"3A", "2A*+3A*"}}},
      {'S', 'F', {{4, "J", "", 2, 1}}, {"repetition: twice solo", {"3T", "3T"}, {"3T", "3T*"}}},
      {'S',
       'F',
       {{4, "J", "", 2, 1}},
       {"repetition: a third time", {"3T", "2A+3T", "3S+3T"}, {"3T", "2A+3T", "3S*+3T*"}}},
      {'S',
       'F',
       {{4, "J", "", 1, 1, 0, 1}},
       {"repetition by base code", {"3T", "2T"}, {"3T", "2T*"}}},
      {'S',
       'F',
       {{2, "C", "", 2}},
       {"jumps in a combination", {"3Lz+3T", "3Lz+3T+2T"}, {"3Lz+3T", "3Lz*+3T*+2T*"}}},
      {'S',
       'F',
       {{7, "C", "", 3, 1}},
       {"combinations of three",
        {"3Lz+3T+2T", "3F+2T", "3F+2T+2Lo"},
        {"3Lz+3T+2T", "3F+2T", "3F*+2T*+2Lo*"}}},
      {'S',
       'F',
       {{1, "J", "", 3}, {0, "J", "2A", 1}},
       {"room for the required Axel", {"3T", "3S", "3Lo"}, {"3T", "3S", "3Lo*"}}},
      {'S',
       'F',
       {{1, "J", "", 3}, {0, "J", "2A", 1}},
       {"the Axel fills the requirement", {"3T", "3S", "2A", "3Lo"}, {"3T", "3S", "2A", "3Lo*"}}},
      {'S', 'F', {{3, "J", "", 0, 0, 0, 0, 0, "", 0}}, {"inactive rule", {"3T"}, {"3T"}}},
      {'S', 'F', {}, {"group without rules", {"3T", "3T", "3T"}, {"3T", "3T", "3T"}}},
      {'S',
       'F',
       {{1, "J", "", 1}},
       {"markers and empty codes use nothing",
        {"SEQ", "", "COMBO", "3T", "REP"},
        {"SEQ", "", "COMBO", "3T", "REP"}}},
  };
  for (const GroupCase& c : cases) {
    LoadProgram(c.categoryType, c.segmentType, 'F', 'S', 5);
    // The rules must be in the slots before the run, or verification would read the group's rules
    // itself.
    LoadRules(c.rules);
    ExpectVerified(c.program);
  }
}

// The first run uses up the single allowed jump. Were that counted down in the slot itself, the
// second run would begin with 0 and mark 3T as well, so Number1 must still be 1 at the end.
TEST_F(GroupRulesTest, EveryRunStartsWithTheFullNumbers) {
  LoadProgram('S', 'F', 'F', 'S', 5);
  LoadRules({{1, "J", "", 1}});
  ExpectVerified({"first run", {"3T", "3S"}, {"3T", "3S*"}});
  ExpectVerified({"second run", {"3T", "3S"}, {"3T", "3S*"}});
  EXPECT_EQ(LoadedRuleSlots[0].Number1, 1);
}

// The preset 300 would change if the run either added a deduction or reset the field to 0, so one
// value covers both.
TEST_F(GroupRulesTest, PlainRulesLeaveTheDeductionAlone) {
  LoadProgram('D', 'F', 'X', 'S', 5);
  block::Live->Deductions[5] = 300;
  LoadRules({{3, "M", "", 0}});
  ExpectVerified({"lift forbidden", {"StaLi4"}, {"StaLi4*"}});
  EXPECT_EQ(block::Live->Deductions[5], 300);
}

// The rule put in here forbids jumps, so an unmarked 3T proves that it is gone. The flag is 1
// again afterwards because an empty result also counts as loaded.
TEST_F(GroupRulesTest, ForgottenRulesAreReadAgain) {
  LoadProgram('S', 'F', 'F', 'S', 5);
  LoadRules({{3, "J", "", 0}});
  ForgetVerificationRules();
  // No data folder is open: the group's rules read as none.
  ExpectVerified({"rules read again", {"3T"}, {"3T"}});
  EXPECT_EQ(RuleSlotsLoaded, 1);
}

TEST_F(GroupRulesTest, LoadingASegmentForgetsTheRules) {
  // A copy of the global services, put back at the end so that later tests in the same process
  // find them unchanged.
  scoring::SegmentServices saved = scoring::CurrentSegmentServices();
  RegisterVerificationServices();
  // Registration may add its own entries but has to leave those of other modules in place.
  EXPECT_EQ(scoring::CurrentSegmentServices().selectCategory, saved.selectCategory);
  LoadRules({{3, "J", "", 0}});
  scoring::CurrentSegmentServices().clearRuleSlots();
  EXPECT_EQ(RuleSlotsLoaded, 0);
  scoring::SetSegmentServices(saved);
}

}  // namespace
}  // namespace skx::verify::test
