/*
 * Carries a report request from the menu to the output queue. QueueMenuReport records the request
 * in a shared draft, lets the operator pick a level if asked, and has PrepareReportJob load that
 * level, clear the staged job and fill it again. The destination is then settled by the print
 * dialog, by an existing PDF or directly, and the job is queued after that step has succeeded. The
 * draft, the live competition record and the staged job are shared state, so one request must
 * finish before the next begins.
 */
#include "outputs/report_jobs/job_preparation.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/file_search.h"
#include "core/util/text_copy.h"
#include "outputs/report_defs/report_definitions.h"
#include "outputs/report_jobs/report_index_sets.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/report_tables/judge_totals_table.h"
#include "platform/os/paths.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/bests/personal_bests.h"
#include "setup/names/age_texts.h"
#include "setup/schedule/category_lookups.h"
#include "setup/selection/select_dialogs.h"
#include "setup/timetable/starting_order_plan.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::outputs {

namespace {

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int kLastVersion = 99;

// The one draft of the program, also reached through CurrentJobDraft. HandOnExistingPdf depends on
// QueueMenuReport having set its output and PrepareReportJob its file base name.
JobDraft draft;

// Stands in until a dialog is set: it answers as cancelled, so a "DIALOG" or "PRD" output returns
// -1 and queues nothing.
int NoPrintDialog(bool) { return IDCANCEL; }
bool NoRecalculation() { return false; }
const char* NoDefaultPrinter() { return "no Printer"; }

// These pointers are never null, because the setters put the defaults back when given null; calls
// need no test.
PrintDialogFunction printDialog = NoPrintDialog;
ScheduleQuestion scheduleQuestion = NoRecalculation;
DefaultPrinterFunction defaultPrinter = NoDefaultPrinter;

// For these reports QueueMenuReport does not ask for a level and PrepareReportJob does not load
// one; they use the records already in the block.
bool NeedsNoLevel(int report) { return InReports(report, {65, 66, 99}); }

// Judges' sheets differ by discipline, level and segment.
int JudgesSheetVariant() {
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const bool shortProgram = segment.SCP_TYPE == 'S';
  // Tested before the category, so an event of type 'T' gets 17 whatever its category type is.
  if (block::LoadedEvent->EVT_TYPE == 'T') return 17;
  switch (category.CAT_TYPE) {
    case 'S':
      if (!shortProgram) return 0;
      // With segment type 'S', level 'J' gives 2 and an unlisted level gives 4; other segment
      // types have already returned 0 whatever the level.
      return category.CAT_LEVEL == 'J'   ? 2
             : category.CAT_LEVEL == 'N' ? 3
             : category.CAT_LEVEL == 'S' ? 1
                                         : 4;
    case 'P':
      if (!shortProgram) return 9;
      return category.CAT_LEVEL == 'J'   ? 6
             : category.CAT_LEVEL == 'N' ? 7
             : category.CAT_LEVEL == 'S' ? 5
                                         : 8;
    case 'D':
      if (segment.SCP_TYPE == 'C' || segment.SCP_TYPE == 'Q') return 10;
      if (segment.SCP_TYPE == 'O') return 11;
      if (segment.SCP_TYPE == 'I') return 12;
      return 13;
    case 'T':
      if (shortProgram && category.CAT_LEVEL == 'J') return 16;
      return shortProgram ? 14 : 15;
    default:
      return 0;
  }
}

// 1 when the current segment is the category's last one.
int ResultVariant() {
  const store::CatRecord& category = *block::LoadedCategory;
  // Slot 0 is the starting value because the loop ends at slot 1. With the ids 12, 15, 0, 0 the
  // backward search stops at 15, so segment 15 gives 1 and segment 12 gives 0.
  int32_t last = category.CAT_SCPIDn[0];
  for (int slot = block::SEGMENT_SLOTS - 1; slot >= 1; --slot) {
    if (category.CAT_SCPIDn[slot] > 0) {
      last = category.CAT_SCPIDn[slot];
      break;
    }
  }
  return block::CurrentSegment->SCP_ID == last ? 1 : 0;
}

// The record's EXTDT text wins over a name put together from the event, category and segment.
// Level 0, used for rows without a report, takes the segment form.
std::string FileBaseName(int level) {
  const store::EvtRecord& event = *block::LoadedEvent;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  if (level == REPORT_LEVEL_EVENT)
    return event.EVT_EXTDT[0] != '\0' ? event.EVT_EXTDT : event.EVT_SNAME;
  if (level == REPORT_LEVEL_CATEGORY)
    return category.CAT_EXTDT[0] != '\0' ? std::string(category.CAT_EXTDT)
                                         : std::string(event.EVT_SNAME) + "_" + category.CAT_NAME;
  return segment.SCP_EXTDT[0] != '\0'
             ? std::string(segment.SCP_EXTDT)
             : std::string(event.EVT_SNAME) + "_" + category.CAT_NAME + "_" + segment.SCP_SNAM;
}

std::string VersionedFile(const char* folder, const char* base, const char* code, int version,
                          int correction, const char* extension) {
  // Base "GP", code "73A", version 2 and correction 1 give "GP_73A_02_01.PDF". The search and the
  // hand-over both build names here, so they agree on the padding.
  char name[256];
  std::snprintf(name, sizeof name, "%s_%s_%02d_%02d.%s", base, code, version, correction,
                extension);
  return os::JoinPath(os::JoinPath(block::Live->TransferSourcePath, folder), name);
}

// Found in either letter case; names with pattern characters are no patterns.
bool PdfExists(const std::string& path) { return os::FindExistingPath(path).has_value(); }

void PrinterOutput(const MenuOutput& output, const char* printer) {
  SetJobPrinter(printer, output.copies, 1, 99);
}

// Applies a destination other than the two dialogs; an unknown one sets none.
void ApplyDestination(const MenuOutput& output, const char* reportName) {
  const char* d = output.destination;
  if (strcasecmp(d, "PRINTER") == 0) {
    // For "PRINTER" the file field holds a printer name, and an empty one means the default
    // printer. For "FILE" the same field is the output file.
    const char* printer = output.file[0] != '\0' ? output.file : DefaultPrinterName();
    PrinterOutput(output, printer);
    SetJobDestination(DEST_PRINTER);
    if (strcasecmp(printer, PDF_WRITER_PRINTER) == 0) {
      char file[128];
      std::snprintf(file, sizeof file, "%s_%s.pdf", draft.fileBaseName, reportName);
      SetJobOutputFile(file);
    }
  } else if (strcasecmp(d, "PDF") == 0 || strcasecmp(d, "PDFPRINTER") == 0) {
    // There is no PDF printer driver here: both become a PDF export.
    SetJobDestination(DEST_PDF);
  } else if (strcasecmp(d, "SCREEN") == 0) {
    PrinterOutput(output, output.file);
    SetJobDestination(DEST_PREVIEW);
  } else if (strcasecmp(d, "FILE") == 0) {
    SetJobDestination(DEST_FILE);
    SetJobOutputFile(output.file);
  }
}

// "PRD": the latest PDF of the level, confirmed in the dialog, is handed on.
int HandOnExistingPdf() {
  // The versions found go into the draft before the dialog opens, so that it can show them.
  FindLatestPdfVersion(1, "PDF", draft.fileBaseName, draft.output.orisCode, &draft.version,
                       &draft.correction);
  if (printDialog(true) != IDOK) return -1;
  // Read after the dialog, which fills the staged job; the operator's choice counts, not the
  // draft's values.
  const int32_t version = StagedJobVersion();
  const int32_t correction = StagedJobCorrection();
  SetJobProcessing(PROCESS_EXISTING_FILE);
  SetJobDestination(DEST_PRINTER);
  SetJobPrinter(PDF_WRITER_PRINTER, 1, 1, 99);
  SetJobPostProcessing('1');
  // The extension is found in either case (".PDF" or ".pdf").
  const std::string file =
      VersionedFile("PDF", draft.fileBaseName, draft.output.orisCode, version, correction, "PDF");
  const auto found = os::FindExistingPath(file);
  if (!found.has_value()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "File %s does not exist. Please generate first!",
               file.c_str());
    return -1;
  }
  SetJobOutputFile(found->c_str());
  char extra[512];
  // For the same example the text is "3;GP_73A_02_01.PDF;73A;GP;PDF;RES;2;1;".
  std::snprintf(extra, sizeof extra, "3;%s_%s_%02d_%02d.PDF;%s;%s;PDF;%s;%d;%d;",
                draft.fileBaseName, draft.output.orisCode, version, correction,
                draft.output.orisCode, draft.fileBaseName, "RES", version, correction);
  SetJobExtraData(extra);
  return 0;
}

}  // namespace

