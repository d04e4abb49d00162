/*
 * Checks the ice dance rules with a table of small programs, grouped by segment and level. Each
 * case gives the codes entered and the codes expected after verification, where a star follows
 * every part that is not allowed. Each case is loaded afresh and verified, and then the deduction
 * in slot 5 is compared as well. A second test covers combinations without rules, where neither
 * codes nor deduction may change.
 */
#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "scoring/verify/verify_program.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using DanceTest = VerifyTest;

// The deduction is 100 for each element with a star, however many of its parts carry one:
// "PStL3*+PStM3*" costs 100, two separate starred elements 200. The repeated pattern at level J is
// the exception, marked but costing 0.
struct DanceCase {
  ProgramCase program;
  int16_t deduction;
};

// The segment and level are handed to LoadProgram and apply to every case in the list.
struct LevelCases {
  char segment, level;
  std::vector<DanceCase> cases;
};

TEST_F(DanceTest, ProgramsAndDeductionsOfEveryLevel) {
  // Order matters within a program, since elements are judged from first to last. A refused lift
  // can still use up a place: after two single lifts, "CuLi4+SlLi4" is refused, and the "StLi4"
  // behind it is refused too, although a third single lift alone would be allowed. A repeated lift
  // is starred only in the part that repeats: "StaLi4*+CuLi4".
  const LevelCases levels[] = {
      {'S',
       'S',
       {
           {{"short dance",
             {"1MB3", "MiSt3", "StaLi4", "SqTwW4+SqTwM4", "PStL3+PStM3"},
             {"1MB3", "MiSt3", "StaLi4", "SqTwW4+SqTwM4", "PStL3+PStM3"}},
            0},
           {{"second pattern and a spin", {"1MB3", "1MB3", "Sp4"}, {"1MB3", "1MB3*", "Sp4*"}}, 200},
           {{"key points are not part of the element",
             {"1MB3+kpYYN", "1MB3+kpNNY"},
             {"1MB3+kpYYN", "1MB3*+kpNNY*"}},
            100},
           {{"step sequence kinds", {"CiSt3"}, {"CiSt3*"}}, 100},
           {{"second not-touching sequence", {"MiSt3", "DiSt3"}, {"MiSt3", "DiSt3*"}}, 100},
           {{"single twizzle", {"STw4"}, {"STw4*"}}, 100},
           {{"wrong twizzle in the set", {"SqTwW4+STw4"}, {"SqTwW4+STw4*"}}, 100},
           {{"wrong part of a combination sequence", {"PStL3+FoSt3"}, {"PStL3+FoSt3*"}}, 100},
           {{"second lift", {"StaLi4", "RoLi4"}, {"StaLi4", "RoLi4*"}}, 100},
           {{"extra element", {"MiSt3+EXEL"}, {"MiSt3*+EXEL"}}, 100},
       }},
      {'S',
       'J',
       {
           {{"pattern list", {"1MB3", "1BL3", "2BL3"}, {"1MB3*", "1BL3", "2BL3*"}}, 200},
           {{"the same pattern twice: no deduction", {"1BL3", "1BL3"}, {"1BL3", "1BL3*"}}, 0},
           {{"combination sequence not allowed", {"PStL3+PStM3"}, {"PStL3*+PStM3*"}}, 100},
       }},
      {'F',
       'S',
       {
           {{"three lifts, a fourth",
             {"StaLi4", "RoLi4", "CuLi4", "SlLi4"},
             {"StaLi4", "RoLi4", "CuLi4", "SlLi4*"}},
            100},
           {{"the same lift twice", {"StaLi4", "StaLi4"}, {"StaLi4", "StaLi4*"}}, 100},
           {{"combination lift after two",
             {"StaLi4", "RoLi4", "CuLi4+SlLi4", "StLi4"},
             {"StaLi4", "RoLi4", "CuLi4*+SlLi4*", "StLi4*"}},
            200},
           {{"combination lift", {"StaLi4", "RoLi4+CuLi4"}, {"StaLi4", "RoLi4+CuLi4"}}, 0},
           {{"third part of a combination lift", {"RoLi4+CuLi4+StaLi4"}, {"RoLi4+CuLi4+StaLi4*"}},
            100},
           {{"single lift again in a combination",
             {"StaLi4", "StaLi4+CuLi4"},
             {"StaLi4", "StaLi4*+CuLi4"}},
            100},
           {{"rotational lift again in a combination",
             {"RoLi4", "RoLi4+CuLi4"},
             {"RoLi4", "RoLi4*+CuLi4"}},
            100},
           {{"choreographic elements", {"ChLi1", "ChSp1", "ChLi1"}, {"ChLi1", "ChSp1", "ChLi1*"}},
            100},
           {{"spins", {"Sp4", "CoSp4"}, {"Sp4", "CoSp4*"}}, 100},
           {{"step sequences", {"MiSt3", "CiSt3"}, {"MiSt3", "CiSt3*"}}, 100},
           {{"step sequence kinds", {"StSt3"}, {"StSt3*"}}, 100},
           {{"twizzles and transitions",
             {"SyTwW4+SyTwM4", "TRANS", "OFStW3+OFStM3"},
             {"SyTwW4+SyTwM4", "TRANS", "OFStW3+OFStM3"}},
            0},
           {{"extra element", {"StaLi4+EXEL"}, {"StaLi4*+EXEL"}}, 100},
       }},
      {'F',
       'R',
       {
           {{"no lifts", {"StaLi4", "Sp4"}, {"StaLi4*", "Sp4"}}, 100},
       }},
      {'F',
       'I',
       {
           {{"combination lift uses the one lift",
             {"RoLi4+CuLi4", "StaLi4"},
             {"RoLi4*+CuLi4*", "StaLi4*"}},
            200},
           {{"lift list", {"StLi4"}, {"StLi4*"}}, 100},
           {{"spin list", {"CoSp4"}, {"CoSp4"}}, 0},
       }},
      {'F',
       'V',
       {
           {{"one step sequence", {"MiSt3", "MiSt3"}, {"MiSt3", "MiSt3*"}}, 100},
       }},
  };
  for (const LevelCases& level : levels) {
    for (const DanceCase& c : level.cases) {
      // Loading again for each case keeps marks and flags of one program out of the next.
      LoadProgram('D', level.segment, 'X', level.level);
      // The preset value shows that verification replaces the deduction: a case that expects 0
      // would fail if the slot were left alone or added to.
      block::Live->Deductions[5] = 999;
      SCOPED_TRACE(std::string(1, level.segment) + level.level);
      ExpectVerified(c.program);
      EXPECT_EQ(block::Live->Deductions[5], c.deduction) << c.program.label;
    }
  }
}

TEST_F(DanceTest, LevelsWithoutRulesLeaveTheDeductionAlone) {
  // Only the first pair names its type, and the other braces take theirs from it.
  for (auto [segment, level] : {std::pair{'S', 'V'}, {'F', 'A'}, {'O', 'S'}}) {
    LoadProgram('D', segment, 'X', level);
    block::Live->Deductions[5] = 300;
    // At segment S and level S the same program gets two stars and a deduction of 200, so
    // unchanged codes here mean that no rules ran.
    ExpectVerified({"not verified", {"1MB3", "1MB3", "Sp4"}, {"1MB3", "1MB3", "Sp4"}});
    EXPECT_EQ(block::Live->Deductions[5], 300);
  }
}

}  // namespace
}  // namespace skx::verify::test
