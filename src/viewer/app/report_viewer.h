// The report viewer: opens the job record, prepares the report it names
// (record checks, data folder, report file, tables, title, selection,
// formula values), does what the job's mode asks (print, PDF, screen) and,
// when its window closes, writes the job's status back - once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/report/report.h"
#include "platform/report/report_preview.h"
#include "viewer/job/viewer_job_mapping.h"

namespace skx::viewer {

struct ViewerSeams {
  // Opens a delivered PDF with the desktop's opener; empty: xdg-open.
  std::function<void(const std::string& path)> openDocument;
  // Called when the job leaves the window open (screen modes, failures):
  // tests look at the window and close it. Empty: the user does.
  std::function<void(report::PreviewWindow& window)> whileOpen;
};

class ReportViewer {
 public:
  explicit ReportViewer(ViewerSeams seams);
  ~ReportViewer();

  // Runs the job; afterwards the window is either closed (print and PDF
  // modes) or open until the user closes it.
  void Start();
  bool IsOpen() const { return window_ != nullptr && window_->IsOpen(); }
  report::PreviewWindow& window() { return *window_; }

 private:
  void Prepare();
  [[nodiscard]] bool CheckRecord();
  [[nodiscard]] bool CheckTables();
  void RunMode();
  void PrintOnPrinter();
  void DeliverPdf();
  void ExportPdf();
  void ExportSilently();
  void ShowReport();
  void PrintFromWindow();
  void ExportFromWindow();
  [[nodiscard]] bool Export(const std::string& target);
  [[nodiscard]] bool ChoosePdfTarget(std::string* target);
  void Fail(const std::string& message);
  void CloseWindow();
  void OnClose();

  ViewerSeams seams_;
  ViewerJobMapping mapping_;
  ViewerJob* job_ = nullptr;                // null: the job is invalid
  std::unique_ptr<report::Report> report_;  // null: no report is open
  bool laidOut_ = false;
  bool openFailed_ = false;  // the report file is there but no definition
  int progress_ = 1;         // the printing progress written back while a report is open
  bool closed_ = false;
  std::unique_ptr<report::PreviewWindow> window_;
};

// The viewer program: runs the job, then the window until it closes. 0.
int RunReportViewer(ViewerSeams seams = {});

}  // namespace skx::viewer