JobDraft& CurrentJobDraft() { return draft; }

void SetPrintDialog(PrintDialogFunction dialog) {
  printDialog = dialog != nullptr ? dialog : NoPrintDialog;
}
void SetScheduleQuestion(ScheduleQuestion question) {
  scheduleQuestion = question != nullptr ? question : NoRecalculation;
}
void SetDefaultPrinterFunction(DefaultPrinterFunction function) {
  defaultPrinter = function != nullptr ? function : NoDefaultPrinter;
}
const char* DefaultPrinterName() { return defaultPrinter(); }

int PrepareReportJob(int report, bool batch) {
  block::LiveScoreRecord& live = *block::Live;
  if (!NeedsNoLevel(report) &&
      scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
    return -1;
  // Both refusals come before ClearStagedJob, so a refused report leaves the staged job as it was.
  if (report == 111 && block::CurrentSegment->SCP_JIDnn[18] < 1) return -2;
  ClearStagedJob();
  int variant = 0;
  if (InReports(report, {13, 14, 15, 16, 17, 26})) {
    setup::BuildAgeTexts();
    // Preparing a starting order assigns the groups anew and saves the segment, so even a preview
    // changes stored data.
    setup::AssignWarmUpGroups();
    (void)scoring::SaveSegment();
  } else if (InReports(report, {20, 63, 64, 74, 75, 76, 81, 91, 93, 95, 141, 147})) {
    // A batch run skips the question, and so leaves the timetable as it is.
    if (!batch && scheduleQuestion()) setup::BuildTimetable();
  } else if (InReports(report, {23, 62, 150})) {
    if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) < 0)
      return -1;
  } else if (InReports(report, {27, 28, 30, 31, 100, 101})) {
    variant = JudgesSheetVariant();
  } else if (InReports(report, {32, 33, 57, 67})) {
    (void)setup::UpdateSegmentShortNames(block::LoadedCategory->CAT_ID);
    variant = ResultVariant();
  } else if (InReports(report, {87, 88, 89})) {
    const store::CatRecord& category = *block::LoadedCategory;
    (void)setup::RankBests(category.CAT_TYPE, category.CAT_GENDER, category.CAT_LEVEL);
  } else if (report == 110) {
    FillJevTable();
  }
  SetJobHeaderType(1);
  const ReportDefinition* definition = ReportByIndex(report);
  const int level = definition != nullptr ? definition->level : 0;
  CopyText(draft.fileBaseName, FileBaseName(level).c_str());
  SetJobFileBaseName(draft.fileBaseName);
  SetJobLevel(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId,
              block::LoadedCategory->TEC_ID);
  SetJobReport(DataFolderName, report, variant, block::LoadedEvent->EVT_PLANG, level);
  return 0;
}

