/*
 * Checks the text files that record a performance on the judges' link: the timing log, which takes
 * lines as they are received and sent, and the BackupOut file, written in one go from the live
 * scores. Marks are set in the shared block::Live record or brought in by replaying a file, then
 * compared with the file text or with the record itself. The read and write buttons are driven
 * through a scripted UI. A clock fixed at 10:30:05 makes file names and line prefixes exact enough
 * to compare as whole strings.
 */
#include "run/judges_link/timing_log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_dialogs/dialog_folders.h"
#include "link_fixture.h"
#include "platform/os/clock.h"
#include "platform/ui/dialog.h"
#include "platform/uitest/driver.h"
#include "run/judges_link/backup_buttons.h"
#include "run/judges_link/backup_out.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/timing_import.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {
namespace {

os::LocalTime At(int hour, int minute, int second) { return {2022, 1, 15, hour, minute, second}; }

// Puts start number 3 and segment type F into the shared records after the base fixture has set
// up, so the names expected below end in F_SN03. The clock source is a plain pointer to the member
// clock_, so TearDown has to reset it before the fixture object goes.
class TimingLogTest : public testing::LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    os::SetClockSource(&clock_);
    block::CurrentPerformance->PRF_STNUM = 3;
    block::Live->CurrentStartNumber = 3;
    block::CurrentSegment->SCP_TYPE = 'F';
  }
  void TearDown() override {
    os::SetClockSource(nullptr);
    LinkTest::TearDown();
  }
  // A path without a slash comes back whole, because npos + 1 wraps round to 0.
  std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
  os::FixedClock clock_{At(10, 30, 5)};
};

TEST_F(TimingLogTest, NamesAndEntries) {
  EXPECT_EQ(Name(TimingLogName(At(10, 30, 5))), "20220115_103005_S_M_F_SN03.tlo");
  block::LoadedCategory->CAT_GENDER = '/';  // never a folder of the name
  // The three underscores are the separator, the replaced slash and the next separator.
  EXPECT_EQ(Name(TimingLogName(At(10, 30, 5))), "20220115_103005_S___F_SN03.tlo");
  // Start number 0 stands for no skater: the name falls back to SNxx with date and time and drops
  // the category and segment parts.
  block::Live->CurrentStartNumber = 0;
  EXPECT_EQ(Name(TimingLogName(At(9, 5, 0))), "SNxx_20220115_090500.tlo");
  // Each replaced character gives its own underscore and runs are not merged: backslash, dot, dot
  // become three.
  EXPECT_EQ(FileNamePart("S/P\\..x y"), "S_P___x_y");

  block::Live->CurrentStartNumber = 3;
  ASSERT_TRUE(NewTimingLog());
  ProcessReceivedLine("E013T");
  EXPECT_TRUE(SendStateCommand('1'));
  // A received line is logged as R and a sent one as S, here state command '1' as s1. Each entry
  // ends with an empty line, which a replay has to skip.
  const std::string log = folder_.Read(Name(CurrentTimingLogPath()));
  EXPECT_EQ(log,
            "T:2022.01.15 10:30:05.000 R:E013T\r\n\r\n"
            "T:2022.01.15 10:30:05.000 S:s1\r\n\r\n");

  // A missing folder switches the log off until the next one.
  LinkSettings.logFileDir = folder_.File("missing");
  EXPECT_FALSE(NewTimingLog());
  EXPECT_EQ(AppendCurrentTimingLog('R', "X\r\n"), -1);
}

