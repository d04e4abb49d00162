// verify-tool end to end on a data folder made with datafolder-tool from an
// element list and a verification group made up for the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// Runs the verifier as a separate process on a small, freshly built data folder and checks how it
// marks each skating program. Every test gets its own folder with elements and one rule group,
// pipes program lines in as standard input, and then reads either the exit status or the
// tab-separated output split into fields. A program line holds four codes, a number that selects
// the verification, and elements joined by semicolons. Splitting keeps empty fields in the middle
// of a line but yields none after a final tab.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

class VerifyTool : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    // These rows cover the elements that the accepted programs use. ELM_SNAMWL drops the level, so
    // 1MB3 is also listed as 1MB and Sp4 as Sp.
    Load("ELM",
         "ELM_ID\tELM_SORT\tELM_SNAME\tELM_SNAMWL\tELM_NAME\tELM_GROUP\tELM_TYPE\tELM_VAL4\n"
         "1\t0010\t3Lz\t3Lz\tTriple Lutz\tS\tJ\t5.90\n"
         "2\t0020\t3T\t3T\tTriple Toe Loop\tS\tJ\t4.20\n"
         "3\t0030\t3S\t3S\tTriple Salchow\tS\tJ\t4.30\n"
         "4\t0040\t2A\t2A\tDouble Axel\tS\tJ\t3.30\n"
         "5\t0050\t2T\t2T\tDouble Toe Loop\tS\tJ\t1.30\n"
         "6\t0060\t1MB3\t1MB\tMidline Blues\tR\ta\t5.00\n"
         "7\t0070\tSp4\tSp\tSpin\tR\tO\t4.00\n");
    Load("WBG", "WBG_ID\tWBG_NAME\n2\tClub rules\n");
    // The one rule belongs to group 2 through WBP_WBG_ID and applies to elements of type J, the
    // jumps above.
    Load("WBP",
         "WBP_ID\tWBP_WBG_ID\tWBP_RNAME\tWBP_PRIO\tELM_TYPE\tWBP_NUM\tWBP_NUM2\tWBP_RTYPE\n"
         "1\t2\tJumps\t1\tJ\t1\t1\t1\n");
  }

  void Load(const std::string& table, const std::string& rows) {
    // A failed assertion leaves only this helper, so SetUp would still go on to the next table.
    ASSERT_TRUE(support::LoadTableRows(folder_.path(), table, rows)) << table;
  }

  support::CommandOutput Tool(const std::string& arguments, const std::string& input) {
    folder_.Write("input.txt", input);
    // The arguments go in unquoted, so one string can carry several words, and nothing but the
    // redirection follows them.
    return support::RunTool("verify-tool", "--workdir " + support::ShellPath(folder_.path()) + " " +
                                               arguments + " < " +
                                               support::ShellPath(folder_.File("input.txt")));
  }

  // The output lines after the header, as fields.
  std::vector<std::vector<std::string>> Rows(const support::CommandOutput& run) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(run.out);
    std::string line;
    std::getline(in, line);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(Fields(line).size(), 23u);
    EXPECT_EQ(Fields(line)[0], "E01");
    while (std::getline(in, line)) rows.push_back(Fields(line));
    return rows;
  }

  support::TempFolder folder_;
};

TEST_F(VerifyTool, BuiltInRulesMarkCodesAndSetFlags) {
  support::CommandOutput run =
      Tool("data", "S S F S 1 3Lz+3T;2A+2T;3T\nD S - S 1 1MB3;1MB3;Sp4\nS S F S 0 3T*;3T\n");
  ASSERT_EQ(run.status, 0);
  auto rows = Rows(run);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "3Lz+3T");
  EXPECT_EQ(rows[0][1], "2A+2T*");
  EXPECT_EQ(rows[0][2], "3T*");
  EXPECT_EQ(rows[0][3], "");
  // Digit n stands for element n: here the second and third are marked.
  EXPECT_EQ(rows[0][20], "01100000000000000000");
  EXPECT_EQ(rows[0][22], "0");
  EXPECT_EQ(rows[1][1], "1MB3*");
  EXPECT_EQ(rows[1][22], "200");
  EXPECT_EQ(rows[2][0], "3T");  // stripped, not verified
  EXPECT_EQ(rows[2][20], "00000000000000000000");
}

TEST_F(VerifyTool, TableRulesInBothVariants) {
  // The 2 picks the group loaded in SetUp, whose rule leaves the first jump unmarked and marks the
  // later two.
  const std::string program = "S F - S 2 3T;3S;2A\n";
  auto plain = Rows(Tool("data", program));
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0][0], "3T");
  EXPECT_EQ(plain[0][1], "3S*");
  EXPECT_EQ(plain[0][2], "2A*");

  auto us = Rows(Tool("--set General.US_VERIFY=1 data", program));
  ASSERT_EQ(us.size(), 1u);
  EXPECT_EQ(us[0][1], "3S+REP");
  EXPECT_EQ(us[0][2], "2A*");
  EXPECT_EQ(us[0][20], "01100000000000000000");
}

// --switch is taken as by every harness; the switches change no verification.
TEST_F(VerifyTool, TakesProgramSwitches) {
  const std::string program = "S S F S 1 3Lz+3T;2A+2T;3T\n";
  const support::CommandOutput plain = Tool("data", program);
  const support::CommandOutput switched = Tool("--switch /BVFactorCombo12 data", program);
  ASSERT_EQ(switched.status, 0);
  EXPECT_EQ(switched.out, plain.out);
  // With no word after it, --switch lacks its value.
  EXPECT_EQ(Tool("data --switch", program).status, 2);
}

TEST_F(VerifyTool, MalformedInputIsAUsageError) {
  EXPECT_EQ(Tool("data", "S S F S\n").status, 2);
  EXPECT_EQ(Tool("data", "S S F S one 3T\n").status, 2);
  EXPECT_EQ(Tool("data", "S S F S 1 " + std::string(101, 'A') + "\n").status, 2);
  // More elements than the 20 digits of the flags column.
  EXPECT_EQ(
      Tool("data", "S S F S 1 3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T;3T\n")
          .status,
      2);
  EXPECT_EQ(Tool("nofolder", "S S F S 1 3T\n").status, 2);
  EXPECT_EQ(Tool("", "").status, 2);
}

}  // namespace
}  // namespace skx
