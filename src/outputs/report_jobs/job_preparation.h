// Turning an output item, a report button or a batch-print entry into one
// queued report job: the level is chosen and loaded, prepared for the
// report, and the staging job gets the level, the report, its variant and
// the destination (a printer, the screen, a PDF, a file, the print dialog,
// or an existing PDF handed on).
#pragma once

#include <cstdint>

#include "outputs/report_queue/output_job.h"

namespace skx::outputs {

// One output of a menu entry as the menu item names it.
struct MenuOutput {
  char destination[80] = "DIALOG";  // DIALOG PRINTER PDF PDFPRINTER SCREEN FILE PRD, any case
  char file[128] = "";
  int32_t copies = 1;
  char orisCode[10] = "";
};

// The values the print dialog shows and confirms.
struct JobDraft {
  MenuOutput output;
  char fileBaseName[96] = "";
  int32_t version = 1;
  int32_t correction = 0;
  BatchPrintSettings batch{};
};
JobDraft& CurrentJobDraft();

// The name under which jobs name the PDF printer (no driver of that kind
// exists here; a PDF job is an export).
inline constexpr const char* PDF_WRITER_PRINTER = "PDF printer";

// The print dialog: IDOK (1) after it filled the staging job, else IDCANCEL.
// existingPdf: opened for a PDF that is handed on ("PRD").
using PrintDialogFunction = int (*)(bool existingPdf);
void SetPrintDialog(PrintDialogFunction dialog);

// 1 when the operator answers Yes to "Re-calculate time schedule?".
using ScheduleQuestion = bool (*)();
void SetScheduleQuestion(ScheduleQuestion question);

// Loads and prepares the live record's level for the report and fills the
// staging job's level and report. 0; -1 when the level cannot be loaded; -2
// when the report cannot be made for it (111 without an assistant).
int PrepareReportJob(int report, bool batch);

// Asks for the level (when ask and the report needs one), prepares the job,
// applies the output's destination and queues it. 0 (also when the
// preparation refused the report); -1 when cancelled or a PDF is missing.
int QueueMenuReport(int report, bool ask, bool batch, const MenuOutput& output);

// The report through the print dialog; ask: let the operator choose the level.
void PrintReportWithDialog(int report, int ask);

// The latest "<base>_<code>_<vv>_<cc>.<ext>" in the transfer source folder's
// subfolder (extension "XML" for "CRS", else the folder's name; found in
// either letter case): version from first up, then correction from 0 up.
void FindLatestPdfVersion(int first, const char* folder, const char* base, const char* code,
                          int32_t* version, int32_t* correction);

// The PDF printer: one copy, pages 1-99, no output file, printed afterwards. 0.
int PdfPrinterSetup();

// The printer the system prints on by default; "no Printer" without one.
using DefaultPrinterFunction = const char* (*)();
void SetDefaultPrinterFunction(DefaultPrinterFunction function);
const char* DefaultPrinterName();

}  // namespace skx::outputs
