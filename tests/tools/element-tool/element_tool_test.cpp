// element-tool end to end on a data folder made with datafolder-tool from an
// element list made up for the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// Runs element-tool as a separate process on a small data folder and compares the text it prints
// and its exit code. SetUp creates the folder and loads event, category, segment and element rows
// before each test. Tool then passes a program on standard input, with the data folder, event,
// category and segment as arguments. The expected figures follow from those rows, so a changed row
// changes expectations in several tests. Values are loaded in points and printed in hundredths:
// 8.00 comes out as 800.
class ElementTool : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    Load("EVT", "EVT_ID\tEVT_NAME\tEVT_TYPE\n1\tTest Trophy\tT\n");
    Load("CAT",
         "CAT_ID\tEVT_ID\tCAT_NAME\tCAT_TYPE\tCAT_LEVEL\n"
         "1\t1\tMen\tS\tS\n"
         "2\t1\tMixed\tM\tS\n"
         "3\t1\tDance\tD\tS\n"
         "4\t1\tTeams\tT\tS\n");
    // SCP_ELFRH2 is the second-half factor in tenths, so 11 means 1.1 and 10 means no bonus. Each
    // segment here has the number of its category, which is why the tests pass pairs such as 2 2
    // or 3 3.
    Load("SCP",
         "SCP_ID\tCAT_ID\tSCP_NAME\tSCP_TYPE\tSCP_ELFRH2\tSCP_ELBVF2\n"
         "1\t1\tFree\tF\t11\t100\n"
         "2\t2\tShort\tS\t11\t100\n"
         "3\t3\tFree Dance\tF\t10\t50\n"
         "4\t4\tFree\tF\t10\t100\n");
    // The columns stand in the order of the printed grades, not of their numbers: VAL8 and VAL9
    // are -5 and -4, VAL1 to VAL3 are -3 to -1, VAL4 is the base value, VAL5 to VAL7 are +1 to +3,
    // VAL10 and VAL11 are +4 and +5. ELM_SNAME is printed as SHORT and ELM_SNAMWL as CANONICAL, so
    // 3Tq keeps its q only in the first.
    Load("ELM",
         "ELM_ID\tELM_SORT\tELM_SNAME\tELM_SNAMWL\tELM_NAME\tELM_GROUP\tELM_TYPE\tELM_VAL8\tELM_"
         "VAL9\t"
         "ELM_VAL1\tELM_VAL2\tELM_VAL3\tELM_VAL4\tELM_VAL5\tELM_VAL6\tELM_VAL7\tELM_VAL10\tELM_"
         "VAL11\n"
         "1\t0010\t3A\t3A\tTriple "
         "Axel\tS\tJ\t-4.00\t-3.20\t-2.40\t-1.60\t-0.80\t8.00\t0.80\t1.60\t2.40\t3.20\t4.00\n"
         "2\t0020\t3T\t3T\tTriple Toe "
         "Loop\tS\tJ\t-2.10\t-1.68\t-1.26\t-0.84\t-0.42\t4.20\t0.42\t0.84\t1.26\t1.68\t2.10\n"
         "3\t0030\t3Tq\t3T\tTriple Toe Loop "
         "q\tS\tJ\t-2.10\t-1.68\t-1.26\t-0.84\t-0.42\t4.20\t0.42\t0.84\t1.26\t1.68\t2.10\n"
         "4\t0040\tSTA3\tStA3\tStationary "
         "Lift\tI\tM\t-2.55\t-2.04\t-1.53\t-1.02\t-0.51\t5.10\t0.51\t1.02\t1.53\t2.04\t2.55\n"
         "5\t0050\tROLI4\tRoLi4\tRotational "
         "Lift\tI\tM\t-2.65\t-2.12\t-1.59\t-1.06\t-0.53\t5.30\t0.53\t1.06\t1.59\t2.12\t2.65\n"
         "6\t0060\tB\tB\tBlock\tT\to\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
         "7\t0070\tB2\tB2\tBlock "
         "2\tT\to\t-2.00\t-1.60\t-1.20\t-0.80\t-0.40\t4.00\t0.40\t0.80\t1.20\t1.60\t2.00\n");
    Load("ELL", "ELL_ID\tELL_ELM_ID\tELL_DETAIL\n1\t7\tB\n");
    Load("DGR", "DGR_ID\tDGR_NAME\tDGR_APPLY\tDGR_POINTS\n1\tTW\tB\t1.0\n");
  }

  // The first line of rows names the columns. A failed assertion leaves only this helper, so the
  // caller goes on and later checks may fail as a consequence.
  void Load(const std::string& table, const std::string& rows) {
    ASSERT_TRUE(support::LoadTableRows(folder_.path(), table, rows)) << table;
  }

  // The arguments go to the shell unquoted, which lets a test put options such as --switch before
  // the data folder.
  support::CommandOutput Tool(const std::string& arguments, const std::string& input) {
    folder_.Write("input.txt", input);
    return support::RunTool("element-tool", "--workdir " + support::ShellPath(folder_.path()) +
                                                " " + arguments + " < " +
                                                support::ShellPath(folder_.File("input.txt")));
  }

  // GoogleTest builds a new fixture object for each test, so rows loaded by one test are not seen
  // by another.
  support::TempFolder folder_;
};

