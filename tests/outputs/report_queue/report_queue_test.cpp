/*
 * Drives the staged job and the fixed-size report queue: a job is staged, named and queued, gets
 * the next number, and leaves by index while the rest moves down. Queue and staged job are shared
 * by the process, so the fixture clears both before a test. Further checks cover the job's named
 * parameters, the report ident built from its fields and the cutting of long texts.
 */
#include "outputs/report_queue/report_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/registry_text.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

class ReportQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Queueing writes NewOquJob to the settings store, so the store is moved to a temporary file
    // before the first job.
    UseSettingsStoreFile(folder_.Native("settings.txt"));
    ClearReportQueue();
    ClearStagedJob();
  }
  void TearDown() override { ClearReportQueue(); }

  static void Queue(const char* name) {
    ClearStagedJob();
    SetJobReportName(name);
    QueueOutputJob();
  }

  support::TempFolder folder_;
};

TEST_F(ReportQueueTest, JobsGetNumbersAndTheNewJobSignal) {
  // Numbers go on from earlier jobs even after the queue was cleared, so the test compares with
  // the last one given. The signal is taken once up front to remove one left by an earlier job.
  const int32_t before = LastJobNumber();
  (void)TakeQueueJobAdded();
  Queue("Result");
  EXPECT_EQ(ReportQueue()[0].OQU_ID, before + 1);
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "Result");
  EXPECT_TRUE(TakeQueueJobAdded());
  EXPECT_FALSE(TakeQueueJobAdded());
  EXPECT_STREQ(ReadRegistryText("NewOquJob"), "1");
}

TEST_F(ReportQueueTest, TheThousandAndFirstJobIsDropped) {
  for (int i = 0; i < REPORT_QUEUE_SLOTS; ++i) Queue("Entries");
  EXPECT_EQ(QueuedJobCount(), REPORT_QUEUE_SLOTS);
  const int32_t last = ReportQueue()[REPORT_QUEUE_SLOTS - 1].OQU_ID;
  // A full queue turns the job away with 1 here and with -1 from AppendReportJob, and the jobs
  // already queued stay as they are.
  EXPECT_EQ(QueueOutputJob(), 1);
  EXPECT_EQ(QueuedJobCount(), REPORT_QUEUE_SLOTS);
  EXPECT_EQ(ReportQueue()[REPORT_QUEUE_SLOTS - 1].OQU_ID, last);
  EXPECT_EQ(AppendReportJob(StagedJob()), -1);
}

TEST_F(ReportQueueTest, RemovingTheHeadMovesTheRestDown) {
  Queue("A");
  Queue("B");
  Queue("C");
  EXPECT_EQ(RemoveReportJob(0), 0);
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "B");
  EXPECT_STREQ(ReportQueue()[1].OQU_RNAME, "C");
  // An OQU_ID of 0 marks a free slot. The slot that the move leaves behind is emptied, so C does
  // not appear twice.
  EXPECT_EQ(ReportQueue()[2].OQU_ID, 0);
  EXPECT_EQ(ReportQueue()[REPORT_QUEUE_SLOTS - 1].OQU_ID, 0);
  EXPECT_EQ(QueuedJobCount(), 2);
  EXPECT_EQ(RemoveReportJob(-1), -1);
  EXPECT_EQ(RemoveReportJob(REPORT_QUEUE_SLOTS), -1);
}

TEST_F(ReportQueueTest, ParametersOverwriteByNameAndFillTenSlots) {
  OutputJob job{};
  EXPECT_TRUE(SetJobParameter(job, "WOS", "1"));
  EXPECT_TRUE(SetJobParameter(job, "CatType", "'S'"));
  EXPECT_TRUE(SetJobParameter(job, "WOS", "0"));
  EXPECT_STREQ(job.FormulaNames[0], "WOS");
  EXPECT_STREQ(job.FormulaValues[0], "0");
  EXPECT_STREQ(job.FormulaNames[1], "CatType");
  // WOS and CatType hold slots 0 and 1, and F2 to F9 fill the other eight. After that a new name
  // is refused, but a known one can still be changed.
  for (int i = 2; i < JOB_FORMULA_SLOTS; ++i)
    EXPECT_TRUE(SetJobParameter(job, ("F" + std::to_string(i)).c_str(), "1"));
  EXPECT_FALSE(SetJobParameter(job, "Eleventh", "1"));
  EXPECT_TRUE(SetJobParameter(job, "F9", "2"));
  // Names and values are cut to their slots.
  OutputJob cut{};
  const std::string longText(300, 'x');
  EXPECT_TRUE(SetJobParameter(cut, longText.c_str(), longText.c_str()));
  EXPECT_EQ(std::string(cut.FormulaNames[0]).size(), JOB_FORMULA_TEXT - 1u);
  EXPECT_EQ(std::string(cut.FormulaValues[0]).size(), JOB_FORMULA_TEXT - 1u);
}

TEST_F(ReportQueueTest, ReportIdentFromBaseNameCodeVersionAndCorrection) {
  OutputJob job{};
  std::snprintf(job.OQU_EXTDT, sizeof job.OQU_EXTDT, "FSKWSINGLES");
  std::snprintf(job.OQU_RNAME, sizeof job.OQU_RNAME, "C73A");
  job.OQU_VERSNO = 2;
  job.OQU_CORRNO = 1;
  // A parameter name other than ReportIdent leaves the job unchanged.
  SetReportIdent(job, "Other");
  EXPECT_STREQ(job.FormulaNames[0], "");
  SetReportIdent(job, "ReportIdent");
  EXPECT_STREQ(job.FormulaNames[0], "ReportIdent");
  // C73A loses its first letter, so the parts are FSKWSINGLES, 73A, version 2 and correction 1.
  // The name Result yields no code, and the place after the underscore stays empty.
  EXPECT_STREQ(job.FormulaValues[0], "'FSKWSINGLES_73A 2.1'");
  std::snprintf(job.OQU_RNAME, sizeof job.OQU_RNAME, "Result");
  SetReportIdent(job, "ReportIdent");
  EXPECT_STREQ(job.FormulaValues[0], "'FSKWSINGLES_ 2.1'");
}

TEST_F(ReportQueueTest, StagedTextsAreCutToTheirFields) {
  const std::string longText(400, 'y');
  SetJobMessageLines(longText.c_str(), "two");
  SetJobOutputFile(longText.c_str());
  EXPECT_EQ(std::string(StagedJob().OQU_MSGLN1).size(), 255u);
  EXPECT_STREQ(StagedJob().OQU_MSGLN2, "two");
  EXPECT_EQ(std::string(StagedJob().OQU_OFILE).size(), 127u);
}

}  // namespace
}  // namespace skx::outputs
