/*
 * Turns a queued job and its prepared report into the flat record that the viewer program works
 * from. StartReportJob calls it on the mapped record before it starts the viewer, so all the
 * viewer needs must be in place when it returns. Texts of the fixed formulas are quoted here,
 * numbers go in bare, and the job's own formula pairs are copied as they stand.
 */
#include "outputs/report_jobs/viewer_record.h"

#include <cstdio>
#include <cstring>

#include "core/util/text_copy.h"

namespace skx::outputs {

namespace {

constexpr size_t kValueSize = sizeof(viewer::FormulaSlot::Value);

// A text as the engine's literal: in single quotes, the text cut so that the
// closing quote always fits.
std::string Quoted(const char* text) {
  // Three bytes are kept back for the two quotes and the terminating zero: a 128-byte field would
  // take 125 characters of text.
  std::string inner(text);
  if (inner.size() > kValueSize - 3) inner.resize(kValueSize - 3);
  return "'" + inner + "'";
}

std::string Number(int32_t value) { return std::to_string(value); }

void SetSlot(viewer::FormulaSlot& slot, const char* name, const std::string& value) {
  CopyText(slot.Name, name);
  CopyText(slot.Value, value.c_str());
}

}  // namespace

void FillViewerJob(viewer::ViewerJob& record, const OutputJob& job,
                   const PreparedReport& prepared) {
  // The same mapped record serves one job after another; without the clearing, slot 19 would keep
  // what it held before.
  std::memset(&record, 0, sizeof record);
  record.PrinterGiven = job.OQU_NODIAG;
  CopyText(record.DsnName, "QEVSkorix_Report");
  CopyText(record.DataFolder, job.OQU_DATAD);
  CopyText(record.ReportPath, prepared.reportPath.c_str());
  CopyText(record.SelectionFormula, prepared.formula.c_str());
  CopyText(record.Title, prepared.title.c_str());

  std::string extRef;
  // An apostrophe inside the text would end the quoted literal early, so A'B goes out as 'AB'.
  for (const char* c = job.OQU_EXTDT; *c != '\0'; ++c)
    if (*c != '\'') extRef.push_back(*c);
  viewer::FormulaSlot* slots = record.Formulas;
  SetSlot(slots[0], "MessageLine1", Quoted(job.OQU_MSGLN1));
  SetSlot(slots[1], "MessageLine2", Quoted(job.OQU_MSGLN2));
  SetSlot(slots[2], "ReportFlag", Quoted(job.OQU_RPFLAG));
  SetSlot(slots[3], "ReportFlag2", Quoted(job.OQU_RPFLG2));
  SetSlot(slots[4], "Correction", Number(job.OQU_CORRNO));
  SetSlot(slots[5], "Version", Number(job.OQU_VERSNO));
  SetSlot(slots[6], "ExtRef", Quoted(extRef.c_str()));
  SetSlot(slots[7], "TestFlag", Number(job.OQU_TESTFL));
  SetSlot(slots[8], "RevisedFlag", Number(job.OQU_REVIFL));
  // Pair 0 lands in slot 9 and pair 9 in slot 18. The values are not quoted here because they
  // already are in the engine's syntax; SetReportIdent, for one, adds its own quotes.
  for (int i = 0; i < JOB_FORMULA_SLOTS; ++i)
    SetSlot(slots[9 + i], job.FormulaNames[i], job.FormulaValues[i]);

  record.Copies = job.OQU_ONCOP;
  record.Duplex = job.Duplex;
  record.Collate = job.Collate;
  record.FirstPage = job.FirstPage;
  record.LastPage = job.LastPage;
  record.Mode = job.OQU_ODEST;
  CopyText(record.ReportName, prepared.baseName.c_str());
  CopyText(record.OutputFolder, job.OutputFolder);
  CopyText(record.PdfPrinterName, job.OQU_OPRTN);
  CopyText(record.PrinterDriver, job.PrinterDriver);
  CopyText(record.PrinterName, job.PrinterDevice);
  CopyText(record.PrinterPort, job.PrinterPort);
  // PollViewerStatus takes this value for no final status, so the job stays 'R' until the viewer
  // reports its end.
  record.PrintStatus = viewer::kStatusHandedOver;
}

}  // namespace skx::outputs