const char* kHeader =
    "CODE\tSHORT\tCANONICAL\tKIND\tBV\tGOE-5\tGOE-4\tGOE-3\tGOE-2\tGOE-1\tGOE+0\tGOE+1\tGOE+2\tGOE+"
    "3\t"
    "GOE+4\tGOE+5\n";

// The empty input line separates two programs and prints nothing. In the second one 3a and 3A+REP
// are marked H but are the first two of seven jumps, so they get no bonus; only the closing 3A
// does, 8.00 x 1.1 = 8.80. 3A+REP is worth 70 % of 8.00, with the grades of 3A unreduced. The
// unknown 4Q gives a row of zeros and does not fail the run.
TEST_F(ElementTool, FreeProgramWithSecondHalfAndCombinationSwitch) {
  const std::string input = "3A\n3T+3T H\n4Q\n\n3a H\n3A+REP H\n3A\n3A\n3A\n3A\n3A H\n";
  support::CommandOutput run = Tool("data 1 1 1", input);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(
      run.out,
      std::string(kHeader) +
          "3A\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          // Finished with three jumps: the last three qualify.
          "3T+3T\t3T+3T\t3T+3T\tC\t924\t-210\t-168\t-126\t-84\t-42\t0\t42\t84\t126\t168\t210\n"
          "4Q\t***\t***\t \t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
          "3a\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          "3A+REP\t3A+***\t3A+***\tC\t560\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          "3A\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          "3A\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          "3A\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          "3A\t3A\t3A\tJ\t800\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n"
          // The 7th jump, in the second half.
          "3A\t3A\t3A\tJ\t880\t-400\t-320\t-240\t-160\t-80\t0\t80\t160\t240\t320\t400\n");

  // 3T x 110 % + 3T x 120 %, then the second-half 110 %: 966 -> 1063.
  run = Tool("--switch /BVFactorCombo12 data 1 1 1", "3T+3T H\n");
  EXPECT_NE(run.out.find("\tC\t1063\t"), std::string::npos) << run.out;
  // 970 is 8.82 x 1.1 = 9.702 rounded; 8.82 is 0.42 above the plain sum of the two jumps.
  run = Tool("--switch /BVFactorCombo --set GENERAL.SecondHalfBonus1819=0 data 1 1 1", "3T+3T H\n");
  EXPECT_NE(run.out.find("\tC\t970\t"), std::string::npos) << run.out;
}