TEST_F(TimingLogTest, ImportReplaysLinesWithAndWithoutPrefix) {
  folder_.Write("plain.tlo", "G0101 1\r\nF201\r\n");
  folder_.Write("log.tlo",
                "T:2022.01.15 10:30:05.000 R:G0102-2\r\n\r\n"
                "T:2022.01.15 10:30:05.000 S:s1\r\n\r\n");
  std::vector<std::string> mirrored;
  // The mirror captures a local vector by reference, so the previous one must be put back before
  // this test returns.
  JudgesLineMirror previous =
      SetJudgesLineMirror([&](const std::string& line) { mirrored.push_back(line); });
  EXPECT_TRUE(ReplayTimingLogFile(folder_.File("plain.tlo")));
  EXPECT_TRUE(ReplayTimingLogFile(folder_.File("log.tlo")));
  EXPECT_FALSE(ReplayTimingLogFile(folder_.File("none.tlo")));
  SetJudgesLineMirror(std::move(previous));
  // Digits 2-3 of a G line are the judge and 4-5 the element, while GoeMarks is indexed by element
  // first, both from 0: G0102-2 lands in [1][0]. The record holds a code, not the grade: 1 is
  // stored as 5 and -2 as 2.
  EXPECT_EQ(block::Live->GoeMarks[0][0], 5);
  EXPECT_EQ(block::Live->GoeMarks[1][0], 2);
  EXPECT_EQ(block::Live->ElementsConfirmed, 1);
  // Sent entries are replayed like received ones, in file order, with the time prefix and the
  // empty lines gone. The file that does not exist adds nothing.
  EXPECT_EQ(mirrored, (std::vector<std::string>{"G0101 1", "F201", "G0102-2", "s1"}));
  EXPECT_TRUE(Sent().empty());  // replayed lines are not answered
}

// "Read Bck." asks first and starts in the folder of BackupIn; "Write Bck."
// writes into the folder of BackupOut and is repeated by the backup
// instance. Both folders are used as their keys name them, however long.
TEST_F(TimingLogTest, BackupButtons) {
  ui::testing::UiDriver driver;
  const std::string in = "in, where the files of the other PC are put for Read Bck.";
  const std::string out = std::string(120, 'o');
  std::filesystem::create_directory(folder_.Native(in));
  std::filesystem::create_directory(folder_.Native(out));
  folder_.Write(in + "/QM03_Men_SP.tlo", "G0101 1\r\n");
  Ini("IRJudge", "BackupIn", folder_.File(in).c_str());
  // No folder remembered from an earlier choice: BackupIn is where it starts.
  (void)WriteDialogFolder("TLOImport", "");
  Ini("IRJudge", "BackupOut", folder_.File(out).c_str());
  ui::Window* runWindow = ui::CreateMessageWindow(ui::DefaultWindowProc);
  driver.ExpectBox("overwrite scores", ui::kIdNo, "Enter Scores");
  EXPECT_EQ(ReadBackupButton(runWindow), 0);
  driver.ExpectBox("overwrite scores", ui::kIdYes, "Enter Scores");
  driver.ExpectFile(folder_.File(in + "/QM03_Men_SP.tlo"));
  EXPECT_EQ(ReadBackupButton(runWindow), 1);
  // One request after two presses shows that answering No ends the import before a file is asked
  // for.
  ASSERT_EQ(driver.FileRequests().size(), 1u);
  EXPECT_EQ(driver.FileRequests()[0].folder, folder_.File(in));
  EXPECT_EQ(block::Live->GoeMarks[0][0], 5);

  (void)TakeNeighbourCalls();
  EXPECT_EQ(WriteBackupButton(), 1);
  // The prefix "T:2022.01.15 10:30:05.000 X:" is 28 characters long. What follows is compared to
  // the end of the file, so the single imported grade must be its only line.
  EXPECT_EQ(folder_.Read(out + "/QM03_Men_SP.tlo").substr(28), "G01011 \r\n");
  EXPECT_EQ(TakeNeighbourCalls(), std::vector<std::string>{"backupButton 2012"});
}

