// The PDF feed on the scored singles scenario: which report a code queues,
// where its PDF goes, and what the job carries of the definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/text_copy.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/pdf_feed/pdf_codes.h"
#include "outputs/pdf_feed/pdf_feed.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/report_tables/report_table_services.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "shared/codes/result_codes.h"
#include "support/scenario/open_scenario.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

namespace fs = std::filesystem;

// The whole code must match, case included: "c73b", the shorter "C73" and the longer "C73BX" find
// no row. Two codes may share a report, as C73D and C73D1 do with 136. The -1 is this test's own
// mark for a null row.
TEST(PdfCodes, EachCodeLeadsToItsReport) {
  const struct {
    const char* code;
    int report;
  } cases[] = {
      {"C73B", 78},  {"C51A2", 74}, {"C51B2", 75}, {"C51D2", 76},  {"C51E2", 80}, {"C51I", 141},
      {"C92A", 148}, {"C38C", 151}, {"C73D", 136}, {"C73D1", 136}, {"EHF", 152},  {"C24", 89},
      {"c73b", -1},  {"C73", -1},   {"C73BX", -1}, {"", -1},
  };
  for (const auto& c : cases) {
    const PdfCode* row = FindPdfCode(c.code);
    EXPECT_EQ(row != nullptr ? row->report : -1, c.report) << c.code;
  }
}

// Runs the feed against an opened scenario. The output level, the queue, the feeds and the
// settings path are shared by the process, so SetUp sets its starting state and TearDown takes
// back the feeds and the queue before the scenario closes.
class PdfFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "scored-singles"), "");
    // The PDF folder is there: no PDF job is made for one that is not.
    std::filesystem::create_directories(os::NativePath(folder_.File("pdf")));
    // Jobs are expected to carry this path as their OutputFolder.
    Ini("Messages", "PdfFilePath", folder_.File("pdf"));
    RegisterReportTableServices();
    // Reset first, so that the level chosen next does not build on what an earlier test selected.
    ResetOutputLevel();
    SetOutputLevel(1, 1, 3, 1);
    ClearReportQueue();
  }
  void TearDown() override {
    // The functions installed by the tests hold references to local variables of the test body,
    // which are gone by now; an empty set of feeds drops them.
    SetOutputFeeds({});
    ClearReportQueue();
    support::CloseScenarioFolder();
  }
  // A failed ASSERT leaves only this helper; the test goes on, marked as failed.
  void Ini(const char* section, const char* key, const std::string& value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, section, key, value.c_str()));
  }
  // Version 3 and correction 1 are texts here. They come back as the numbers OQU_VERSNO and
  // OQU_CORRNO in the job, and as "_3.1.pdf" at the end of the file name. The two notes become the
  // message lines.
  static store::OouRecord Definition(const char* code) {
    store::OouRecord definition = NewTemplateDefinition();
    CopyText(definition.OOU_ORISID, code);
    CopyText(definition.OOU_VERSIO, "3");
    CopyText(definition.OOU_CORREC, "1");
    CopyText(definition.OOU_NOTEn[0], "Line one");
    CopyText(definition.OOU_NOTEn[1], "Line two");
    definition.OOU_ISPDF = 1;
    return definition;
  }
  // The one job the show queued.
  const OutputJob& Shown(const store::OouRecord& definition) {
    // Emptied first, so that the count of one and entry 0 belong to this call. The reference
    // returned points into the queue and is good only until the queue is cleared, which the next
    // call of this helper does.
    ClearReportQueue();
    EXPECT_EQ(WritePdfReport(definition, FEED_SHOW), 0);
    EXPECT_EQ(QueuedJobCount(), 1);
    return ReportQueue()[0];
  }

  support::TempFolder folder_;
};

TEST_F(PdfFeed, BothPdfPrintersAreTheViewersPdfModes) {
  // The printer setting is compared without regard to case: "freepdf" and "FREEPDF" give the same
  // destination. An empty or unknown one such as "Laser" falls back to DEST_PDF_FEED. The printer
  // name goes into the job as it stands, and PDF_WRITER_PRINTER takes its place when it is empty.
  const struct {
    const char* printer;
    const char* printerName;
    char destination;
    const char* jobPrinter;
  } cases[] = {
      {"freepdf", "", DEST_PDF_PRINTER2, PDF_WRITER_PRINTER},
      {"FREEPDF", "Office PDF", DEST_PDF_PRINTER2, "Office PDF"},
      {"AdobePdf", "", DEST_PDF_PRINTER, PDF_WRITER_PRINTER},
      {"", "", DEST_PDF_FEED, PDF_WRITER_PRINTER},
      {"Laser", "", DEST_PDF_FEED, PDF_WRITER_PRINTER},
  };
  for (const auto& c : cases) {
    Ini("PrdMessages", "Printer", c.printer);
    // Written even when empty, since the file keeps the value of the case before: "Office PDF"
    // would otherwise carry over to the AdobePdf row.
    Ini("PrdMessages", "PrinterName", c.printerName);
    const OutputJob& job = Shown(Definition("C73B"));
    EXPECT_EQ(job.OQU_RPID, 78) << c.printer;
    EXPECT_EQ(job.OQU_ODEST, c.destination) << c.printer;
    EXPECT_STREQ(job.OQU_OPRTN, c.jobPrinter) << c.printer;
    EXPECT_STREQ(job.OutputFolder, folder_.File("pdf").c_str());
    EXPECT_EQ(job.OQU_VERSNO, 3);
    EXPECT_EQ(job.OQU_CORRNO, 1);
    EXPECT_STREQ(job.OQU_MSGLN1, "Line one");
    EXPECT_STREQ(job.OQU_MSGLN2, "Line two");
    EXPECT_STREQ(job.OQU_RNAME, "OWG_Result");
  }
  // No product of another system is written into the settings.
  EXPECT_EQ(os::IniReadString(IniFilePath, "PrdMessages", "PrinterName", "<none>"), "");
}