TEST_F(ElementTool, MixedIceDanceAndSynchronizedSegments) {
  // A mixed category is scored with the singles elements.
  support::CommandOutput run = Tool("data 1 2 2", "3T\n3Tq H\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("3T\t3T\t3T\tJ\t420\t-210"), std::string::npos) << run.out;
  // Segment 2 carries the same factor 11 as segment 1, yet the H leaves 4.20 as it is.
  EXPECT_NE(run.out.find("3Tq\t3Tq\t3T\tJ\t420\t"), std::string::npos)
      << run.out;  // no bonus in mixed

  run = Tool("data 1 3 3", "StA3+RoLi4\nRoLi4\n");
  ASSERT_EQ(run.status, 0);
  // The base value is half the sum, (5.10 + 5.30) / 2 = 5.20, while the -5 grades are added in
  // full: -2.55 - 2.65 = -5.20.
  EXPECT_NE(run.out.find("StA3+RoLi4\tSTA3+ROLI4\tStA3+RoLi4\tX\t520\t-520\t"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("RoLi4\tROLI4\tRoLi4\tM\t530\t-265\t"), std::string::npos) << run.out;

  run = Tool("data 1 4 4", "B+TW\nB/B+TW\n");
  ASSERT_EQ(run.status, 0);
  // 4.00 of B2 and 1.0 point from the TW row make 5.00. The grade stays that of B2, and the B
  // row's own zeros are not used.
  EXPECT_NE(run.out.find("B+TW\tB+TW\tB2\to\t500\t-200\t"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("B/B+TW\tB/B+TW\tB2+SEQ\to\t630\t"), std::string::npos) << run.out;
}

// A jump in the second half is worth its base value times the segment's
// factor: on the small event's tables (the README's walk-through) the senior
// men's short program gives 3T H 1.1 x 4.20; a segment loaded without the
// factor has none (1.0), never a jump worth nothing.
TEST_F(ElementTool, SecondHalfJumpOnTheSmallEventAndWithoutTheFactor) {
  // A folder apart from the fixture's keeps the scenario's rows from mixing with those of SetUp.
  support::TempFolder small;
  ASSERT_EQ(support::RunDataFolderTool(small.path(), "create data").status, 0);
  ASSERT_EQ(support::LoadTableFiles(small.path(), support::FixturePath("scenarios/small-event")),
            std::vector<std::string>{});
  small.Write("program.txt", "3T H\n");
  support::CommandOutput run = support::RunTool(
      "element-tool", "--workdir " + support::ShellPath(small.path()) + " data 1 1 2 < " +
                          support::ShellPath(small.File("program.txt")));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("3T\t3T\t3T\tJ\t462\t-210\t"), std::string::npos) << run.out;

  // The header leaves out SCP_ELFRH2, so segment 5 has no factor of its own.
  Load("SCP", "SCP_ID\tCAT_ID\tSCP_NAME\tSCP_TYPE\n5\t1\tShort\tS\n");
  run = Tool("data 1 1 5", "3T H\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("3T\t3T\t3T\tJ\t420\t-210\t"), std::string::npos) << run.out;
}

TEST_F(ElementTool, UsageAndMissingRows) {
  EXPECT_EQ(Tool("data 1 1", "3A\n").status, 2);
  EXPECT_EQ(Tool("data 1 1 9", "3A\n").status, 2);
  EXPECT_EQ(Tool("data 1 3 1", "3A\n").status, 2);  // segment of another category
  // H is the mark the other tests put after an element; another word there is refused.
  EXPECT_EQ(Tool("data 1 1 1", "3A X\n").status, 2);
  EXPECT_EQ(Tool("nothing 1 1 1", "3A\n").status, 2);
  // Each line is a valid element and no empty line splits them, so the refusal is due to the
  // number alone.
  std::string long_program;
  for (int i = 0; i < 21; ++i) long_program += "3A\n";
  EXPECT_EQ(Tool("data 1 1 1", long_program).status, 2);
}

}  // namespace
}  // namespace skx