// A disk that takes no more than part of the file (a file-size limit stands
// for it here) leaves the BackupOut file written before whole, and Write
// Bck. says it could not write.
TEST_F(TimingLogTest, BackupOutOnAFullDiskKeepsTheFileBefore) {
  block::LiveScoreRecord& live = *block::Live;
  const auto enter = [&](int e, const char* code) {
    CopyText(live.EnteredElements[e], code);
    CopyText(live.ExecutedElements[e], code);
    live.ElementConfirmations[e] = 'X';
    live.GoeMarks[e][0] = 5;
  };
  enter(0, "3A");
  enter(1, "4T+3T");
  const std::string file = Name(BackupOutPath());
  ASSERT_EQ(WriteBackupOut(), 1);
  const std::string before = folder_.Read(file);
  ASSERT_FALSE(before.empty());

  // Seven elements instead of two make the new file larger than the old one, so it is sure to pass
  // a limit of half the old size.
  for (int e = 2; e < 7; ++e) enter(e, "3Lz+2T");
  // The default action of SIGXFSZ ends the process; with it ignored, a write past the limit fails
  // with an error instead.
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit small = limit;
  // Only the soft limit is lowered, since an unprivileged process can raise it again up to the
  // unchanged hard limit.
  small.rlim_cur = before.size() / 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int written = WriteBackupOut();
  // The limit holds for the whole process, so it is lifted before the results are checked, and
  // before the signal gets its old action back.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::signal(SIGXFSZ, ignored);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(folder_.Read(file), before);
}

// A BackupOut file holds each code as the line sent it (a code typed by hand
// as typed), and after the element's lines the code as the program holds
// it: the verification's marks, or an operator's correction.
TEST_F(TimingLogTest, BackupOutElementCodes) {
  struct CodeCase {
    const char* entered;
    const char* executed;
    const char* line;
    const char* stated;
  };
  // In the last case nothing was entered, so the E line is made from the executed code without its
  // star: 2A* gives E012A.
  const CodeCase cases[] = {
      {"3Lo", "3Lo*", "E013Lo", "XC013Lo*"},
      {"3Lz+3T", "3Lz*+3T", "E013Lz+3T", "XC013Lz*+3T"},
      {"ChSq1+TRANS", "ChSq1", "E01ChSq1+TRANS", "XC01ChSq1"},
      {"3Lo", "3Lz", "E013Lo", "XC013Lz"},
      {"", "2A*", "E012A", "XC012A*"},
  };
  block::LiveScoreRecord& live = *block::Live;
  live.ElementConfirmations[0] = 'X';
  for (const CodeCase& c : cases) {
    CopyText(live.EnteredElements[0], c.entered);
    CopyText(live.ExecutedElements[0], c.executed);
    const std::vector<std::string> lines = BackupOutLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], c.line) << c.entered << " / " << c.executed;
    EXPECT_EQ(lines[3], "V1");
    EXPECT_EQ(lines[4], c.stated) << c.entered << " / " << c.executed;
  }
  // A code too long for the stated line leaves it out: the file stays one
  // that Read Bck. takes.
  const std::string longCode(97, 'A');
  CopyText(live.EnteredElements[0], longCode.c_str());
  CopyText(live.ExecutedElements[0], (longCode + "*").c_str());
  const std::vector<std::string> lines = BackupOutLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "V1");
  // The message reads lines[4] only when the check fails, and it cannot fail with four lines, so
  // the index stays in range.
  EXPECT_TRUE(lines.size() == 4 || lines[4].rfind("XC", 0) != 0) << lines[4];
}

