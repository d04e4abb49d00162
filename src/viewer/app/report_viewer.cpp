#include "viewer/app/report_viewer.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "core/file_dialogs/dialog_folders.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/report/report_pdf.h"
#include "platform/report/report_print.h"
#include "platform/ui/app.h"
#include "platform/ui/choosers.h"
#include "platform/ui/message_box.h"
#include "platform/xbase/table.h"
#include "viewer/app/output_target.h"
#include "viewer/app/viewer_texts.h"

namespace skx::viewer {
namespace {

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 728;

template <size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, FieldEnd(field));
}

void Box(const std::string& text, unsigned icon = ui::kBoxIconError) {
  (void)ui::ShowMessageBox(nullptr, text, kViewerCaption, ui::kBoxOk | icon);
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(os::NativePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The storage kit serves a folder that holds tables.
bool FolderHasTables(const std::string& folder) {
  if (!IsFolder(folder)) return false;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(os::NativePath(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && os::SameTextAscii(name.substr(name.size() - 4), ".dbf")) return true;
  }
  return false;
}

bool IsPdfMode(char mode) { return mode == 'G' || mode == 'Q' || mode == 'R' || mode == 'S'; }

void ShowAbout() {
  (void)ui::ShowMessageBox(nullptr, ViewerVersionText(), kAboutCaption,
                           ui::kBoxOk | ui::kBoxIconInformation);
}

// What the user chose in the print dialog, as the printer takes it.
report::PrintSettings SettingsOf(const ui::PrintChoice& choice) {
  report::PrintSettings settings;
  settings.printerName = choice.printerName;
  settings.outputFile = choice.outputFile;
  settings.copies = choice.copies;
  settings.collate = choice.collate;
  settings.duplex = choice.duplex ? 2 : 1;
  if (!choice.allPages) {
    settings.firstPage = choice.fromPage;
    settings.lastPage = choice.toPage;
  }
  return settings;
}

void OpenWithDesktop(const std::string& path) { (void)os::StartForUser({"xdg-open", path}); }

}  // namespace

ReportViewer::ReportViewer(ViewerSeams seams) : seams_(std::move(seams)) {}

ReportViewer::~ReportViewer() = default;

void ReportViewer::Start() {
  window_ = std::make_unique<report::PreviewWindow>(kViewerCaption, [this] { OnClose(); });
  window_->AddMenuCommand(kAboutCommand, ShowAbout);
  window_->AddFileCommand(kPrintCommand, "Ctrl+P", [this] { PrintFromWindow(); });
  window_->AddFileCommand(kExportCommand, "Ctrl+S", [this] { ExportFromWindow(); });
  Prepare();
  if (IsOpen() && seams_.whileOpen) seams_.whileOpen(*window_);
}

// A failure while a report is open: the message, and the job reports failed.
void ReportViewer::Fail(const std::string& message) {
  Box(message);
  progress_ = report::kPrintFailed;
}

void ReportViewer::CloseWindow() {
  if (window_->IsOpen())
    window_->Close();
  else
    OnClose();
}

void ReportViewer::OnClose() {
  if (closed_) return;
  closed_ = true;
  if (job_ != nullptr)
    WritePrintStatus(job_, report_ != nullptr ? progress_
                           : openFailed_      ? report::kPrintFailed
                                              : report::kPrintCancelled);
  job_ = nullptr;
  report_.reset();
  mapping_.Close();
  ui::QuitMessageLoop(0);
}

bool ReportViewer::CheckRecord() {
  if (!mapping_.Open()) {
    Box(kNoSharedMemory);
    return false;
  }
  job_ = mapping_.job();
  const std::string folder = Text(job_->DataFolder);
  if (Text(job_->DsnName).empty()) {
    Box(kIncorrectDsn);
    job_ = nullptr;
  } else if (folder.empty() || !IsFolder(folder)) {
    Box(kIncorrectFolder);
    job_ = nullptr;
  }
  // The storage kit stands where a database driver stood: it needs tables.
  if (!FolderHasTables(folder)) {
    Box(kNoDriver);
    job_ = nullptr;
  }
  return job_ != nullptr;
}

// Every table of the report must be in the data folder and readable.
bool ReportViewer::CheckTables() {
  const std::string folder = Text(job_->DataFolder);
  for (const report::TableSource& source : report_->definition().sources) {
    const auto path = os::FindExistingPath(os::JoinPath(folder, source.table + ".DBF"));
    if (!path) {
      Fail(kIncorrectVersion);
      return false;
    }
    xbase::OpenOptions options;
    options.read_only = true;
    options.open_index = false;
    int result = 0;
    if (xbase::Table::Open(*path, options, &result) == nullptr) {
      Fail(kUnknownConnection);
      return false;
    }
  }
  return true;
}

void ReportViewer::Prepare() {
  window_->Show(0, 0, kWindowWidth, kWindowHeight, false);
  if (!CheckRecord()) return;  // the window stays, empty; nothing is written back
  const std::string path = Text(job_->ReportPath);
  if (!os::FindExistingPath(path)) {
    char text[512];
    std::snprintf(text, sizeof text, kNoReportFile, path.c_str());
    Box(text);
    return;
  }
  std::string error;
  report_ = report::Report::Open(path, &error);
  if (report_ == nullptr) {
    // A damaged definition fails the job; it was not cancelled.
    Box(error);
    openFailed_ = true;
    return;
  }
  if (!CheckTables()) return;
  const std::string title = Text(job_->Title);
  report_->SetTitle(title);
  if (!IsPlainFileName(title)) {
    Fail(kInvalidTitle);
    // A PDF is written under its title: without a plain file name there is
    // no file to write.
    if (IsPdfMode(job_->Mode)) {
      CloseWindow();
      return;
    }
    progress_ = report::kPrintNotStarted;
  }
  if (!report_->SetSelectionFormula(Text(job_->SelectionFormula), &error)) Box(kInvalidSelection);
  for (const FormulaSlot& slot : job_->Formulas) {
    const std::string name = Text(slot.Name);
    if (!name.empty()) (void)report_->SetFormulaValue(name, Text(slot.Value));
  }
  if (!report_->Run(Text(job_->DataFolder), &error)) {
    Fail(error);
    return;
  }
  laidOut_ = true;
  RunMode();
}

void ReportViewer::RunMode() {
  // Print and PDF jobs run with the window minimised and close it at their end.
  if (job_->Mode == 'P' || IsPdfMode(job_->Mode))
    window_->Show(0, 0, kWindowWidth, kWindowHeight, true);
  switch (job_->Mode) {
    case 'P':
      PrintOnPrinter();
      break;
    case 'Q':
    case 'R':
      DeliverPdf();
      break;
    case 'G':
      ExportPdf();
      break;
    case 'S':
      ExportSilently();
      break;
    default:
      ShowReport();
      break;
  }
}

void ReportViewer::PrintOnPrinter() {
  report::PrintSettings settings;
  settings.copies = job_->Copies == 0 ? 1 : job_->Copies;
  settings.collate = (job_->Collate & 0xFFFF) != 0;
  if (job_->PrinterGiven == 1) {
    settings.printerName = Text(job_->PrinterName);
    settings.duplex = job_->Duplex == 2 || job_->Duplex == 3 ? job_->Duplex : 1;
    settings.firstPage = job_->FirstPage;
    settings.lastPage = job_->LastPage == kLastPageToEnd ? 0 : job_->LastPage;
  } else {
    ui::PrintChoice choice;
    choice.documentName = report_->document().title;
    choice.copies = settings.copies;
    choice.collate = settings.collate;
    if (!ui::ChoosePrinter(nullptr, &choice)) {
      progress_ = report::kPrintCancelled;
    } else {
      settings = SettingsOf(choice);
      progress_ = 0;
    }
  }
  if (progress_ != report::kPrintCancelled) {
    std::string error;
    progress_ = report::PrintDocument(report_->document(), settings, &error);
  }
  if (const char* text = PrintProgressText(progress_)) Box(text, 0);
  CloseWindow();
}

bool ReportViewer::Export(const std::string& target) {
  if (target.empty() || !ClearTarget(target)) {
    Fail(kCannotOverwrite);
    return false;
  }
  std::string error;
  if (!report::WritePdf(report_->document(), target, &error)) {
    Fail(error);
    return false;
  }
  progress_ = report::kPrintCompleted;
  return true;
}

// The PDF goes straight into the output folder under the job's title,
// replacing a file of that name, and opens in the desktop's viewer.
void ReportViewer::DeliverPdf() {
  const std::string target = OutputTarget(Text(job_->OutputFolder), Text(job_->Title));
  if (Export(target)) {
    if (seams_.openDocument)
      seams_.openDocument(target);
    else
      OpenWithDesktop(target);
  } else {
    Box(PrintProgressText(report::kPrintFailed), 0);
  }
  CloseWindow();
}

// The save-file dialog for a PDF, in the folder chosen last; false when
// cancelled.
bool ReportViewer::ChoosePdfTarget(std::string* target) {
  ui::FileRequest request;
  request.save = true;
  request.fileName = Text(job_->Title);
  request.folder = skx::ReadDialogFolder(kPdfDialogPurpose);
  request.filters = {{kPdfFileFilter, "*.pdf"}};
  request.defaultExtension = "pdf";
  if (!ui::ChooseFile(request, target)) return false;
  (void)skx::WriteDialogFolder(kPdfDialogPurpose, target->c_str());
  return true;
}

void ReportViewer::ExportPdf() {
  std::string target;
  if (job_->PrinterGiven == 1) {
    target = OutputTarget(Text(job_->OutputFolder), Text(job_->Title));
  } else if (!ChoosePdfTarget(&target)) {
    report_.reset();  // cancelled: no report, status 5
    Box(kCannotOverwrite);
    CloseWindow();
    return;
  }
  (void)Export(target);
  CloseWindow();
}

// The PDF feed's own mode: the PDF goes into the output folder without a
// question and the job ends; nobody waits at a window for it.
void ReportViewer::ExportSilently() {
  (void)Export(OutputTarget(Text(job_->OutputFolder), Text(job_->Title)));
  CloseWindow();
}

void ReportViewer::ShowReport() {
  window_->ShowDocument(report_->document());
  progress_ = report::kPrintCompleted;
}

// The window's own print and export act on the report shown; they leave
// the job's status as the job's mode set it.
void ReportViewer::PrintFromWindow() {
  if (report_ == nullptr || !laidOut_) return;
  ui::PrintChoice choice;
  choice.documentName = report_->document().title;
  if (!ui::ChoosePrinter(nullptr, &choice)) return;
  std::string error;
  const int progress = report::PrintDocument(report_->document(), SettingsOf(choice), &error);
  if (progress != report::kPrintCompleted)
    if (const char* text = PrintProgressText(progress)) Box(text, 0);
}

void ReportViewer::ExportFromWindow() {
  if (report_ == nullptr || !laidOut_) return;
  std::string target;
  if (!ChoosePdfTarget(&target)) return;
  std::string error;
  if (!ClearTarget(target)) {
    Box(kCannotOverwrite);
  } else if (!report::WritePdf(report_->document(), target, &error)) {
    Box(error);
  }
}

int RunReportViewer(ViewerSeams seams) {
  ReportViewer viewer(std::move(seams));
  viewer.Start();
  if (viewer.IsOpen()) (void)ui::RunMessageLoop();  // until the window closes
  return 0;
}

}  // namespace skx::viewer
