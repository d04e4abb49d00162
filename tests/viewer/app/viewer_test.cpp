#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/report_print.h"
#include "platform/ui/app.h"
#include "platform/ui/choosers.h"
#include "platform/ui/message_box.h"
#include "report_fixture.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "viewer/app/report_viewer.h"
#include "viewer/job/viewer_job_mapping.h"

namespace skx::viewer {
namespace {

using testing::ReportFile;
using testing::ReportFolder;

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Each test runs the viewer in this process on a job record it makes, in a
// private runtime folder of its own; boxes are answered and collected, the
// printer and the file and printer choosers are stand-ins.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::StartUiDefault();
    ASSERT_EQ(chmod(runtime_.Native().c_str(), 0700), 0);
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    oldRuntime_ = old != nullptr ? old : "";
    setenv("XDG_RUNTIME_DIR", runtime_.Native().c_str(), 1);
    std::filesystem::create_directory(os::NativePath(out_));
    oldBoxes_ = ui::SetBoxAnswerer([this](const ui::BoxRequest& box) {
      // Boxes of another caption than the viewer's are told by it.
      boxes_.push_back(box.caption == "Report viewer" ? box.text : box.caption + ": " + box.text);
      return ui::DefaultBoxAnswer(box.flags);
    });
    oldPrint_ = report::SetPrintService(
        [this](const report::Document& d, const report::PrintSettings& s, std::string*) {
          printed_.push_back(s);
          printedTitles_.push_back(d.title);
          printedPages_ = d.pages.size();
          return printResult_;
        });
    ui::ChooserService choosers;
    choosers.file = [this](const ui::FileRequest& request, std::string* path) {
      fileRequests_.push_back(request);
      *path = chosenFile_;
      return !chosenFile_.empty();
    };
    choosers.printer = [this](ui::Window*, ui::PrintChoice* choice) {
      printDialogs_.push_back(choice->documentName);
      choice->printerName = "Chosen";
      choice->outputFile = printTo_;
      return choosePrinter_;
    };
    oldChoosers_ = ui::SetChooserService(choosers);
  }
  void TearDown() override {
    ui::SetBoxAnswerer(oldBoxes_);
    report::SetPrintService(oldPrint_);
    ui::SetChooserService(oldChoosers_);
    mapping_.Close();
    setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
  }

  // A job of the entries of Senior Men, as the results program fills it.
  ViewerJob* MakeJob(char mode, const std::string& report = "Entries") {
    EXPECT_TRUE(mapping_.Create()) << mapping_.error();
    ViewerJob* job = mapping_.job();
    std::memset(job, 0, sizeof *job);
    Put(job->ReportPath, ReportFile(report));
    Put(job->SelectionFormula, "({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W')");
    Put(job->DsnName, "QEVSkorix_Report");
    Put(job->DataFolder, folder_.data());
    Put(job->Title, "Entries.pdf");
    Put(job->Formulas[0].Name, "MessageLine1");
    Put(job->Formulas[0].Value, "'Men's Free'");
    Put(job->Formulas[4].Name, "correction");  // letter case does not matter
    Put(job->Formulas[4].Value, "0");
    job->Mode = mode;
    Put(job->OutputFolder, out_);
    job->PrintStatus = kStatusHandedOver;
    return job;
  }

  // Runs the viewer; a window it leaves open is looked at, then closed as
  // the user would.
  int32_t Run(const std::function<void(report::PreviewWindow&)>& look = {}) {
    ViewerSeams seams;
    seams.openDocument = [this](const std::string& path) { opened_.push_back(path); };
    seams.whileOpen = [&](report::PreviewWindow& window) {
      leftOpen_ = true;
      ui::ProcessPendingMessages();
      if (look) look(window);
      window.Close();
    };
    ReportViewer viewer(seams);
    viewer.Start();
    EXPECT_FALSE(viewer.IsOpen());
    return mapping_.job() != nullptr ? ReadPrintStatus(mapping_.job()) : -1;
  }

