// segment-tool end to end on the small championship of the segment tests,
// with its elements in the element table as the program loads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_folder.h"
#include "support/file_bytes.h"
#include "support/run_command.h"

namespace skx::scoring {
namespace {

// Runs segment-tool as a separate process on a championship folder built by the fixture, and
// checks its exit status, its printed table and the bytes of the table files. SetUp fills the
// element table and closes the database; each test then starts the tool, mostly through Tool, and
// splits the output with Rows into lines and tab-separated fields. Values are compared as text,
// exactly as printed. Runs that share a folder pass --no-save, except where saving is what is
// tested, so that a later run starts from the same tables.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

class SegmentTool : public testing::SegmentFolderTest {
 protected:
  void SetUp() override {
    SegmentFolderTest::SetUp();
    // The list ends at the first slot with ELM_ID 0 or at its full length. The bound is tested
    // first, so a full list is not read past its end.
    for (int i = 0; i < ELEMENT_LIST_SLOTS && ElementList[i].ELM_ID != 0; ++i) {
      store::ElmRecord row = ElementList[i];
      // Leading zeros make text order equal list order: slot 9 gives "0010", which sorts after
      // "0009", while a plain "10" would sort before "2".
      std::snprintf(row.ELM_SORT, sizeof row.ELM_SORT, "%04d", i + 1);
      Insert(store::ElmTable, store::LastElmId, store::ElmAccess, row);
    }
    // The tool is another process working on the same files, so this one lets go of them before
    // the first run.
    store::CloseDatabase();
    store::CloseCfgTable();
  }
  support::CommandOutput Tool(const std::string& arguments) {
    return support::RunTool("segment-tool",
                            arguments + " --workdir " + support::ShellPath(folder_.path()));
  }
  std::string Bytes(const char* file) const { return support::ReadFileBytes(File(file)); }
};

TEST_F(SegmentTool, PrintsTheScoredSegmentInStartingOrderAndSaves) {
  const std::string before = Bytes("PRF.dbf");
  const support::CommandOutput dry = Tool("data 1 1 1 --no-save");
  ASSERT_EQ(dry.status, 0) << dry.out;
  EXPECT_EQ(Bytes("PRF.dbf"), before);

  const auto rows = Rows(dry.out);
  // The header and three participants. This must stop the test on failure, because the lines below
  // index into rows.
  ASSERT_EQ(rows.size(), 4u) << dry.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"STNUM", "PAR_ID", "NAME", "TES", "PCS", "DED",
                                               "POINTS", "PLACE", "TPOINT", "TPLACE"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "ALPHA", "1058", "800", "0", "1858", "1",
                                               "1858", "1"}));
  // Both reach 1858 (1058 + 800 and 999 + 859), yet the places are 1 and 2, not shared: ALPHA,
  // with the higher TES, is ahead.
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "2", "BRAVO", "999", "859", "0", "1858", "2",
                                               "1858", "2"}));
  EXPECT_EQ(rows[3][2], "CHARLIE");  // no start number yet: last
  EXPECT_EQ(rows[3][6], "0");

  const support::CommandOutput saved = Tool("data 1 1 1");
  ASSERT_EQ(saved.status, 0);
  EXPECT_EQ(saved.out, dry.out);
  EXPECT_NE(Bytes("PRF.dbf"), before);  // the new performance has its row now
}

// One-letter codes another program wrote as blanks beside the NUL bytes the
// program writes for the same empty code: the segment's dance code and every
// element's calculation group.
TEST_F(SegmentTool, MixedBlankLetterCodesScoreLikeTheProgramsOwn) {
  const auto set_codes = [&](const char* file, const char* field, char code) {
    int result = xbase::kError;
    auto table = xbase::Table::Open(File(file), {}, &result);
    ASSERT_TRUE(table);
    for (int r = table->Top(); r == xbase::kOk; r = table->Skip()) {
      ASSERT_EQ(table->FieldByName(field)->AssignChar(code), xbase::kOk);
      // Each changed row is written out before Skip moves to the next one.
      ASSERT_EQ(table->Flush(), xbase::kOk);
    }
  };
  set_codes("SCP.dbf", "SCP_DANCE", '\0');
  set_codes("ELM.dbf", "ELM_CALCGR", '\0');
  const support::CommandOutput own = Tool("data 1 1 1 --no-save");
  ASSERT_EQ(own.status, 0);
  // Pins the baseline to a known score; otherwise two equally wrong outputs would still match
  // below.
  ASSERT_EQ(Rows(own.out)[1][3], "1058");  // ALPHA's technical score
  struct Mix {
    char dance, group;
  } const mixes[] = {{' ', '\0'}, {'\0', ' '}};
  // Both fields are set in each round, so the second round also puts the dance code back to NUL
  // and tests the blank groups alone.
  for (const Mix& mix : mixes) {
    SCOPED_TRACE(mix.dance == ' ' ? "blank dance code" : "blank calculation groups");
    set_codes("SCP.dbf", "SCP_DANCE", mix.dance);
    set_codes("ELM.dbf", "ELM_CALCGR", mix.group);
    const support::CommandOutput mixed = Tool("data 1 1 1 --no-save");
    EXPECT_EQ(mixed.status, 0);
    EXPECT_EQ(mixed.out, own.out);
  }
}

