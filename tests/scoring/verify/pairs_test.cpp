/*
 * Checks the marks on pairs programs for free, qualifying and short segments at several levels.
 * The table test runs whole programs through LoadProgram and ExpectVerified, so lookup, limits and
 * marking work together. The last test calls the free program check directly with hand-made
 * limits, to look at one rule without the others getting in the way.
 */
#include <gtest/gtest.h>

#include "scoring/verify/pairs_free.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using PairsTest = VerifyTest;

// Segment and level together select the limits, so a group of cases names both.
struct LevelCases {
  char segment, level;
  std::vector<ProgramCase> cases;
};

// A +REP does not raise the same flag everywhere, which is why some cases state their flags. On a
// solo jump it does: 3T, 3S+REP, 2A+REP, 2F* gives 0111. On a combination it does not: 3T+2T,
// 3S+2A+REP, 2F*+2T* gives 001, where a comparison of the codes would give 011.
TEST_F(PairsTest, ProgramsOfEveryLevel) {
  // The same code can pass or fail by segment and level: BoDs4 fails in the senior free program
  // but passes in the junior free and the senior short. A failed element can also use up its
  // place. In the junior short 2F passes alone, yet fails behind a 3T that was itself marked, and
  // 3STh fails behind a marked 3TTh. Lifts are limited by group as well as in total: senior takes
  // 4Li4 twice, but 5ALi4 only once.
  const LevelCases levels[] = {
      {'F',
       'S',
       {
           {"full program",
            {"3T+2T", "3S", "3TTh", "3LoTh", "5ALi4", "4Li4", "3Li4", "3FTw4", "FiDs4", "PCoSp4",
             "ChSq1"},
            {"3T+2T", "3S", "3TTh", "3LoTh", "5ALi4", "4Li4", "3Li4", "3FTw4", "FiDs4", "PCoSp4",
             "ChSq1"}},
           {"combinations beyond",
            {"3T+2T", "3S+2A", "2F+2T"},
            {"3T+2T", "3S+2A+REP", "2F*+2T*"},
            "001"},
           {"solo jumps beyond",
            {"3T", "3S", "2A", "2F"},
            {"3T", "3S+REP", "2A+REP", "2F*"},
            "0111"},
           {"solo spin", {"CCoSp4"}, {"CCoSp4*"}},
           {"fourth lift", {"5ALi4", "4Li4", "3Li4", "2Li4"}, {"5ALi4", "4Li4", "3Li4", "2Li4*"}},
           {"third lift of a group", {"4Li4", "4Li4", "4Li4"}, {"4Li4", "4Li4", "4Li4*"}},
           {"room for a low lift", {"5ALi4", "5TLi4", "5ALi4"}, {"5ALi4", "5TLi4", "5ALi4*"}},
           {"group 5 lift twice", {"5ALi4", "5ALi4"}, {"5ALi4", "5ALi4*"}},
           {"throw twice", {"3TTh", "3TTh"}, {"3TTh", "3TTh*"}},
           {"senior death spirals", {"BoDs4"}, {"BoDs4*"}},
           {"solo then in a combination", {"3T", "3S+3T"}, {"3T", "3S+3T*"}},
           {"the same triple in two combinations",
            {"3T+2T", "3T+2T"},
            {"3T+2T", "3T+2T+REP"},
            "00"},
           {"pair spin list", {"PCoSp4", "PCoSp4"}, {"PCoSp4", "PCoSp4*"}},
           {"markers and unknown codes", {"SEQ", "XYZ", ""}, {"SEQ", "XYZ", ""}},
       }},
      {'F',
       'J',
       {
           {"junior death spirals", {"BoDs4"}, {"BoDs4"}},
           {"second lift of a group", {"4Li4", "4Li4"}, {"4Li4", "4Li4*"}},
       }},
      {'Q',
       'S',
       {
           {"qualifying", {"3TTh", "3TTh"}, {"3TTh", "3TTh*"}},
       }},
      {'F',
       'R',
       {
           {"basic novice",
            {"3TTh", "2A+2T", "3Li4", "3T", "2Li4", "1FTw1", "CSSp4", "StSq4"},
            {"3TTh*", "2A*+2T*", "3Li4*", "3T*", "2Li4", "1FTw1", "CSSp4", "StSq4"}},
       }},
      {'F',
       'V',
       {
           {"advanced novice",
            {"1Lz", "PCoSp4", "CCoSp4", "StSq4", "2STh", "3TTh", "3FTw4"},
            {"1Lz*", "PCoSp4", "CCoSp4*", "StSq4*", "2STh", "3TTh*", "3FTw4*"}},
           {"solo spin is not the pair spin", {"CCoSp4"}, {"CCoSp4*"}},
       }},
      {'S',
       'S',
       {
           {"senior short",
            {"3T", "3TTh", "4Li4", "3FTw4", "BoDs4", "StSq4", "CCoSp4"},
            {"3T", "3TTh", "4Li4", "3FTw4", "BoDs4", "StSq4", "CCoSp4"}},
           {"wrong elements",
            {"2ATw1", "FiDs4", "3Li4", "PCoSp4", "3T+2T"},
            {"2ATw1*", "FiDs4*", "3Li4*", "PCoSp4*", "3T*+2T*"}},
       }},
      {'S',
       'J',
       {
           {"junior solo jump", {"3T", "2F"}, {"3T*", "2F*"}},
           {"double flip", {"2F"}, {"2F"}},
           {"throw without STH uses the allowance", {"3TTh", "3STh"}, {"3TTh*", "3STh*"}},
       }},
      {'S',
       'V',
       {
           {"novice short",
            {"1Lz", "FCoSp4", "5ALi4", "1FTw1", "3TTh"},
            {"1Lz", "FCoSp4", "5ALi4*", "1FTw1", "3TTh*"}},
           {"spin list", {"CCoSp4"}, {"CCoSp4*"}},
       }},
  };
  for (const LevelCases& level : levels) {
    for (const ProgramCase& c : level.cases) {
      // A fresh block for each case, so a program starts with its full allowances and with empty
      // flags.
      LoadProgram('P', level.segment, 'X', level.level);
      // Both letters go into the trace, as level S occurs with the segments F, Q and S.
      SCOPED_TRACE(std::string(1, level.segment) + level.level);
      ExpectVerified(c);
    }
  }
}

// 3FTw4 and 3LzTw4 differ in code and value, but the repetition check has to treat them as the
// same twist.
TEST_F(PairsTest, TwoSpellingsOfOneTwistAreOneTwist) {
  LoadProgram('P', 'F', 'X', 'S');
  // The limits not set here stay 0. Two twists and two lifts or twists are left, so the second
  // call cannot fail for lack of places, and its 0 must come from the repetition.
  FreeProgramRules rules{};
  rules.TwistLiftLeft = 2;
  rules.LiftOrTwistLeft = 2;
  // Writable arrays with room for 100 characters and the terminator.
  char first[101] = "3FTw4", second[101] = "3LzTw4";
  FailedPartMask mask = 0;
  // The first twist passes and is remembered in rules, which is why both calls have to share the
  // same object.
  EXPECT_EQ(CheckPairsFree('P', 'F', first, &rules, &mask, 0, 0), 1);
  EXPECT_EQ(CheckPairsFree('P', 'F', second, &rules, &mask, 0, 1), 0);
}

}  // namespace
}  // namespace skx::verify::test