  std::string Out(const std::string& name) const { return out_ + "/" + name; }
  // Its spelling for the file system and Qt.
  std::string NativeOut(const std::string& name) const { return os::NativePath(Out(name)); }

  support::TempFolder runtime_;
  std::string oldRuntime_;
  ReportFolder folder_;
  std::string out_ = folder_.folder().File("out");
  ViewerJobMapping mapping_;
  std::vector<std::string> boxes_;
  std::vector<std::string> opened_;
  std::vector<report::PrintSettings> printed_;
  std::vector<std::string> printedTitles_;
  std::vector<std::string> printDialogs_;  // the document each print dialog was asked for
  std::vector<ui::FileRequest> fileRequests_;
  size_t printedPages_ = 0;
  int printResult_ = report::kPrintCompleted;
  std::string chosenFile_;
  std::string printTo_;  // the PDF file the printer chooser picks in place of a printer
  bool choosePrinter_ = true;
  bool leftOpen_ = false;
  ui::BoxAnswerer oldBoxes_;
  report::PrintService oldPrint_;
  ui::ChooserService oldChoosers_;
};

using Strings = std::vector<std::string>;

TEST_F(ViewerTest, WithoutJobRecordTheWindowStaysEmpty) {
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(boxes_, Strings{"Could not find shared memory."});
  EXPECT_TRUE(leftOpen_);
}

// An invalid record is left as it is: nothing is written back.
TEST_F(ViewerTest, InvalidRecords) {
  const struct {
    const char* dsn;
    std::string folder;
    Strings boxes;
  } cases[] = {
      {"", folder_.data(), {"Incorrect DSN name"}},
      {"QEVSkorix_Report", "", {"Incorrect database folder", "ODBC driver not found."}},
      {"QEVSkorix_Report",
       folder_.data() + "/nowhere",
       {"Incorrect database folder", "ODBC driver not found."}},
      {"QEVSkorix_Report", out_, {"ODBC driver not found."}},  // a folder without tables
  };
  for (const auto& c : cases) {
    boxes_.clear();
    ViewerJob* job = MakeJob('G');
    Put(job->DsnName, c.dsn);
    Put(job->DataFolder, c.folder);
    EXPECT_EQ(Run(), kStatusHandedOver) << c.folder;
    EXPECT_EQ(boxes_, c.boxes) << c.folder;
    mapping_.Close();
  }
}

TEST_F(ViewerTest, ReportsThatCannotRun) {
  const std::optional<std::string> found = os::FindExistingPath(folder_.data() + "/NAT.DBF");
  ASSERT_TRUE(found.has_value());
  const std::string nat = os::NativePath(*found);
  const std::string broken = folder_.folder().File("Broken.RPT");
  folder_.folder().Write("Broken.RPT", "<report><data>");
  const struct {
    std::string path;
    std::function<void()> damage;
    int32_t status;
    std::string box;
  } cases[] = {
      {"/nowhere/Entries.RPT", [] {}, kStatusCancelled,
       "Could not find report file: /nowhere/Entries.RPT"},
      {broken, [] {}, kStatusFailed, broken + ":1:"},
      {ReportFile("Entries"), [&] { std::filesystem::rename(nat, nat + ".away"); }, kStatusFailed,
       "Incorrect report version"},
      {ReportFile("Entries"),
       [&] {
         std::filesystem::rename(nat + ".away", nat);
         support::WriteFileBytes(*found, "not a table");
       },
       kStatusFailed, "Error: Unknown connection property (Database Path)"},
  };
  for (const auto& c : cases) {
    boxes_.clear();
    c.damage();
    ViewerJob* job = MakeJob('G');
    Put(job->ReportPath, c.path);
    job->PrinterGiven = 1;
    EXPECT_EQ(Run(), c.status) << c.path;
    ASSERT_EQ(boxes_.size(), 1u) << c.path;
    EXPECT_NE(boxes_[0].find(c.box), std::string::npos) << boxes_[0];
    EXPECT_FALSE(std::filesystem::exists(NativeOut("Entries.pdf")));
    mapping_.Close();
  }
}