TEST_F(SegmentTool, UsageAndLoadErrors) {
  EXPECT_EQ(Tool("data 1 1").status, 2);
  EXPECT_EQ(Tool("data 1 x 1").status, 2);
  EXPECT_EQ(Tool("data 1 1 1 --frobnicate").status, 2);
  // Well-formed arguments, but the folder holds no such segment; the status is the same 2 as for
  // wrong usage.
  EXPECT_EQ(Tool("data 9 1 1").status, 2);
}

// The column of a field in a header line of table field names.
size_t Column(const std::vector<std::string>& header, const std::string& name) {
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return i;
  }
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
  // index 0 lets the caller go on.
  ADD_FAILURE() << "no column " << name;
  return 0;
}

TEST_F(SegmentTool, JudgesPrintsThePerJudgeTotalRowsWritten) {
  // ALPHA's 3Lz at +2 (708) and spin at 0 (350) from every judge; BRAVO's 3Lz at +1.
  const support::CommandOutput totals = Tool("data 1 1 1 --no-save --judges 116");
  ASSERT_EQ(totals.status, 0) << totals.out;
  auto rows = Rows(totals.out);
  ASSERT_EQ(rows.size(), 3u) << totals.out;  // CHARLIE has not skated
  // Refers into rows, so it is good only until rows is assigned again for the next report; the
  // later checks use rows[0] directly.
  const auto& header = rows[0];
  EXPECT_EQ(header[0], "JE4_ID");
  EXPECT_EQ(header.size(), 508u);
  EXPECT_EQ(rows[1][Column(header, "JE4_SCORE")], "1058");
  EXPECT_EQ(rows[1][Column(header, "JE4_PLACE")], "1");
  // All judges gave ALPHA the same marks, so a single judge's total equals the overall one: 708 +
  // 350 = 1058.
  EXPECT_EQ(rows[1][Column(header, "JE4_SCR101")], "1058");
  EXPECT_EQ(rows[1][Column(header, "JE4_JID15")], "2");  // the referee's seat
  EXPECT_EQ(rows[2][Column(header, "JE4_SCORE")], "999");
  EXPECT_EQ(rows[2][Column(header, "JE4_PLACE")], "2");
  EXPECT_EQ(rows[2][Column(header, "JE4_SCR115")], "0");  // the referee gave no marks

  const support::CommandOutput goe = Tool("data 1 1 1 --no-save --judges 122");
  ASSERT_EQ(goe.status, 0);
  rows = Rows(goe.out);
  ASSERT_EQ(rows.size(), 3u);
  // Two steps of 59, the same 59 that separates 1058 from 999, where BRAVO has +1 instead of +2.
  EXPECT_EQ(rows[1][Column(rows[0], "JE4_DIFFV1")], "118");
  EXPECT_EQ(rows[1][Column(rows[0], "JE4_SCR102")], "118");

  const support::CommandOutput scores = Tool("data 1 1 1 --no-save --judges 149");
  ASSERT_EQ(scores.status, 0);
  rows = Rows(scores.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].size(), 777u);
  EXPECT_EQ(rows[1][Column(rows[0], "JES_J01E01")], "8");  // +2
  EXPECT_EQ(rows[1][Column(rows[0], "JES_GOAV01")], "800");
  EXPECT_EQ(rows[1][Column(rows[0], "JES_CASE01")], "0000000000000000");

  // No output at all would give 0 rows, so 1 shows that the header was still printed.
  EXPECT_EQ(Rows(Tool("data 1 1 1 --no-save --judges 121").out).size(), 1u);  // the header only
}

TEST_F(SegmentTool, JudgesTakesOnlyTheJudgesReports) {
  EXPECT_EQ(Tool("data 1 1 1 --no-save --judges 115").status, 2);
  EXPECT_EQ(Tool("data 1 1 1 --no-save --judges x").status, 2);
  // Tool appends --workdir, so here --judges is followed by another option, not by the end of the
  // line.
  EXPECT_EQ(Tool("data 1 1 1 --no-save --judges").status, 2);
  // A report file in place of its number is told so, and --help says it first.
  const support::CommandOutput file =
      support::RunCommand(support::ShellPath(support::ToolPath("segment-tool")) +
                          " data 1 1 1 --no-save --judges "
                          "JudgesScores.RPT --workdir " +
                          support::ShellPath(folder_.path()) + " 2>&1");
  // The 2>&1 in the command joins standard error to the captured text, so the message is found
  // whichever stream carries it.
  EXPECT_EQ(file.status, 2);
  EXPECT_NE(file.out.find("--judges takes the number of a judges' evaluation report (104, "
                          "116-118, 120-127 or 149), not a file: JudgesScores.RPT"),
            std::string::npos)
      << file.out;
  const support::CommandOutput help = support::RunTool("segment-tool", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--judges REPORT  the number of a judges' evaluation report"),
            std::string::npos)
      << help.out;
}

}  // namespace
}  // namespace skx::scoring