// The state of a performance with every kind of mark, written to BackupOut
// and read back into an empty performance.
TEST_F(TimingLogTest, BackupOutReadsBackEqual) {
  block::LiveScoreRecord& live = *block::Live;
  const char* codes[] = {"3A", "4T+3T"};
  for (int e = 0; e < 2; ++e) {
    CopyText(live.EnteredElements[e], codes[e]);
    CopyText(live.ExecutedElements[e], codes[e]);
    live.ElementConfirmations[e] = 'X';
  }
  CopyText(live.ElementTimes[0], "0.35");
  live.ElementHalves[0] = 1;
  CopyText(live.ElementTimes[1], "2.30");
  live.ElementHalves[1] = 2;
  CopyText(live.ElementInfos[0], "<");
  live.ElementsConfirmed = 1;
  live.GoeMarks[0][0] = 2;
  live.GoeMarks[1][14] = 14;
  live.ComponentMarks[0][0] = 725;
  live.ComponentMarks[2][14] = 1000;
  live.BonusPoints = 50;
  // The file carries the number of falls, K10-3.0, and not the 400 stored here, so the read back
  // has to work out the same 400 again.
  live.Deductions[4] = 400;  // three falls
  live.Deductions[0] = 100;
  live.ElementDeductions[1][10] = 50;
  live.ElementDeductions[1][0] = 100;
  live.ElementDeductions[1][9] = 100;  // kind 10
  live.ElementDeductions[1][11] = 250;
  // Names deduction slot 0 as the segment's first majority deduction, the one judge 3's vote in
  // JudgeDeductions[0][2] belongs to.
  block::CurrentSegment->SCP_DEMJnn[0] = 0;
  live.JudgeDeductions[0][2] = 100;
  live.JudgeStates[0].Confirmed = 1;
  live.JudgeStates[14].Confirmed = 1;
  const block::LiveScoreRecord before = live;

  CopyText(block::CurrentSegment->SCP_SNAM, "S/P");
  EXPECT_EQ(Name(BackupOutPath()), "QM03_Men_S_P.tlo");
  ASSERT_EQ(WriteBackupOut(), 1);
  const std::string text = folder_.Read("QM03_Men_S_P.tlo");
  const std::string prefix = "T:2022.01.15 10:30:05.000 X:";
  // An element's lines come in the order code, info, time, V1, stated code, and the next element
  // starts only after them.
  const std::string start = prefix + "E013A\r\n" + prefix + "I01<\r\n" + prefix + "e010.35\r\n" +
                            prefix + "V1\r\n" + prefix + "XC013A\r\n" + prefix + "E024T+3T\r\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
  for (const char* line :
       {"K10-3.0\r\n", "KM020-1.0\r\n", "KE02-0.5\r\n", "K990.5\r\n", "F151\r\n", "G15025 \r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  ClearLiveScores(live);
  // Confirmations are reset here as well, so that equal values at the end can only come from the
  // file.
  for (block::JudgeState& state : live.JudgeStates) state.Confirmed = 0;
  live.ElementsConfirmed = 0;
  ASSERT_TRUE(ReplayTimingLogFile(folder_.File("QM03_Men_S_P.tlo")));
  ReevaluateElements();  // what the timer after "V1" does
  // Goes over all elements and not just the two filled ones, so a replay that writes into an
  // unused element is noticed too.
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    EXPECT_STREQ(live.ExecutedElements[e], before.ExecutedElements[e]) << e;
    EXPECT_EQ(live.ElementConfirmations[e], before.ElementConfirmations[e]) << e;
    EXPECT_STREQ(live.ElementTimes[e], before.ElementTimes[e]) << e;
    EXPECT_EQ(live.ElementHalves[e], before.ElementHalves[e]) << e;
    EXPECT_STREQ(live.ElementInfos[e], before.ElementInfos[e]) << e;
    EXPECT_EQ(0, std::memcmp(live.ElementDeductions[e], before.ElementDeductions[e],
                             sizeof live.ElementDeductions[e]))
        << e;
    // The length counts two bytes for each judge's mark and has to follow the mark's type if that
    // changes.
    EXPECT_EQ(0, std::memcmp(live.GoeMarks[e], before.GoeMarks[e], JUDGE_SLOTS * 2)) << e;
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    EXPECT_EQ(0, std::memcmp(live.ComponentMarks[c], before.ComponentMarks[c], JUDGE_SLOTS * 2));
  EXPECT_EQ(0, std::memcmp(live.Deductions, before.Deductions, sizeof live.Deductions));
  EXPECT_EQ(0,
            std::memcmp(live.JudgeDeductions, before.JudgeDeductions, sizeof live.JudgeDeductions));
  EXPECT_EQ(live.BonusPoints, 50);
  EXPECT_EQ(live.ElementsConfirmed, 1);
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot)
    EXPECT_EQ(live.JudgeStates[slot].Confirmed, before.JudgeStates[slot].Confirmed) << slot;
}

}  // namespace
}  // namespace skx::run