// A 'Q' job writes its PDF straight into the output folder under its title,
// replacing an older file of that name, and opens it.
TEST_F(ViewerTest, PdfPrinterModeReplacesTheOldFile) {
  support::WriteFileBytes(Out("Entries.pdf"), "old");
  MakeJob('Q');
  EXPECT_EQ(Run(), kStatusCompleted);
  EXPECT_EQ(boxes_, Strings{});
  EXPECT_FALSE(leftOpen_);
  EXPECT_EQ(opened_, Strings{Out("Entries.pdf")});
  const std::string text = testing::PdfText(Out("Entries.pdf"));
  EXPECT_NE(text.find("Men's Free"), std::string::npos) << text;
  EXPECT_NE(text.find("Lukas GRUBER"), std::string::npos) << text;
  EXPECT_EQ(text.find("Elsa NILSSON"), std::string::npos) << text;
}

// The record decides which file the viewer writes: only a plain file name
// in an existing output folder, never a link or a path elsewhere.
TEST_F(ViewerTest, PdfTargetsOutsideTheOutputFolderAreRefused) {
  const std::string elsewhere = folder_.folder().File("elsewhere.pdf");
  support::WriteFileBytes(elsewhere, "keep");
  ASSERT_EQ(symlink(os::NativePath(elsewhere).c_str(), NativeOut("Link.pdf").c_str()), 0);
  const struct {
    char mode;
    const char* title;
    std::string output;
    int32_t status;
    Strings boxes;
  } cases[] = {
      {'Q', "../elsewhere.pdf", out_, kStatusFailed, {"Error: Invalid report title"}},
      {'G', "/tmp/x.pdf", out_, kStatusFailed, {"Error: Invalid report title"}},
      {'Q', "", out_, kStatusFailed, {"Error: Invalid report title"}},
      {'Q',
       "Entries.pdf",
       out_ + "/missing",
       kStatusFailed,
       {"Can not overwrite file.", "Print status: Failed."}},
      {'G', "Link.pdf", out_, kStatusFailed, {"Can not overwrite file."}},
  };
  for (const auto& c : cases) {
    boxes_.clear();
    ViewerJob* job = MakeJob(c.mode);
    Put(job->Title, c.title);
    Put(job->OutputFolder, c.output);
    job->PrinterGiven = 1;
    EXPECT_EQ(Run(), c.status) << c.title;
    EXPECT_EQ(boxes_, c.boxes) << c.title;
    mapping_.Close();
  }
  EXPECT_EQ(support::ReadFileBytes(elsewhere), "keep");
  EXPECT_TRUE(opened_.empty());
}

TEST_F(ViewerTest, PdfExportWithAndWithoutTheFileDialog) {
  // A refused selection formula is reported and the report's own selection
  // prints.
  ViewerJob* job = MakeJob('G');
  job->PrinterGiven = 1;
  Put(job->SelectionFormula, "({PAR.CAT_ID} = ");
  EXPECT_EQ(Run(), kStatusCompleted);
  EXPECT_EQ(boxes_, Strings{"Error: Invalid selection formular"});
  EXPECT_NE(testing::PdfText(Out("Entries.pdf")).find("Number of entries: 8"), std::string::npos);
  mapping_.Close();

  boxes_.clear();
  chosenFile_ = folder_.folder().File("chosen.pdf");
  MakeJob('G');
  EXPECT_EQ(Run(), kStatusCompleted);
  EXPECT_EQ(boxes_, Strings{});
  ASSERT_EQ(fileRequests_.size(), 1u);
  EXPECT_EQ(fileRequests_[0].fileName, "Entries.pdf");
  EXPECT_TRUE(fileRequests_[0].save);
  EXPECT_NE(testing::PdfText(chosenFile_).find("Lukas GRUBER"), std::string::npos);
  mapping_.Close();

  boxes_.clear();
  chosenFile_.clear();  // the user cancels
  MakeJob('G');
  EXPECT_EQ(Run(), kStatusCancelled);
  EXPECT_EQ(boxes_, Strings{"Can not overwrite file."});
}

