/*
 * Takes a report job through its preparation (report file, base name, title, viewer record) and
 * then through the queue feed that starts a viewer for the head job. The first fixture points the
 * global paths into a temporary folder and collects message boxes as text. The second adds an
 * empty queue and moves it by calling FeedReportViewer, where true means that the head job
 * changed. Queue, viewer status and paths are shared by the whole process, so they are set up anew
 * for the tests that use them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_jobs/queue_feed.h"
#include "outputs/report_jobs/report_file.h"
#include "outputs/report_jobs/report_parameters.h"
#include "outputs/report_jobs/viewer_launch.h"
#include "outputs/report_jobs/viewer_record.h"
#include "outputs/report_queue/report_queue.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

class ReportJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    CopyText(WorkingFolder, folder_.path().c_str());
    CopyText(ReportsFolder, folder_.File("reports").c_str());
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    // The hook captures this fixture, so TearDown puts the old hook back before the object is
    // gone.
    oldBox_ = SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon) {
      boxes_ += std::string(caption) + ": " + text + "\n";
    });
  }
  void TearDown() override { SetMessageBoxHook(oldBox_); }

  void Report(const char* language, const char* name) {
    std::filesystem::create_directories(folder_.Native(std::string("reports/") + language));
    folder_.Write(std::string("reports/") + language + "/" + name + ".RPT", "x");
  }

  support::TempFolder folder_;
  std::string boxes_;
  MessageBoxHook oldBox_;
};

// Only the English folder has Result, so a job in language 'G' falls back to it; Entries exists in
// the German folder and is taken from there.
TEST_F(ReportJobTest, ReportFileFromTheLanguageFolderOrEnglish) {
  Report("RpXiEn", "Result");
  Report("RpXiGe", "Entries");
  OutputJob job{};
  job.OQU_RPLANG = 'G';
  EXPECT_EQ(FindReportFile(job, "Result"), folder_.File("reports/RpXiEn/Result.RPT"));
  EXPECT_EQ(FindReportFile(job, "Entries"), folder_.File("reports/RpXiGe/Entries.RPT"));
  EXPECT_EQ(boxes_, "");
  // The name is taken literally: read as a pattern, Res* would have matched the Result.RPT created
  // above. The message names the path in the English folder.
  EXPECT_EQ(FindReportFile(job, "Res*"), "");
  EXPECT_NE(boxes_.find("Report File not found: " + folder_.File("reports/RpXiEn/Res*.RPT")),
            std::string::npos)
      << boxes_;
}

TEST_F(ReportJobTest, BaseNamesAndFlagsThatDependOnTheCategory) {
  store::CatRecord category{};
  category.CAT_NDPP = 2;
  OutputJob job{};
  // Report 120 has two files: with CAT_ANOJDG 0 and CAT_NDPP 2 it is the one ending in _woSJD, and
  // setting CAT_ANOJDG to 1 gives the plain name.
  job.OQU_RPID = 120;
  EXPECT_EQ(MapReportFileName(job, category), "JudgesScores_woSJD");
  category.CAT_ANOJDG = 1;
  EXPECT_EQ(MapReportFileName(job, category), "JudgesScores");
  SetReportFlag(job, category);
  EXPECT_STREQ(job.OQU_RPFLAG, "F");
  EXPECT_STREQ(job.OQU_RPFLG2, "2");
  job.OQU_RPID = 148;
  EXPECT_EQ(MapReportFileName(job, category), "OWG_MedallistOfEvent");
  job.OQU_RPID = 147;
  EXPECT_EQ(MapReportFileName(job, category), "");
  job.OQU_RPID = 21;
  SetReportFlag(job, category);  // no flag of its own: the old ones stay
  EXPECT_STREQ(job.OQU_RPFLAG, "F");
}

TEST_F(ReportJobTest, TitleInBothForms) {
  OutputJob job{};
  job.OQU_RPID = 34;
  job.OQU_VERSNO = 2;
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", true, "ST2026_Men_SP_"),
            "ST2026_Men_SP_ResultForSegment.pdf");
  job.OQU_RPID = 120;
  EXPECT_EQ(SetOrisPdfName(job, "", "JudgesScores", true, "X_"), "X_Scores.pdf");
  job.OQU_RPID = 34;
  CopyText(job.OQU_EXTDT, "EXT");
  CopyText(job.OQU_RNAME, "C73A");
  // The job's own references are filled in by now, yet the title keeps the prefix form until the
  // INI entry ORIS is 1. Then it is built from reference, code, version and correction: EXT, C73A,
  // 2 and 0 give EXT_C73A_2.0.pdf.
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", true, "X_"), "X_ResultForSegment.pdf");
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "PrdMessages", "ORIS", "1"));
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", true, "X_"), "EXT_C73A_2.0.pdf");
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", false, "X_"), "EXT_C73A_2_0.pdf");
  // Titles are plain file names as the level's prefix is: imported
  // references cannot lead the file into another folder, and blanks go.
  CopyText(job.OQU_EXTDT, "../a\\b\tc");
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", true, "X_"), "..abc_C73A_2.0.pdf");
  CopyText(job.OQU_EXTDT, "ST2026_Senior Men_SP");
  EXPECT_EQ(SetOrisPdfName(job, "", "ResultForSegment", true, "X_"),
            "ST2026_SeniorMen_SP_C73A_2.0.pdf");
}

TEST_F(ReportJobTest, RecordCarriesFixedFormulasThenTheJobsPairs) {
  OutputJob job{};
  CopyText(job.OQU_MSGLN1, "It's final");
  // With two quotes around it this line would need 257 characters, two more than the 255 expected
  // below, so 253 letters remain between the quotes.
  CopyText(job.OQU_MSGLN2, std::string(255, 'm').c_str());
  CopyText(job.OQU_RPFLAG, "F");
  CopyText(job.OQU_EXTDT, "O'Brien");
  CopyText(job.OQU_DATAD, "data");
  job.OQU_VERSNO = 3;
  job.OQU_ODEST = DEST_PDF;
  job.OQU_ONCOP = 2;
  ASSERT_TRUE(SetJobParameter(job, "WOS", "1"));
  viewer::ViewerJob record{};
  // A leftover in the last slot shows that filling the record also clears the slots the job does
  // not use.
  record.Formulas[19].Name[0] = 'x';
  FillViewerJob(record, job, {"Result", "/r/Result.RPT", "({SCP.SCP_ID} = 3 )", "t.pdf"});
  EXPECT_STREQ(record.ReportPath, "/r/Result.RPT");
  EXPECT_STREQ(record.SelectionFormula, "({SCP.SCP_ID} = 3 )");
  EXPECT_STREQ(record.Title, "t.pdf");
  EXPECT_STREQ(record.DsnName, "QEVSkorix_Report");
  EXPECT_STREQ(record.DataFolder, "data");
  EXPECT_STREQ(record.ReportName, "Result");
  // Nine fixed formulas take slots 0 to 8, so the job's first own pair, WOS, lands in slot 9.
  const char* names[] = {"MessageLine1", "MessageLine2", "ReportFlag", "ReportFlag2", "Correction",
                         "Version",      "ExtRef",       "TestFlag",   "RevisedFlag", "WOS"};
  for (int i = 0; i < 10; ++i) EXPECT_STREQ(record.Formulas[i].Name, names[i]);
  EXPECT_STREQ(record.Formulas[0].Value, "'It's final'");
  // A long message line loses characters, never its closing quote.
  const std::string line2 = record.Formulas[1].Value;
  EXPECT_EQ(line2.size(), 255u);
  EXPECT_EQ(line2.back(), '\'');
  // The version goes in as a bare number, while texts get single quotes. The job's own values are
  // copied as they were set, so a caller has to quote its texts itself.
  EXPECT_STREQ(record.Formulas[5].Value, "3");
  EXPECT_STREQ(record.Formulas[6].Value, "'OBrien'");
  EXPECT_STREQ(record.Formulas[9].Value, "1");
  EXPECT_STREQ(record.Formulas[10].Name, "");
  EXPECT_STREQ(record.Formulas[19].Name, "");
  EXPECT_EQ(record.Mode, 'G');
  EXPECT_EQ(record.Copies, 2);
  EXPECT_EQ(record.PrintStatus, 0);
}

TEST_F(ReportJobTest, LatestPdfVersionAndCorrection) {
  CopyText(block::Live->TransferSourcePath, folder_.path().c_str());
  int32_t version = 0, correction = 0;
  FindLatestPdfVersion(1, "PDF", "ST2026_Men_SP", "73A", &version, &correction);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(correction, 0);
  std::filesystem::create_directories(folder_.Native("PDF"));
  folder_.Write("PDF/ST2026_Men_SP_73A_01_00.PDF", "%PDF");
  // Version 2 gets the corrections 00 to 02 here and 03 below. The result must be the highest
  // correction within the highest version, 2 and 3.
  for (const char* c : {"00", "01", "02"})
    folder_.Write(std::string("PDF/ST2026_Men_SP_73A_02_") + c + ".PDF", "%PDF");
  folder_.Write("PDF/ST2026_Men_SP_73A_02_03.pdf", "%PDF");  // either case
  FindLatestPdfVersion(1, "PDF", "ST2026_Men_SP", "73A", &version, &correction);
  EXPECT_EQ(version, 2);
  EXPECT_EQ(correction, 3);
}

TEST_F(ReportJobTest, AsOfDateInEnglishCapitals) {
  os::LocalTime day{};
  day.year = 2025;
  day.month = 1;
  day.day = 5;
  // Weekday 0 is Sunday, which 5 January 2025 was. The day is printed without a leading zero, and
  // the text brings its own quotes.
  day.weekday = 0;
  os::FixedClock clock(day);
  os::SetClockSource(&clock);
  EXPECT_STREQ(AsOfDateText(), "'As of SUN 5 JAN 2025'");
  // The clock is a local object, so the source is reset before it goes out of scope.
  os::SetClockSource(nullptr);
}

// The queue fed to a stand-in viewer placed as the working folder's Lomix.
class QueueFeedTest : public ReportJobTest {
 protected:
  void SetUp() override {
    ReportJobTest::SetUp();
    const std::string runtime = folder_.File("runtime");
    ASSERT_EQ(mkdir(folder_.Native("runtime").c_str(), 0700), 0);
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    oldRuntime_ = old != nullptr ? old : "";
    setenv("XDG_RUNTIME_DIR", folder_.Native("runtime").c_str(), 1);
    Report("RpXiEn", "TimeScheduleAll");
    ClearReportQueue();
  }
  void TearDown() override {
    // The mapping is closed while XDG_RUNTIME_DIR still names the test's folder; the variable is
    // put back afterwards.
    CloseViewerJobMapping();
    ClearReportQueue();
    unsetenv("SKX_TEST_VIEWER_STATUS");
    unsetenv("SKX_TEST_VIEWER_WAIT_MS");
    if (oldRuntime_.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    ReportJobTest::TearDown();
  }
  void PlaceViewer() {
    // The feed looks for Lomix in the working folder, so a link under that name is enough to have
    // it start the test viewer. A test that wants no viewer leaves this call out.
    std::filesystem::create_symlink(os::NativePath(support::ToolPath("test-viewer")),
                                    folder_.Native("Lomix"));
  }
  static void QueueReport(const char* name) {
    // The staged job is shared, so it is emptied before its fields are set, and queueing comes
    // last because it takes the job as staged. The name serves to tell the jobs apart in the
    // queue.
    ClearStagedJob();
    SetJobReport("data", 21, 0, 'E', 1);  // TimeScheduleAll
    SetJobReportName(name);
    SetJobDestination(DEST_PDF);
    QueueOutputJob();
  }
  // Ticks until the head job changes; the limit only keeps a broken viewer
  // from hanging the test (a slow machine, or one under a sanitizer, takes
  // seconds to start and end a viewer).
  static void TickUntilChanged() {
    // 3000 rounds of 20 ms give up after about a minute. Running out is not reported here, so the
    // checks after the call must notice it.
    for (int i = 0; i < 3000 && !FeedReportViewer(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string Dump() const {
    return std::filesystem::exists(folder_.Native("viewer-dump.tsv"))
               ? folder_.Read("viewer-dump.tsv")
               : "";
  }
  std::string oldRuntime_;
};

TEST_F(QueueFeedTest, JobsRunOneAfterTheOtherAndLeaveOnSuccess) {
  PlaceViewer();
  QueueReport("first");
  QueueReport("second");
  EXPECT_TRUE(FeedReportViewer());  // starts the first
  EXPECT_EQ(ReportQueue()[0].OQU_STAT, JOB_RUNNING);
  TickUntilChanged();  // the viewer wrote 3: the first leaves
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "second");
  EXPECT_EQ(ReportQueue()[0].OQU_STAT, 0);
  // The second starts once the first viewer has ended, which may take a
  // few ticks after it wrote its status.
  TickUntilChanged();
  EXPECT_EQ(ReportQueue()[0].OQU_STAT, JOB_RUNNING);
  TickUntilChanged();
  EXPECT_EQ(QueuedJobCount(), 0);
  const std::string dump = Dump();
  EXPECT_NE(dump.find(folder_.File("reports/RpXiEn/TimeScheduleAll.RPT")), std::string::npos);
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 2);
}

TEST_F(QueueFeedTest, AViewerEndingWithoutStatusFailsItsJob) {
  PlaceViewer();
  setenv("SKX_TEST_VIEWER_STATUS", "none", 1);
  QueueReport("first");
  QueueReport("second");
  EXPECT_TRUE(FeedReportViewer());
  // The loop polls the status and does not feed the queue, because feeding removes the failed job
  // and the test has to see the failure first.
  for (int i = 0; i < 3000 && ReportQueue()[0].OQU_STAT == JOB_RUNNING; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PollViewerStatus();
    if (GetViewerStatus() != JOB_RUNNING) break;
  }
  EXPECT_EQ(GetViewerStatus(), JOB_FAILED);
  EXPECT_STREQ(JobStatusText(GetViewerStatus()), "Failed");
  TickUntilChanged();
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "second");
}

TEST_F(QueueFeedTest, AMissingViewerFailsItsJobAndTheQueueGoesOn) {
  QueueReport("first");
  QueueReport("second");
  EXPECT_TRUE(FeedReportViewer());
  EXPECT_NE(boxes_.find("Print report: Error: Unable to find report viewer application Lomix!"),
            std::string::npos);
  // The first tick failed the job and this one takes it out, so a failed head needs two ticks
  // before the next job can start.
  EXPECT_TRUE(FeedReportViewer());
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "second");
}

// The monitor names every destination a job can have; the PDF feed's own
// is a PDF.
TEST(JobTexts, EveryDestinationHasItsText) {
  // Zero, a job without a destination, gives an empty text, while a letter outside the list gives
  // Unknown. Different letters may share a text, as 'G' and 'S' do.
  const struct {
    char destination;
    const char* text;
  } cases[] = {{0, ""},      {'D', "Preview"},    {'P', "Printer"},
               {'G', "PDF"}, {'Q', "PDFPrinter"}, {'R', "PDFPrinter2"},
               {'S', "PDF"}, {'A', "File"},       {'X', "Unknown"}};
  for (const auto& c : cases) EXPECT_STREQ(JobDestinationText(c.destination), c.text);
}

// A report that names no file (one of the PDF feed's codes) fails its job
// at once with the message; no viewer is started for it and the queue goes on.
TEST_F(QueueFeedTest, AJobWithoutReportFileFailsAtOnceWithoutAViewer) {
  // A viewer is in place, so the failure cannot come from a missing viewer, and the dump below can
  // show that none ran for this job.
  PlaceViewer();
  ClearStagedJob();
  SetJobReport("data", 152, 0, 'E', 1);
  SetJobReportName("EHF");
  SetJobDestination(DEST_PDF_FEED);
  QueueOutputJob();
  QueueReport("second");
  EXPECT_TRUE(FeedReportViewer());
  EXPECT_EQ(GetViewerStatus(), JOB_FAILED);
  EXPECT_NE(boxes_.find("Warning: Report File not found: report 152 names no file in "),
            std::string::npos)
      << boxes_;
  EXPECT_TRUE(FeedReportViewer());  // the failed job leaves
  EXPECT_STREQ(ReportQueue()[0].OQU_RNAME, "second");
  EXPECT_TRUE(FeedReportViewer());  // and the next one runs
  TickUntilChanged();
  EXPECT_EQ(QueuedJobCount(), 0);
  const std::string dump = Dump();
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 1) << dump;
}

TEST_F(QueueFeedTest, AfterDeleteAllTheNextJobWaitsForTheOpenViewer) {
  PlaceViewer();
  // The viewer stays open for 600 ms, so that the deletion and the next feed happen while it runs.
  setenv("SKX_TEST_VIEWER_WAIT_MS", "600", 1);
  QueueReport("first");
  EXPECT_TRUE(FeedReportViewer());
  DeleteAllReportJobs();
  // Deleting the jobs resets the status but does not end the viewer process, so the feed still has
  // to wait for it.
  EXPECT_EQ(GetViewerStatus(), JOB_WAITING);
  QueueReport("second");
  EXPECT_FALSE(FeedReportViewer());  // the first viewer is still open
  EXPECT_EQ(ReportQueue()[0].OQU_STAT, JOB_WAITING);
  // No job is left to remove, so the first change is the start of the second job, once the old
  // viewer has ended.
  TickUntilChanged();
  EXPECT_EQ(ReportQueue()[0].OQU_STAT, JOB_RUNNING);
  TickUntilChanged();
  EXPECT_EQ(QueuedJobCount(), 0);
}

}  // namespace
}  // namespace skx::outputs