TEST_F(PdfFeed, TestFlagOfTheSettingsMakesEveryJobATest) {
  // A job is a test if either the setting or the definition says so, and any setting but 0 counts:
  // 2 with a definition flag of 0 still gives 1. The revised flag passes through unchanged,
  // whatever the setting.
  const struct {
    int setting, test, revised;
    int jobTest;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 0, 1}, {2, 0, 1, 1}};
  for (const auto& c : cases) {
    Ini("PrdMessages", "TestFlag", std::to_string(c.setting));
    store::OouRecord definition = Definition("C73B");
    definition.OOU_TEST = static_cast<int16_t>(c.test);
    definition.OOU_REVISE = static_cast<int16_t>(c.revised);
    const OutputJob& job = Shown(definition);
    EXPECT_EQ(job.OQU_TESTFL, c.jobTest) << c.setting << c.test;
    EXPECT_EQ(job.OQU_REVIFL, c.revised) << c.setting << c.test;
  }
}

TEST_F(PdfFeed, OlympicNamingCallsJobsByTheirCode) {
  // Without this key the same definition is called "OWG_Result", as the printer cases expect.
  Ini("PrdMessages", "ORIS", "1");
  EXPECT_STREQ(Shown(Definition("C73B")).OQU_RNAME, "C73B");
}

TEST_F(PdfFeed, CodesOutsideTheTableQueueAndSendNothing) {
  int sent = 0;
  OutputFeeds feeds;
  // Counts its calls, so the zero at the end proves that distributing did not get as far as
  // sending.
  feeds.sendPdfAsOdf = [&](const store::OouRecord&, const std::string&, const std::string&) {
    return ++sent;
  };
  SetOutputFeeds(feeds);
  // An unknown code is no error: show and distribute both return 0. The return value therefore
  // cannot tell it from success, and the queue and the counter are checked instead. "c73b" is here
  // because codes match by case.
  for (const char* code : {"c73b", "X01", "FSUNI"}) {
    EXPECT_EQ(WritePdfReport(Definition(code), FEED_SHOW), 0);
    EXPECT_EQ(WritePdfReport(Definition(code), FEED_DISTRIBUTE), 0);
  }
  EXPECT_EQ(QueuedJobCount(), 0);
  EXPECT_EQ(sent, 0);
}

// Show writes the PDF under the name Distribute sends: one name for both,
// whatever the naming of the reports.
TEST_F(PdfFeed, DistributeSendsThePdfShowWroteWithTheResultCodeOfItsLevel) {
  std::vector<std::string> sent;
  OutputFeeds feeds;
  // Called from inside the distribute run. It shows the same definition again, which puts a job
  // into the queue, and compares that job's file with the one handed over. Showing must not call
  // this function itself, or the two would call each other without end.
  feeds.sendPdfAsOdf = [&](const store::OouRecord& definition, const std::string& code,
                           const std::string& file) {
    sent.push_back(std::string(definition.OOU_ORISID) + " " + code);
    // For C26 this is the result code followed by "_C26_3.1.pdf".
    EXPECT_EQ(file, code + "_" + definition.OOU_ORISID + "_3.1.pdf");
    EXPECT_STREQ(Shown(definition).OQU_OFILE, file.c_str());
    // Olympic naming changes the job's report name but must leave the file name alone, or
    // distribute would look for a file that show wrote under another name.
    Ini("PrdMessages", "ORIS", "1");
    EXPECT_STREQ(Shown(definition).OQU_OFILE, file.c_str());
    // Switched back, so the second definition starts under the same naming as the first.
    Ini("PrdMessages", "ORIS", "0");
    return 0;
  };
  SetOutputFeeds(feeds);
  // The same loaded event, category and segment give two codes, one for level 'C' and one for 'S'.
  const std::string category = feeds::MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                                         block::CurrentSegment, 'C', true);
  const std::string unit = feeds::MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                                     block::CurrentSegment, 'S', true);
  // If both were equal, the list at the end could not show which level a code was sent for.
  ASSERT_NE(category, unit);
  // C26 goes out under the category's code although a segment is loaded; C51A2 goes out under the
  // segment's.
  EXPECT_EQ(WritePdfReport(Definition("C26"), FEED_DISTRIBUTE), 0);
  EXPECT_EQ(WritePdfReport(Definition("C51A2"), FEED_DISTRIBUTE), 0);  // the loaded level
  EXPECT_EQ(sent, (std::vector<std::string>{"C26 " + category, "C51A2 " + unit}));
}

}  // namespace
}  // namespace skx::outputs
