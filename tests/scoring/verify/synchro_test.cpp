/*
 * Checks the marks on synchronized skating programs and the separate flags for elements of zero
 * value. The table test runs free and short programs at several levels through LoadProgram and
 * ExpectVerified. The second test presets flags in the live block and shows that a run rewrites
 * them, with or without rules for the level.
 */
#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "scoring/verify/verify_program.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using SynchroTest = VerifyTest;

// Gender is left out because the loop passes X for each program.
struct LevelCases {
  char segment, level;
  std::vector<ProgramCase> cases;
};

// Codes may carry additions behind a plus sign. The asterisk then goes behind the first part and
// the additions stay as they are, so a third intersection I4+pi+fe becomes I4*+pi+fe.
TEST_F(SynchroTest, ProgramsOfEveryLevel) {
  // Limits apply to single kinds, to groups of kinds and to the whole program. In senior free AC1
  // uses up the place that AW1 would need, and at level A L3 does the same to C3 and to a second
  // L3. The total also counts: Mi2 is marked after nine accepted elements in senior free, after
  // five at level A, and TW3 after five in the senior short. AL1 fails in senior free but passes
  // once in junior.
  const LevelCases levels[] = {
      {'F',
       'S',
       {
           {"senior free",
            {"I4", "I4", "ME3", "NHE3", "Cr1", "Pa3", "GL3", "TE3", "AC1"},
            {"I4", "I4", "ME3", "NHE3", "Cr1", "Pa3", "GL3", "TE3", "AC1"}},
           {"third intersection", {"I4", "I4", "I4"}, {"I4", "I4", "I4*"}},
           {"second creative element", {"Cr1", "Cr1"}, {"Cr1", "Cr1*"}},
           {"artistic circle and wheel share a group", {"AC1", "AW1"}, {"AC1", "AW1*"}},
           {"artistic line", {"AL1"}, {"AL1*"}},
           {"element beyond the tenth",
            {"I4", "I4", "ME3", "NHE3", "Cr1", "Pa3", "GL3", "TE3", "AC1", "Mi2"},
            {"I4", "I4", "ME3", "NHE3", "Cr1", "Pa3", "GL3", "TE3", "AC1", "Mi2*"}},
           {"kind H", {"MI1"}, {"MI1*"}},
           {"mark behind the first part",
            {"I4+pi", "I4", "I4+pi+fe"},
            {"I4+pi", "I4", "I4*+pi+fe"}},
           {"empty and unknown", {"", "XYZ"}, {"", "XYZ"}},
       }},
      {'F',
       'A',
       {
           {"creative element through a group", {"Cr1", "Cr1"}, {"Cr1", "Cr1*"}},
           {"linear line through a group", {"L3", "C3", "L3"}, {"L3", "C3*", "L3*"}},
           {"sixth element",
            {"I4", "PB3", "TW3", "Cr1", "L3", "Mi2"},
            {"I4", "PB3", "TW3", "Cr1", "L3", "Mi2*"}},
       }},
      {'F',
       'J',
       {
           {"artistic line once", {"AL1", "AL1"}, {"AL1", "AL1*"}},
           {"artistic wheel after a line", {"AL1", "AW1"}, {"AL1", "AW1*"}},
           {"junior limits", {"PB3", "TC3", "SySp3", "SySp3"}, {"PB3", "TC3", "SySp3", "SySp3*"}},
       }},
      {'F', 'V', {{"novice", {"TE3", "AW1", "AR1"}, {"TE3", "AW1", "AR1"}}}},
      {'F', 'R', {{"basic novice", {"L3", "W3", "NHE3"}, {"L3", "W3", "NHE3*"}}}},
      {'S',
       'S',
       {
           {"senior short",
            {"PB3", "TC3", "I4", "ME3", "NHE3"},
            {"PB3", "TC3", "I4", "ME3", "NHE3"}},
           {"sixth element",
            {"PB3", "TC3", "I4", "ME3", "NHE3", "TW3"},
            {"PB3", "TC3", "I4", "ME3", "NHE3", "TW3*"}},
           {"artistic element", {"AB1"}, {"AB1*"}},
       }},
      {'S',
       'J',
       {
           {"junior short", {"PB3", "TW3", "TE3"}, {"PB3*", "TW3", "TE3"}},
       }},
  };
  for (const LevelCases& level : levels) {
    for (const ProgramCase& c : level.cases) {
      // Category type T with segment S uses the U rows of the test elements, and with segment F
      // the T rows.
      LoadProgram('T', level.segment, 'X', level.level);
      SCOPED_TRACE(std::string(1, level.segment) + level.level);
      ExpectVerified(c);
    }
  }
}

// The flag is independent of the asterisk: I0 has the value 0 and is flagged, yet its code stays
// unmarked. An empty place gets no flag, and neither does I4 with its 500.
TEST_F(SynchroTest, ZeroValueElementsAreFlaggedEvenWhenTheyCount) {
  LoadProgram('T', 'F', 'X', 'S');
  // Set after LoadProgram, which clears the live block. Place 5 holds no element in this program,
  // so only a run that writes the unused places as well can bring it back to 0.
  block::Live->SynchroElementFlags[5] = 1;
  ExpectVerified({"zero value", {"I0", "", "I4"}, {"I0", "", "I4"}});
  EXPECT_EQ(block::Live->SynchroElementFlags[0], 1);
  EXPECT_EQ(block::Live->SynchroElementFlags[1], 0);
  EXPECT_EQ(block::Live->SynchroElementFlags[2], 0);
  EXPECT_EQ(block::Live->SynchroElementFlags[5], 0);  // rewritten on every run

  // I0 would be flagged at level S. Here the flag has to end at 0, so the run clears the flags but
  // sets none.
  LoadProgram('T', 'F', 'X', 'I');  // a level without rules still clears them
  block::Live->SynchroElementFlags[0] = 1;
  ExpectVerified({"no rules", {"I0"}, {"I0"}});
  EXPECT_EQ(block::Live->SynchroElementFlags[0], 0);
}

}  // namespace
}  // namespace skx::verify::test
