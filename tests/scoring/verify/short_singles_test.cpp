/*
 * Checks the marks on singles short programs, where a few required elements have to be met and the
 * rules depend on gender as well as level. The loop loads a short segment for each case and lets
 * ExpectVerified run and compare it. Many cases have two elements competing for one requirement,
 * so the order of the codes decides which of them is marked.
 */
#include <gtest/gtest.h>

#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

using ShortSinglesTest = VerifyTest;

// Gender is part of the key here, since the same code can pass for one and fail for the other at
// the same level.
struct LevelCases {
  char gender, level;
  std::vector<ProgramCase> cases;
};

// If a pair of jumps does not fit, the one with the lower value in the test elements is marked. In
// 2A+2T that is 2T (130 against 330), and in 4T+4S it is 4T (950 against 970), although it comes
// first. 2T and 2S are both worth 130, and then the second is marked. These cases therefore depend
// on the values in kTestElements.
TEST_F(ShortSinglesTest, ProgramsOfEveryLevel) {
  // What a second combination loses depends on the solo jump. After 3Lz+3T, 3F+2T can still serve
  // as the solo triple and loses only 2T; if 3F was already skated solo, 3Lo+2T is marked
  // completely. A failed solo jump counts as met for junior women, so 3Lz* also costs the 3Lz in
  // the next combination. At level V the failed 3A is not counted, and 3A+2T passes. Junior F
  // accepts 2Lz+2T, while junior M marks its 2T.
  const LevelCases levels[] = {
      {'F',
       'S',
       {
           {"full program",
            {"3Lz+3T", "2A", "3F", "StSq4", "CCoSp4", "FSSp4", "LSp4"},
            {"3Lz+3T", "2A", "3F", "StSq4", "CCoSp4", "FSSp4", "LSp4"}},
           {"double and triple pass", {"3Lz+2T"}, {"3Lz+2T"}},
           {"two doubles: the lower value", {"2A+2T"}, {"2A+2T*"}},
           {"equal values: the second", {"2T+2S"}, {"2T+2S*"}},
           {"third jump marked", {"3Lz+3T+2T"}, {"3Lz+3T+2T*"}},
           {"four jumps: every part", {"3Lz+3T+2T+2T"}, {"3Lz*+3T*+2T*+2T*"}},
           {"second combination: solo triple left", {"3Lz+3T", "3F+2T"}, {"3Lz+3T", "3F+2T*"}},
           {"second combination: no solo left",
            {"3Lz+3T", "3F", "3Lo+2T"},
            {"3Lz+3T", "3F", "3Lo*+2T*"}},
           {"solo then combination", {"3T", "3Lz+3T"}, {"3T", "3Lz+3T*"}},
           {"combination then solo", {"3Lz+3T", "3T"}, {"3Lz+3T", "3T*"}},
           {"quad fails", {"4T", "3Lz+4T"}, {"4T*", "3Lz+4T*"}},
           {"second Axel, then 3A twice", {"3A", "2A", "3A+3T"}, {"3A", "2A*", "3A*+3T"}},
           {"solo must be triple", {"2A", "2F"}, {"2A", "2F*"}},
           {"second flying spin", {"FSSp4", "FCSp4"}, {"FSSp4", "FCSp4*"}},
           {"flying combination fulfils nothing", {"FCCoSp4"}, {"FCCoSp4*"}},
           {"spins in any order",
            {"LSp4", "FSSp4", "CCoSp4", "SSp4"},
            {"LSp4", "FSSp4", "CCoSp4", "SSp4*"}},
           {"step sequences", {"StSq4", "StSq3", "ChSq1"}, {"StSq4", "StSq3*", "ChSq1*"}},
           {"spiral fails", {"SpSq4"}, {"SpSq4*"}},
           {"markers and unknown codes",
            {"SEQ", "COMBO", "REP", "XYZ", ""},
            {"SEQ", "COMBO", "REP", "XYZ", ""}},
           {"sequence with marker", {"3F+2A+SEQ"}, {"3F+2A+SEQ"}},
           {"jump behind a marker", {"3F+SEQ+2A"}, {"3F+SEQ+2A*"}},
       }},
      {'M',
       'S',
       {
           {"quad combination and quad solo", {"4T+3T", "4S"}, {"4T+3T", "4S"}},
           {"quad met twice", {"4T+3T", "4T"}, {"4T+3T", "4T*"}},
           {"quad and double", {"4T+2T"}, {"4T+2T"}},
           {"two quads never pair", {"4T+4S"}, {"4T*+4S"}},
           {"one-position list", {"CSSp4", "FCSp4", "CCoSp4"}, {"CSSp4", "FCSp4", "CCoSp4"}},
           {"same position flying and not", {"CSSp4", "FSSp4"}, {"CSSp4", "FSSp4*"}},
           {"triple Axel twice", {"3A+3T", "3A"}, {"3A+3T", "3A*"}},
       }},
      {'F',
       'J',
       {
           {"required flip", {"3F", "2A", "3Lz+3T"}, {"3F", "2A", "3Lz+3T"}},
           {"solo without the flip", {"3Lz"}, {"3Lz*"}},
           {"Axel must be double", {"3A"}, {"3A*"}},
           {"two triples pair", {"3Lz+3T"}, {"3Lz+3T"}},
           {"two doubles pair", {"2Lz+2T"}, {"2Lz+2T"}},
           {"junior spins",
            {"FSSp4", "LSp4", "CCoSp4", "CSp4"},
            {"FSSp4", "LSp4", "CCoSp4", "CSp4*"}},
           {"junior one-position code", {"SSp4"}, {"SSp4*"}},
           {"a failing solo jump still counts as met", {"3Lz", "3Lz+3T"}, {"3Lz*", "3Lz*+3T"}},
       }},
      {'M',
       'J',
       {
           {"triple Axel allowed", {"3A", "3F"}, {"3A", "3F"}},
           {"two doubles do not pair", {"2Lz+2T"}, {"2Lz+2T*"}},
           {"the men's one-position spin", {"CCSp4", "LSp4"}, {"CCSp4", "LSp4*"}},
           {"quad fails", {"4T"}, {"4T*"}},
       }},
      {'F',
       'V',
       {
           {"novice program",
            {"2A+2T", "1A", "3F", "StSq4", "CCoSp4", "LSp4"},
            {"2A+2T", "1A", "3F", "StSq4", "CCoSp4", "LSp4"}},
           {"two triples fail the pair", {"3Lz+3T"}, {"3Lz+3T*"}},
           {"triple Axel", {"3A"}, {"3A*"}},
           {"a failing solo jump is not counted", {"3A", "3A+2T"}, {"3A*", "3A+2T"}},
           {"single jump in a combination", {"2A+1T"}, {"2A+1T*"}},
           {"spin lists", {"CSSp4", "CCoSp4", "LSp4"}, {"CSSp4*", "CCoSp4", "LSp4*"}},
           {"two one-position spins", {"LSp4", "SSp4"}, {"LSp4", "SSp4*"}},
       }},
      {'M',
       'M',
       {
           {"men's novice spins", {"CSSp4", "LSp4"}, {"CSSp4", "LSp4*"}},
       }},
  };
  for (const LevelCases& level : levels) {
    for (const ProgramCase& c : level.cases) {
      // The first S is the category type and the second the segment type, so only gender and level
      // come from the table.
      LoadProgram('S', 'S', level.gender, level.level);
      // The trace shows gender and then level, for example FJ, because labels such as "quad fails"
      // appear in more than one group.
      SCOPED_TRACE(std::string(1, level.gender) + level.level);
      ExpectVerified(c);
    }
  }
}

}  // namespace
}  // namespace skx::verify::test
