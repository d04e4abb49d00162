// The steps of the run window are whole when the next begins: on the
// championship-sized folder, the fifth skater's performance data deleted in
// Edit Elements and codes typed, then End (1st Score and End, Next and End)
// at once, before any tick, stores the row that the same steps store with
// time between them. Under the fake clock no timer fires unless a line lets time
// pass, so "at once" is at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/championship_folder.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;

// Marks typed by hand (no question of the judges' scoring system), on the
// fifth skater of the short program.
constexpr const char* kOpenFifthSkater =
    "menu 40009\n"
    "select 1094 0\n"
    "press 1\n"
    "select 1090 4\n"
    "press 1\n"
    "wait-window RUNEVENT\n";

constexpr const char* kDeleteAndType =
    "press 2009\n"
    "press 2343\n"
    "box \"Delete all data of performance\" Yes\n"
    "replace 4401 3A\n"
    "replace 4402 3Lz+3T\n"
    "replace 4403 CCoSp4\n"
    "press 1\n";

constexpr const char* kClose =
    "press 2\n"
    "box \"Close Competition\" Yes\n";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The stored row of start number 5, one "COLUMN=value" a line.
std::string FifthSkaterRow(const std::string& workdir) {
  const CommandOutput dump =
      skx::support::RunTool("xbase-tool", "dump " + ShellPath(workdir + "/data/PRF.DBF"));
  const std::vector<std::string> lines = Split(dump.out, '\n');
  if (lines.empty()) return "no table: " + dump.out;
  const std::vector<std::string> names = Split(lines[0], ',');
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> values = Split(lines[i], ',');
    size_t stnum = 0;
    while (stnum < names.size() && names[stnum] != "PRF_STNUM") ++stnum;
    if (stnum >= values.size() || values[stnum] != "5") continue;
    std::string row;
    for (size_t c = 0; c < names.size(); ++c)
      row += names[c] + "=" + (c < values.size() ? values[c] : "") + "\n";
    return row;
  }
  return "no row of start number 5";
}

// The columns in which the row differs from the other one, with both values.
std::string RowDifferences(const std::string& row, const std::string& other) {
  const std::vector<std::string> got = Split(row, '\n'), want = Split(other, '\n');
  if (got.size() != want.size()) return "rows of another shape:\n" + row + "\nand:\n" + other;
  std::string differences;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) differences += got[i] + " (after time: " + want[i] + ")\n";
  return differences;
}

class RunWindowSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    const CommandOutput built = skx::support::MakeChampionshipFolder(folder_.File("made"));
    ASSERT_EQ(built.status, 0) << built.out;
  }

  // The script's row, played on a copy of the folder.
  std::string RowAfter(const std::string& name, const std::string& script) {
    const std::string workdir = folder_.File(name);
    std::filesystem::copy(folder_.Native("made"), folder_.Native(name),
                          std::filesystem::copy_options::recursive);
    skx::support::WriteFileBytes(folder_.File(name + ".script"), script);
    const CommandOutput ui =
        skx::support::RunUiToolOnChampionshipFolder(workdir, folder_.File(name + ".script"));
    EXPECT_EQ(ui.status, 0) << name << ": " << ui.out;
    return FifthSkaterRow(workdir);
  }

  skx::support::TempFolder folder_;
};

TEST_F(RunWindowSteps, EndAtOnceAfterADialogStoresTheRowOfEndAfterATick) {
  const std::string open = kOpenFifthSkater;
  const std::string atOnce = RowAfter("at-once", open + kDeleteAndType + kClose);
  const std::string later = RowAfter("later", open + kDeleteAndType + "wait 1500\n" + kClose);
  EXPECT_NE(later.find("PRF_XNAE02=3Lz+3T\n"), std::string::npos) << later;
  EXPECT_NE(later.find("PRF_E01J01=9\n"), std::string::npos) << later;
  EXPECT_EQ(RowDifferences(atOnce, later), "");

  // 1st Score, then End before its delay is over: the score is given first.
  const std::string scoredAtOnce =
      RowAfter("scored-at-once", open + kDeleteAndType + "press 2001\n" + kClose);
  const std::string scoredLater =
      RowAfter("scored-later", open + kDeleteAndType + "press 2001\nwait 1500\n" + kClose);
  EXPECT_NE(scoredLater.find("PRF_STAT=O\n"), std::string::npos) << scoredLater;
  EXPECT_EQ(RowDifferences(scoredAtOnce, scoredLater), "");

  // Next at once saves the performance it leaves as Next after a tick does.
  const std::string nextAtOnce =
      RowAfter("next-at-once", open + kDeleteAndType + "press 1110\n" + kClose);
  const std::string nextLater =
      RowAfter("next-later", open + kDeleteAndType + "wait 1500\npress 1110\n" + kClose);
  EXPECT_EQ(RowDifferences(nextAtOnce, nextLater), "");
  EXPECT_EQ(RowDifferences(nextLater, later), "");
}

// "Delete performance data" acts at once, also when the dialog then ends
// with Cancel: the row keeps neither the marks nor the points they gave.
TEST_F(RunWindowSteps, DeletedDataLeavesNoPointsAfterCancel) {
  const std::string row = RowAfter("cancel", std::string(kOpenFifthSkater) +
                                                 "press 2009\n"
                                                 "press 2343\n"
                                                 "box \"Delete all data of performance\" Yes\n"
                                                 "press 2\n" +
                                                 kClose);
  for (const char* field : {"PRF_XNAE01=\n", "PRF_E01J01=9\n", "PRF_C01J01=-9\n", "PRF_M1RES=0\n",
                            "PRF_M2RES=0\n", "PRF_POINTS=0\n"})
    EXPECT_NE(row.find(field), std::string::npos) << field;
}

}  // namespace