TEST_F(ViewerTest, PrintingWithTheGivenPrinter) {
  ViewerJob* job = MakeJob('P');
  job->PrinterGiven = 1;
  Put(job->PrinterName, "Office");
  job->Copies = 0;
  job->Collate = 0x10001;  // only the low 16 bits count
  job->Duplex = 2;
  job->FirstPage = 1;
  job->LastPage = kLastPageToEnd;
  EXPECT_EQ(Run(), kStatusCompleted);
  EXPECT_EQ(boxes_, Strings{});  // a completed print says nothing
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0].printerName, "Office");
  EXPECT_EQ(printed_[0].copies, 1);
  EXPECT_TRUE(printed_[0].collate);
  EXPECT_EQ(printed_[0].duplex, 2);
  EXPECT_EQ(printed_[0].firstPage, 1);
  EXPECT_EQ(printed_[0].lastPage, 0);  // to the end
  EXPECT_EQ(printedPages_, 1u);
}

// The printer's progress is written back and told, except a completed one.
TEST_F(ViewerTest, PrintProgressMessages) {
  const struct {
    int progress;
    const char* box;
  } cases[] = {{1, "Print status: Not startet."}, {2, "Print status: In progress."},
               {4, "Print status: Failed."},      {5, "Print status: Canceled."},
               {6, "Print status: Halted."},      {7, ""}};
  for (const auto& c : cases) {
    boxes_.clear();
    printResult_ = c.progress;
    MakeJob('P');  // no printer given: the print dialog asks
    EXPECT_EQ(Run(), c.progress);
    EXPECT_EQ(boxes_, Strings{c.box});
    mapping_.Close();
  }
  boxes_.clear();
  printed_.clear();
  choosePrinter_ = false;
  MakeJob('P');
  EXPECT_EQ(Run(), kStatusCancelled);
  EXPECT_EQ(boxes_, Strings{"Print status: Canceled."});
  EXPECT_TRUE(printed_.empty());
}

// The print dialog, of a print job without a printer and of the preview's
// print, names the report by its title, and the printer gets it by that name.
TEST_F(ViewerTest, ThePrintDialogNamesTheReportByItsTitle) {
  const std::string title = "ST2026_SeniorMen_SP_ResultForSegment.pdf";
  Put(MakeJob('P')->Title, title);
  EXPECT_EQ(Run(), kStatusCompleted);
  mapping_.Close();
  Put(MakeJob('D')->Title, title);
  EXPECT_EQ(Run([](report::PreviewWindow& window) { EXPECT_TRUE(window.PressKeys("Ctrl+P")); }),
            kStatusCompleted);
  EXPECT_EQ(printDialogs_, Strings(2, title));
  EXPECT_EQ(printedTitles_, Strings(2, title));
  EXPECT_TRUE(boxes_.empty());
}

