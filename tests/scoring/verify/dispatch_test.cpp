/*
 * Tests which combinations of category, segment, gender and level are verified at all, and how a
 * run treats codes, flags and marks that are already there. The first test feeds rule-breaking
 * programs through every listed combination and looks only at whether some flag was raised. The
 * others cover verification switched off, repeated runs, and the removal of marks, which has to
 * come before a program is verified again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "scoring/verify/verify_program.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using DispatchTest = VerifyTest;

// A program that breaks a rule in every discipline that is verified: two
// spins where none or one is allowed, an Axel too many, ...
struct Row {
  // The four letters are in the order in which LoadProgram takes them.
  char cat, seg, gender, level;
  // Whether at least one element flag is expected after the run.
  bool verified;
};

TEST_F(DispatchTest, OnlyTheRowsOfTheDispatchTableVerify) {
  // Every row with a program that all rule sets fail somewhere: four
  // triple Lutzes in a singles or pairs program, six pattern elements in
  // ice dance, ten intersections in synchronized skating.
  const Row rows[] = {
      {'S', 'S', 'M', 'S', true},  {'S', 'S', 'M', 'J', true},  {'S', 'S', 'F', 'S', true},
      {'S', 'S', 'F', 'J', true},  {'S', 'S', 'M', 'V', true},  {'S', 'S', 'X', 'M', true},
      {'S', 'S', 'X', 'S', false}, {'S', 'S', 'M', 'I', false}, {'S', 'S', 'F', 'R', false},
      {'S', 'S', 'F', 'A', false}, {'S', 'S', 'F', 'O', false}, {'S', 'S', 'F', 'Z', false},
      {'P', 'S', 'X', 'S', true},  {'P', 'S', 'X', 'J', true},  {'P', 'S', 'X', 'V', true},
      {'P', 'S', 'X', 'M', true},  {'P', 'S', 'X', 'I', false}, {'P', 'S', 'X', 'A', false},
      {'S', 'F', 'F', 'S', true},  {'S', 'Q', 'M', 'J', true},  {'S', 'F', 'M', 'V', true},
      {'S', 'F', 'M', 'M', true},  {'S', 'F', 'M', 'I', true},  {'S', 'F', 'M', 'R', true},
      {'S', 'F', 'M', 'A', false}, {'S', 'X', 'M', 'S', false}, {'P', 'F', 'X', 'R', true},
      {'P', 'F', 'X', 'V', true},  {'P', 'F', 'X', 'M', true},  {'P', 'F', 'X', 'S', true},
      {'P', 'Q', 'X', 'J', true},  {'P', 'F', 'X', 'I', false}, {'P', 'F', 'X', 'A', false},
      {'P', 'Q', 'X', 'R', false}, {'D', 'O', 'X', 'S', false}, {'D', 'S', 'X', 'S', true},
      {'D', 'S', 'X', 'J', true},  {'D', 'S', 'X', 'V', false}, {'D', 'F', 'X', 'S', true},
      {'D', 'F', 'X', 'I', true},  {'D', 'F', 'X', 'A', false}, {'T', 'S', 'X', 'S', true},
      {'T', 'S', 'X', 'J', true},  {'T', 'S', 'X', 'V', false}, {'T', 'F', 'X', 'A', true},
      {'T', 'F', 'X', 'R', true},  {'T', 'F', 'X', 'I', false},
  };
  for (const Row& r : rows) {
    // The flags must start out clear for each row, or one left by the previous program would make
    // an unverified combination look verified.
    LoadProgram(r.cat, r.seg, r.gender, r.level);
    std::vector<std::string> codes;
    // Singles and pairs get nine equal jumps, so some must be refused wherever rules apply.
    if (r.cat == 'S' || r.cat == 'P')
      codes.assign(9, "3Lz");
    else if (r.cat == 'D')
      codes.assign(6, "1MB3");
    else
      codes.assign(10, "I4");
    // Free dance gets six equal lifts instead, because a repeated lift is what its rules refuse.
    if (r.cat == 'D' && r.seg == 'F') codes.assign(6, "StaLi4");
    SetCodes(codes);
    VerifyProgram();
    bool anyFlag = false;
    // All elements are searched, since the rule sets may object at different positions.
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
      anyFlag |= block::Live->ElementVerificationFlags[i] != 0;
    EXPECT_EQ(anyFlag, r.verified) << r.cat << r.seg << r.gender << r.level;
  }
}

TEST_F(DispatchTest, NoVerificationLeavesCodesAndFlagsAlone) {
  // The last argument of 0 turns verification off.
  LoadProgram('S', 'S', 'F', 'S', 0);
  SetCodes({"3Lz*", "3Lz", "3Lz"});
  // The flag is on the second element while the star is on the first, so the check would notice if
  // either were rebuilt from the other.
  block::Live->ElementVerificationFlags[1] = 1;
  block::Live->Deductions[5] = 300;
  VerifyProgram();
  EXPECT_EQ(Codes(3), (std::vector<std::string>{"3Lz*", "3Lz", "3Lz"}));
  EXPECT_EQ(Flags(3), "010");
  EXPECT_EQ(block::Live->Deductions[5], 300);
}

TEST_F(DispatchTest, AFlagThatIsSetStaysSetAndASecondRunGivesTheSameResult) {
  LoadProgram('S', 'S', 'F', 'S');
  SetCodes({"3Lz+3T", "3T", "StSq4", "StSq3"});
  // The rules accept the first element, so a flag there after the run can only be this one.
  block::Live->ElementVerificationFlags[0] = 1;
  StripVerificationMarks();
  VerifyProgram();
  std::vector<std::string> first = Codes(4);
  EXPECT_EQ(first, (std::vector<std::string>{"3Lz+3T", "3T*", "StSq4", "StSq3*"}));
  // Position 0 was set by hand; positions 1 and 3 come from the repeated 3T and the second step
  // sequence.
  EXPECT_EQ(Flags(4), "1101");
  // With the flags cleared and the stars stripped, the second run starts from plain codes. It must
  // find the same two elements, and the flag set by hand is gone: "0101".
  SetVerificationFlags(0);
  StripVerificationMarks();
  VerifyProgram();
  EXPECT_EQ(Codes(4), first);
  EXPECT_EQ(Flags(4), "0101");
}

TEST_F(DispatchTest, StripVerificationMarksCleansEveryCode) {
  LoadProgram('S', 'S', 'F', 'S', 0);
  // Covers a star on each part of a combination, a star before "+TRANS", an empty code and a
  // single element. The "+TRANS" part is removed together with the star, and the empty code stays
  // empty.
  SetCodes({"3Lz*+3T*", "2A*+TRANS", "", "CCoSp4*"});
  StripVerificationMarks();
  EXPECT_EQ(Codes(4), (std::vector<std::string>{"3Lz+3T", "2A", "", "CCoSp4"}));
}

}  // namespace
}  // namespace skx::verify::test
