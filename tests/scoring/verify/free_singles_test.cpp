/*
 * Checks the marks that verification puts on singles free programs, with a table of programs for
 * the levels S, J, I, R, V and M. For each case the loop sets up the segment with LoadProgram,
 * then ExpectVerified writes the codes, runs the verification and compares codes and flags. An
 * asterisk marks a failed part, and +REP notes a repetition. The table runs with gender F
 * throughout, so its differences come from the level alone.
 */
#include <gtest/gtest.h>

#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using FreeSinglesTest = VerifyTest;

// Keeps the programs of one level together; the level is the only segment setting that changes
// between the groups.
struct LevelCases {
  char level;
  std::vector<ProgramCase> cases;
};

// A marked element can still use up an allowance. StSq4 and ChSq1 both pass in the full senior
// program, but with StSq3 between them both StSq3 and ChSq1 fail. The case with old repetition
// marks states its flags as 01, because a plain comparison of "3T+REP", "3T+REP" with "3T",
// "3T+REP" would give 10.
TEST_F(FreeSinglesTest, ProgramsOfEveryLevel) {
  // The order of the codes matters, since allowances are used up from left to right. In senior,
  // seven jump elements pass when a 2A is among them and the eighth, 2F, is marked. Without an
  // Axel only six pass, because one place is held back, and the seventh is marked. Two jumps may
  // be repeated: after 4T and 3Lz, the second 3F fails. Of two repeated quads the second fails as
  // well, so 4S fails directly after the 4T pair.
  const LevelCases levels[] = {
      {'S',
       {
           {"full program",
            {"4T+3T", "3A", "3Lz+2A+SEQ", "3F+2Lo+2S", "3Lo", "3S", "2A", "CCoSp4", "FSSp4", "LSp4",
             "StSq4", "ChSq1"},
            {"4T+3T", "3A", "3Lz+2A+SEQ", "3F+2Lo+2S", "3Lo", "3S", "2A", "CCoSp4", "FSSp4", "LSp4",
             "StSq4", "ChSq1"}},
           {"fourth combination",
            {"3Lz+3T", "3F+2T", "3Lo+2Lo", "3S+2F"},
            {"3Lz+3T", "3F+2T", "3Lo+2Lo", "3S+2F*+REP"}},
           {"second three-jump combination",
            {"3Lz+3T+2T", "3F+2Lo+2S"},
            {"3Lz+3T+2T", "3F+2Lo+2S*"}},
           {"four jumps", {"3Lz+3T+2T+2Lo"}, {"3Lz*+3T*+2T*+2Lo*"}},
           {"eighth jump element",
            {"2A", "3Lz", "3F", "3Lo", "3S", "3T", "2Lz+2T", "2F"},
            {"2A", "3Lz", "3F", "3Lo", "3S", "3T", "2Lz+2T", "2F*"}},
           {"no Axel left room",
            {"3Lz", "3F", "3Lo", "3S", "3T", "2Lz", "2F"},
            {"3Lz", "3F", "3Lo", "3S", "3T", "2Lz", "2F*"}},
           {"solo repetition", {"3T", "3T", "3T"}, {"3T", "3T+REP", "3T*"}},
           {"repetition in a combination", {"3T", "3Lz+3T"}, {"3T", "3Lz+3T"}},
           {"third repeated jump",
            {"4T", "4T", "3Lz", "3Lz", "3F", "3F"},
            {"4T", "4T+REP", "3Lz", "3Lz+REP", "3F", "3F*"}},
           {"second repeated quad", {"4T", "4T", "4S", "4S"}, {"4T", "4T+REP", "4S", "4S*"}},
           {"a double three times", {"2Lz", "2Lz+2T", "2Lz"}, {"2Lz", "2Lz+2T", "2Lz*"}},
           {"old repetition mark is redone", {"3T+REP", "3T+REP"}, {"3T", "3T+REP"}, "01"},
           {"spins", {"SP", "CCoSp4", "CCoSp4"}, {"SP", "CCoSp4", "CCoSp4*"}},
           {"flying combination credit",
            {"FCCoSp4", "CCoSp4", "FSSp4"},
            {"FCCoSp4", "CCoSp4", "FSSp4"}},
           {"fourth spin",
            {"CCoSp4", "FSSp4", "LSp4", "USp4"},
            {"CCoSp4", "FSSp4", "LSp4", "USp4*"}},
           {"repeated sequence uses the allowance",
            {"StSq4", "StSq3", "ChSq1"},
            {"StSq4", "StSq3*", "ChSq1*"}},
           {"spiral counts in senior", {"SpSq4"}, {"SpSq4"}},
           {"markers and unknown codes",
            {"SEQ", "COMBO", "REP", "XYZ", ""},
            {"SEQ", "COMBO", "REP", "XYZ", ""}},
       }},
      {'J',
       {
           {"spiral", {"SpSq4"}, {"SpSq4*"}},
           {"choreographic sequence", {"ChSq1"}, {"ChSq1*"}},
           {"SP is a spin like any",
            {"SP", "CCoSp4", "FSSp4", "LSp4"},
            {"SP", "CCoSp4", "FSSp4", "LSp4*"}},
       }},
      {'I',
       {
           {"doubles repeated", {"2A", "2A", "2Lz", "2Lz"}, {"2A", "2A", "2Lz", "2Lz*"}},
           {"triple", {"3T"}, {"3T*"}},
           {"three-jump combination", {"2A+2T+2T"}, {"2A+2T+2T*"}},
           {"spin lists", {"USp4", "CCoSp4", "SSp4"}, {"USp4", "CCoSp4", "SSp4*"}},
       }},
      {'R',
       {
           {"triple", {"3Lz"}, {"3Lz*"}},
           {"step and spiral share", {"StSq4", "SpSq4"}, {"StSq4", "SpSq4*"}},
       }},
      {'V',
       {
           {"four jumps still count the Axel",
            {"2A+2T+2T+2T", "3Lz", "3F", "3Lo", "3S", "2F"},
            {"2A*+2T*+2T*+2T*", "3Lz", "3F", "3Lo", "3S", "2F"}},
           {"triples repeated",
            {"3T", "3T", "3S", "3S", "3Lo", "3Lo"},
            {"3T", "3T+REP", "3S", "3S+REP", "3Lo", "3Lo*"}},
           {"spin lists", {"LSp4", "FUSp4"}, {"LSp4*", "FUSp4"}},
           {"combination list", {"CCoSp4", "FCCoSp4"}, {"CCoSp4", "FCCoSp4*"}},
       }},
      {'M',
       {
           {"flying spin without its allowance", {"FUSp4", "FSSp4"}, {"FUSp4", "FSSp4*"}},
       }},
  };
  for (const LevelCases& level : levels) {
    for (const ProgramCase& c : level.cases) {
      // Loaded again for each case, so that nothing left in the block by one program reaches the
      // next.
      LoadProgram('S', 'F', 'F', level.level);
      // Labels such as "spin lists" occur under more than one level, so a failure message needs
      // the level too.
      SCOPED_TRACE(std::string(1, level.level));
      ExpectVerified(c);
    }
  }
}

// The table above runs with segment type F only. This shows that type Q notes a second solo 3T
// with +REP in the same way.
TEST_F(FreeSinglesTest, QualifyingSegmentUsesTheFreeRules) {
  LoadProgram('S', 'Q', 'M', 'S');
  ExpectVerified({"repetition", {"3T", "3T"}, {"3T", "3T+REP"}});
}

}  // namespace
}  // namespace skx::verify::test