// 'S' writes the PDF without asking and ends: nothing waits at a window;
// any other mode only shows the report until the user closes the window.
TEST_F(ViewerTest, ScreenModes) {
  MakeJob('S');
  EXPECT_EQ(Run(), kStatusCompleted);
  EXPECT_FALSE(leftOpen_);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(std::filesystem::exists(NativeOut("Entries.pdf")));
  mapping_.Close();

  // A target that cannot be replaced is told; the job fails and ends.
  std::filesystem::remove(NativeOut("Entries.pdf"));
  std::filesystem::create_directory(NativeOut("Entries.pdf"));
  MakeJob('S');
  EXPECT_EQ(Run(), kStatusFailed);
  EXPECT_FALSE(leftOpen_);
  EXPECT_EQ(boxes_, Strings{"Can not overwrite file."});
  EXPECT_TRUE(std::filesystem::is_directory(NativeOut("Entries.pdf")));
  mapping_.Close();

  boxes_.clear();
  std::filesystem::remove(NativeOut("Entries.pdf"));
  MakeJob('D');
  const std::string shot = support::BuildPath("viewer_preview.png");
  EXPECT_EQ(Run([&](report::PreviewWindow& window) {
              EXPECT_TRUE(window.SaveScreenshot(shot));
              EXPECT_TRUE(window.TriggerMenuCommand("&About Report viewer..."));
            }),
            kStatusCompleted);
  EXPECT_TRUE(leftOpen_);
  // One version for the viewer and the results program.
  EXPECT_EQ(boxes_, Strings{std::string("About Report viewer: Report viewer version ") +
                            SKX_PROJECT_VERSION});
  EXPECT_FALSE(std::filesystem::exists(NativeOut("Entries.pdf")));
  EXPECT_GT(std::filesystem::file_size(os::NativePath(shot)), 10000u);
}

// The preview of a four-page report: keys and tool bar move between pages
// and zoom; the window's own print goes to a PDF printer target and its
// export to the file chosen; the job's status stays that of the screen job.
TEST_F(ViewerTest, PreviewNavigatesZoomsPrintsAndExports) {
  folder_.folder().Write(
      "Pages.RPT",
      "<report><data><table name=\"PAR\"/></data>\n<sort key=\"{PAR.PAR_ID}\"/>\n"
      "<detail height=\"120\"><field x=\"0\" y=\"0\" w=\"80\" h=\"8\" size=\"14\" "
      "value=\"'Entry ' &amp; {PAR.PAR_ID}\"/></detail>\n"
      "<page-footer height=\"8\"><page-number x=\"0\" y=\"0\" w=\"186\" h=\"6\" align=\"right\">"
      "Page {n} of {m}</page-number></page-footer></report>");
  ViewerJob* job = MakeJob('D');
  Put(job->ReportPath, folder_.folder().File("Pages.RPT"));
  Put(job->SelectionFormula, "");
  report::SetPrintService({});  // the real printing path, to a PDF file
  const std::string shot = support::BuildPath("viewer_pages.png");
  EXPECT_EQ(Run([&](report::PreviewWindow& window) {
              ASSERT_EQ(window.PageCount(), 4);
              EXPECT_EQ(window.CurrentPage(), 1);
              const struct {
                const char* keys;
                int page;
              } moves[] = {{"PgDown", 2}, {"Right", 3}, {"End", 4}, {"PgDown", 4},
                           {"PgUp", 3},   {"Home", 1},  {"PgUp", 1}};
              for (const auto& m : moves) {
                EXPECT_TRUE(window.PressKeys(m.keys)) << m.keys;
                EXPECT_EQ(window.CurrentPage(), m.page) << m.keys;
              }
              EXPECT_TRUE(window.TriggerMenuCommand("Last page"));
              EXPECT_EQ(window.CurrentPage(), 4);
              EXPECT_TRUE(window.TriggerMenuCommand("Previous page"));
              EXPECT_EQ(window.CurrentPage(), 3);
              window.GoToPage(9);
              EXPECT_EQ(window.CurrentPage(), 4);
              window.GoToPage(2);

              const double fitPage = window.Zoom();  // the first view fits the page
              EXPECT_TRUE(window.PressKeys("Ctrl+2"));
              EXPECT_GT(window.Zoom(), fitPage);  // a wide window: the width fits later
              const struct {
                const char* keys;
                double zoom;
              } zooms[] = {{"Ctrl+1", 1.0},  {"Ctrl++", 1.25}, {"Ctrl+=", 1.5},
                           {"Ctrl+-", 1.25}, {"Ctrl+-", 1.0},  {"Ctrl+-", 0.75}};
              for (const auto& z : zooms) {
                EXPECT_TRUE(window.PressKeys(z.keys)) << z.keys;
                EXPECT_DOUBLE_EQ(window.Zoom(), z.zoom) << z.keys;
              }
              EXPECT_TRUE(window.PressKeys("Ctrl+0"));
              EXPECT_DOUBLE_EQ(window.Zoom(), fitPage);
              ui::ProcessPendingMessages();
              EXPECT_TRUE(window.SaveScreenshot(shot));

              printTo_ = Out("printed.pdf");
              EXPECT_TRUE(window.PressKeys("Ctrl+P"));
              chosenFile_ = Out("exported.pdf");
              EXPECT_TRUE(window.TriggerMenuCommand("Export PDF..."));
            }),
            kStatusCompleted);
  EXPECT_TRUE(boxes_.empty()) << boxes_[0];
  for (const char* pdf : {"printed.pdf", "exported.pdf"}) {
    const std::string text = testing::PdfText(Out(pdf));
    EXPECT_NE(text.find("Entry 8"), std::string::npos) << pdf << ": " << text;
    EXPECT_NE(text.find("Page 4 of 4"), std::string::npos) << pdf << ": " << text;
  }
  EXPECT_GT(std::filesystem::file_size(os::NativePath(shot)), 5000u);
}