int QueueMenuReport(int report, bool ask, bool batch, const MenuOutput& output) {
  // Stored first, because the later steps read the output from the draft.
  draft.output = output;
  const ReportDefinition* definition = ReportByIndex(report);
  const char* reportName = definition != nullptr ? definition->name : "";
  block::LiveScoreRecord& live = *block::Live;
  if (ask && !batch && !NeedsNoLevel(report)) {
    char text[256] = "";
    // The choice is written straight into the live record, from which PrepareReportJob loads it.
    if (setup::SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                             text) != IDOK)
      return -1;
  }
  // Must precede the settings below, since it clears the staged job. A refusal returns 0 although
  // nothing was queued.
  if (PrepareReportJob(report, batch) < 0) return 0;
  SetJobReportName(reportName);
  SetJobProcessing(PROCESS_VIEWER);
  SetJobCopies(output.copies);
  // A copy, so that marking this job as batch or not leaves the draft's settings alone.
  BatchPrintSettings settings = draft.batch;
  settings.printerGiven = batch ? 1 : 0;
  SetJobBatchSettings(settings);
  if (strcasecmp(output.destination, "DIALOG") == 0) {
    if (printDialog(false) != IDOK) return -1;
  } else if (strcasecmp(output.destination, "PRD") == 0) {
    if (HandOnExistingPdf() < 0) return -1;
  } else {
    ApplyDestination(output, reportName);
  }
  QueueOutputJob();
  return 0;
}

void PrintReportWithDialog(int report, int ask) {
  MenuOutput output;
  CopyText(output.destination, "DIALOG");
  output.copies = 1;
  (void)QueueMenuReport(report, ask != 0, false, output);
}

void FindLatestPdfVersion(int first, const char* folder, const char* base, const char* code,
                          int32_t* version, int32_t* correction) {
  const char* extension = strcasecmp(folder, "CRS") == 0 ? "XML" : folder;
  auto exists = [&](int v, int c) {
    return PdfExists(VersionedFile(folder, base, code, v, c, extension));
  };
  int latest = first;
  // Stops at the first gap: with versions 1, 2 and 4 the answer is 2. A version counts if its
  // correction 0 exists. When no file exists the result is first and 0, so the caller must still
  // check for the file, as HandOnExistingPdf does.
  for (int v = first; v < kLastVersion && exists(v, 0); ++v) latest = v;
  int latestCorrection = 0;
  for (int c = 0; c < kLastVersion && exists(latest, c); ++c) latestCorrection = c;
  *version = latest;
  *correction = latestCorrection;
}

int PdfPrinterSetup() {
  SetJobPrinter(PDF_WRITER_PRINTER, 1, 1, 99);
  SetJobOutputFile("");
  SetJobPostProcessing('3');
  return 0;
}

}  // namespace skx::outputs