// The program itself, headless, on a job record made here. A viewer that
// cannot do its job shows a box and its window and waits for a user, who
// never comes here: the run is ended after a while and the test says why.
TEST_F(ViewerTest, LomixProgramExportsAndWritesItsStatus) {
  constexpr int kSeconds = 180;
  ViewerJob* job = MakeJob('G');
  job->PrinterGiven = 1;
  ASSERT_TRUE(os::FindExistingPath(job->ReportPath).has_value())
      << "the viewer would wait with its box: no report " << job->ReportPath;
  const support::CommandOutput run = support::RunCommandFor(
      support::ShellPath(support::BuildPath("app/lomix/Lomix")) + " 2>&1", kSeconds);
  ASSERT_FALSE(run.timedOut) << "Lomix still waited for a user after " << kSeconds
                             << " s and was ended; the job's status: " << ReadPrintStatus(job)
                             << "\n"
                             << run.out;
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ReadPrintStatus(job), kStatusCompleted);
  EXPECT_NE(testing::PdfText(Out("Entries.pdf")).find("Senior Men - Entries"), std::string::npos);
}

// Where a page lies in a screenshot of the preview: the columns and rows
// around the screenshot's centre that are not the view's grey.
struct PageInShot {
  int left = 0, right = 0, top = 0, bottom = 0;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};
PageInShot FindPage(const QImage& shot) {
  const QRgb grey = shot.pixel(4, shot.height() / 2);
  const auto onPage = [&](int x, int y) { return shot.pixel(x, y) != grey; };
  PageInShot page;
  page.left = page.right = shot.width() / 2;
  page.top = shot.height() / 2;
  while (page.top > 0 && onPage(page.left, page.top - 1)) --page.top;
  const int margin = page.top + 2;  // a row of the page's top margin
  while (page.left > 0 && onPage(page.left - 1, margin)) --page.left;
  while (page.right + 1 < shot.width() && onPage(page.right + 1, margin)) ++page.right;
  page.bottom = margin;
  while (page.bottom + 1 < shot.height() && onPage(page.left, page.bottom + 1)) ++page.bottom;
  return page;
}

// The columns of the image's region that hold ink: first and last.
std::pair<int, int> InkColumns(const QImage& image, const PageInShot& region) {
  int first = -1, last = -1;
  for (int y = region.top; y <= region.bottom; ++y)
    for (int x = region.left; x <= region.right; ++x) {
      if (qGray(image.pixel(x, y)) >= 160) continue;
      if (first < 0 || x < first) first = x;
      last = std::max(last, x);
    }
  return {first, last};
}

// The lines of ink of an image, top to bottom: each a run of rows with ink
// and the first and last columns of its ink.
struct InkLine {
  int top, bottom, left, right;
};
std::vector<InkLine> InkLines(const QImage& image) {
  std::vector<InkLine> lines;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    const auto [left, right] = InkColumns(image, {0, image.width() - 1, y, y});
    if (left >= 0 && inLine) {
      InkLine& line = lines.back();
      line = {line.top, y, std::min(line.left, left), std::max(line.right, right)};
    } else if (left >= 0) {
      lines.push_back({y, y, left, right});
    }
    inLine = left >= 0;
  }
  return lines;
}

// The preview shows the page the PDF holds: whole when it fits the view,
// at 100 % with the margins of the PDF at the screen's 96 dots per inch,
// and each line of text as wide as in the PDF.
TEST_F(ViewerTest, ThePreviewShowsThePageThePdfHolds) {
  testing::ReportJobFolder scored("scored-singles");
  scored.Calculate(1, 1, 2);
  ViewerJob* job = MakeJob('D', "ResultForSegment");
  Put(job->DataFolder, scored.data());
  Put(job->SelectionFormula, "{PRF.SCP_ID} = 2");
  const std::string fit = Out("fit.png"), actual = Out("actual.png"), shown = Out("page.png");
  chosenFile_ = Out("page.pdf");
  EXPECT_EQ(Run([&](report::PreviewWindow& window) {
              ui::ProcessPendingMessages();
              EXPECT_TRUE(window.SaveScreenshot(fit));
              EXPECT_TRUE(window.PressKeys("Ctrl+1"));
              ui::ProcessPendingMessages();
              EXPECT_TRUE(window.SaveScreenshot(actual));
              EXPECT_TRUE(window.SavePageImage(shown));
              EXPECT_TRUE(window.TriggerMenuCommand("Export PDF..."));
            }),
            kStatusCompleted);
  ASSERT_EQ(
      support::RunCommand("pdftoppm -r 96 -singlefile -png " + support::ShellPath(chosenFile_) +
                          " " + support::ShellPath(Out("pdf")))
          .status,
      0);
  const QImage pdf(QString::fromStdString(NativeOut("pdf.png")));
  ASSERT_FALSE(pdf.isNull());
  const auto [pdfLeft, pdfRight] = InkColumns(pdf, {0, pdf.width() - 1, 0, pdf.height() - 1});
  ASSERT_GT(pdfLeft, 0);

  // Fit page: the whole A4 page, 210 by 297 mm.
  const PageInShot whole = FindPage(QImage(QString::fromStdString(os::NativePath(fit))));
  EXPECT_NEAR(whole.Height() * 210.0 / 297.0, whole.Width(), 2)
      << whole.Width() << " x " << whole.Height();

  const QImage shot(QString::fromStdString(os::NativePath(actual)));
  const PageInShot page = FindPage(shot);
  EXPECT_NEAR(page.Width(), pdf.width(), 1);
  const auto [left, right] = InkColumns(shot, page);
  EXPECT_NEAR(left - page.left, pdfLeft, 1);
  EXPECT_NEAR(page.right - right, pdf.width() - 1 - pdfRight, 1);

  const std::vector<InkLine> pdfLines = InkLines(pdf);
  const std::vector<InkLine> shownLines =
      InkLines(QImage(QString::fromStdString(os::NativePath(shown))));
  ASSERT_EQ(shownLines.size(), pdfLines.size());
  ASSERT_GT(pdfLines.size(), 10u);
  for (size_t i = 0; i < pdfLines.size(); ++i) {
    EXPECT_NEAR(shownLines[i].top, pdfLines[i].top, 1) << "line at " << pdfLines[i].top;
    EXPECT_NEAR(shownLines[i].left, pdfLines[i].left, 1) << "line at " << pdfLines[i].top;
    EXPECT_NEAR(shownLines[i].right, pdfLines[i].right, 1) << "line at " << pdfLines[i].top;
  }
}

}  // namespace
}  // namespace skx::viewer
