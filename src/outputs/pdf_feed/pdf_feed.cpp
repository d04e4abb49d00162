/*
 * Turns a document record into a PDF print job or hands it to the ODF sender, depending on the
 * mode. The record's code picks a table row, whose level and the loaded event, category and
 * segment give the result code and from it the file name. Job and sender take that name from the
 * same function, so the version fields must not change between showing and distributing. A job is
 * built in one staged record: prepare it, fill it, then queue it. The settings page edits the
 * folder the jobs write into.
 */
#include "outputs/pdf_feed/pdf_feed.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/plain_file_name.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/pdf_feed/pdf_codes.h"
#include "outputs/report_defs/report_definitions.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/session_pages/session_pages.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "setup/bests/personal_bests.h"
#include "setup/schedule/schedule_texts.h"
#include "setup/selection/select_dialogs.h"
#include "shared/codes/result_codes.h"

namespace skx::outputs {

namespace {

constexpr int kPdfPathEdit = 9192;
constexpr const char* kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string ResultCode(char level) {
  // With no segment id loaded, null is passed so that whatever CurrentSegment still holds does not
  // enter the code.
  const store::ScpRecord* segment =
      block::Live->LoadedSegmentId > 0 ? block::CurrentSegment : nullptr;
  return feeds::MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory, segment, level, true);
}

// Resolves the table's placeholder letters against the live state. For C24 (PDF_LEVEL_TEAM) a
// category with TEC_ID 5 gives 'S' and one with TEC_ID 0 gives 'C'; 'E', 'C' and 'S' rows pass
// unchanged. A category must be loaded for team rows.
char LevelOf(const PdfCode& row) {
  if (row.level == PDF_LEVEL_LOADED) return block::Live->SelectionLevel;
  if (row.level == PDF_LEVEL_TEAM) return block::LoadedCategory->TEC_ID > 0 ? 'S' : 'C';
  return row.level;
}

// Day of the week (0 Sunday) of a Gregorian date.
int Weekday(int year, int month, int day) {
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so a leap day falls at the end of the counted
  // year. For 2000, 1, 1 the sum is 1999 + 499 - 19 + 4 + 0 + 1 = 2484, and 2484 % 7 = 6,
  // Saturday. The month must be 1 to 12, as it indexes the offsets.
  if (month < 3) --year;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

// Writes into the staged job, so PrepareReportJob has to come first.
bool SetFormula(const char* name, const char* value) {
  return SetJobParameter(StagedJob(), name, value);
}

}  // namespace

std::string PdfFeedFileName(const store::OouRecord& definition) {
  // An unknown code gives an empty name. Version "2" and correction "1" end the name in
  // "_2.1.pdf"; a field that does not start with a number counts as 0.
  const PdfCode* row = FindPdfCode(definition.OOU_ORISID);
  if (row == nullptr) return "";
  char versions[32];
  std::snprintf(versions, sizeof versions, "_%d.%d.pdf", std::atoi(definition.OOU_VERSIO),
                std::atoi(definition.OOU_CORREC));
  return PlainFileName(ResultCode(LevelOf(*row)) + "_" + definition.OOU_ORISID + versions);
}

FolderSetting PdfFolder() {
  // Jobs and the settings page both read the folder here, so they share the same default and
  // length limit.
  return ReadFolderSetting("Messages", "PdfFilePath", WorkingFolder, 255);
}

// Returns 0 in every case, so the caller cannot tell a queued report from a refused one. A mode
// other than FEED_SHOW and FEED_DISTRIBUTE has no effect beyond the ranking for C24.
int WritePdfReport(const store::OouRecord& definition, int mode) {
  const PdfCode* row = FindPdfCode(definition.OOU_ORISID);
  if (row == nullptr) return 0;  // a document this feed does not make
  if (std::string(definition.OOU_ORISID) == "C24") {
    // The entries' season bests are ranked first (the combined column).
    const store::CatRecord& category = *block::LoadedCategory;
    (void)setup::RankBests(category.CAT_TYPE, category.CAT_GENDER, category.CAT_LEVEL);
  }
  const std::string resultCode = ResultCode(LevelOf(*row));
  if (mode == FEED_SHOW) {
    (void)QueuePrdReport(row->report, false, &definition, definition.OOU_ORISID);
  } else if (mode == FEED_DISTRIBUTE) {
    const OutputFeeds& feeds = GetOutputFeeds();
    // The sender is an optional hook: while none is set, distributing does nothing.
    if (feeds.sendPdfAsOdf)
      (void)feeds.sendPdfAsOdf(definition, resultCode, PdfFeedFileName(definition));
  }
  return 0;
}

// Gives -1 only when the segment selection is not confirmed; 0 covers a queued job as well as a
// folder or preparation that failed. Without a definition the job gets no folder, file name,
// version or message lines here.
int QueuePrdReport(int report, bool ask, const store::OouRecord* definition, const char* orisCode) {
  const ReportDefinition* row = ReportByIndex(report);
  const bool byCode = block::LoadedEvent->EVT_PLANG == 'O' ||
                      os::IniReadInt(IniFilePath, "PrdMessages", "ORIS", 0) == 1;
  // orisCode must not be null when byCode holds, as a std::string is made from it. An unknown
  // report number leaves the name empty otherwise.
  const std::string name = byCode ? orisCode : (row != nullptr ? row->name : "");
  block::LiveScoreRecord& live = *block::Live;
  // Reports 65, 66 and 99 go ahead without the question even when ask is set. The dialog receives
  // the addresses of the live ids, so a choice made there can change what the rest of this
  // function works on.
  if (ask && report != 65 && report != 66 && report != 99) {
    char text[256] = "";
    if (setup::SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                             text) != 1)
      return -1;
  }
  // The job writes straight into the PDF folder: one that cannot take the
  // file is said now, not waited for.
  const FolderSetting folder = PdfFolder();
  // Only a job with a definition is stopped, since only that one is given this folder further
  // down.
  if (const std::string why = WhyFolderCannotTake(folder); definition != nullptr && !why.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "PDF: %s is not made: %s",
               definition->OOU_ORISID, why.c_str());
    return 0;
  }
  // The setters below fill the job staged here, so nothing may be set before this call, and a
  // negative result means nothing is queued.
  if (PrepareReportJob(report, false) < 0) return 0;

  // Both PDF printers are the viewer's own PDF modes: they write straight
  // into the PDF folder. No printer of another system is named.
  const std::string printer = os::IniReadString(IniFilePath, "PrdMessages", "Printer", "");
  std::string printerName = os::IniReadString(IniFilePath, "PrdMessages", "PrinterName", "");
  if (printerName.size() > 127) printerName.resize(127);
  // Stands for an empty or unknown Printer value; the two known names are matched in any letter
  // case.
  char destination = DEST_PDF_FEED;
  if (strcasecmp(printer.c_str(), "FREEPDF") == 0)
    destination = DEST_PDF_PRINTER2;
  else if (strcasecmp(printer.c_str(), "ADOBEPDF") == 0)
    destination = DEST_PDF_PRINTER;
  SetJobReportName(name.c_str());
  SetJobProcessing(PROCESS_VIEWER);
  SetJobCopies(1);
  SetJobPrinterName(printerName.empty() ? PDF_WRITER_PRINTER : printerName.c_str());
  SetJobDestination(destination);
  if (definition != nullptr) {
    SetJobOutputFolder(InWorkingFolder(folder.folder).c_str());
    // The file its Distribute looks for.
    SetJobOutputFile(PdfFeedFileName(*definition).c_str());
    // A nonzero TestFlag marks every document as a test; otherwise the record decides.
    const int test =
        os::IniReadInt(IniFilePath, "PrdMessages", "TestFlag", 0) != 0 ? 1 : definition->OOU_TEST;
    // Read with atoi as in PdfFeedFileName, so the printed version agrees with the one in the file
    // name.
    SetJobVersion(std::atoi(definition->OOU_VERSIO), std::atoi(definition->OOU_CORREC), test,
                  definition->OOU_REVISE);
    SetJobMessageLines(definition->OOU_NOTEn[0], definition->OOU_NOTEn[1]);
    (void)SetReportDateFormulas(*definition);
    SetReportIdent(StagedJob(), "ReportIdent");
  }
  // Comes last, when the staged job is complete.
  QueueOutputJob();
  return 0;
}

int SetReportDateFormulas(const store::OouRecord&) {
  const os::LocalTime now = os::NowLocal();
  char text[96];
  // The quotes belong to the value. Adding 11 modulo 12 turns months 1 to 12 into indexes 0 to 11.
  std::snprintf(text, sizeof text, "'As of %s %d %s %d'", kDays[now.weekday % 7], now.day,
                kMonths[(now.month + 11) % 12], now.year);
  (void)SetFormula("AsOfDate", text);
  std::snprintf(text, sizeof text, "'Report Created  %s %d %s %d %d:%02d'", kDays[now.weekday % 7],
                now.day, kMonths[(now.month + 11) % 12], now.year, now.hour, now.minute);
  (void)SetFormula("ReportCreated", text);
  if (block::Live->LoadedSegmentId > 0) {
    // Leaving here keeps the two clock texts already set, but AfterXOfYEvents is not set.
    if (store::TimTable == nullptr || store::SelectTag(store::TimTable, "SCP_ID") != 0) return -1;
    store::TimRecord row{};
    int year = 0, month = 0, day = 0;
    // The month is checked because it indexes two tables. A missing row or unreadable date only
    // skips StartTimeDate and SegmentDate; the event count below still follows.
    if (store::TimAccessBySegment(block::Live->LoadedSegmentId, store::ACCESS_READ, &row) == 0 &&
        std::sscanf(row.TIM_DATE, "%4d%2d%2d", &year, &month, &day) == 3 && month >= 1 &&
        month <= 12 && day >= 1) {
      const char* weekday = kDays[Weekday(year, month, day)];
      const char* monthName = kMonths[month - 1];
      // TIM_BEGTIM is in seconds: 48600 gives 13 hours and 810 - 780 = 30 minutes, shown as 13:30.
      const int32_t hours = row.TIM_BEGTIM / 3600;
      const int32_t minutes = row.TIM_BEGTIM / 60 - hours * 60;
      std::snprintf(text, sizeof text, "'%s %d %s %d     START TIME %02d:%02d'", weekday, day,
                    monthName, year, hours, minutes);
      (void)SetFormula("StartTimeDate", text);
      std::snprintf(text, sizeof text, "'%s %d %s %d'", weekday, day, monthName, year);
      (void)SetFormula("SegmentDate", text);
    }
  }
  const int32_t event = block::Live->LoadedEventId;
  // One function gives both numbers: the first with the flag true, the total with it false.
  std::snprintf(text, sizeof text, "'AFTER %d OF %d EVENTS'", setup::CountFreeSegments(event, true),
                setup::CountFreeSegments(event, false));
  (void)SetFormula("AfterXOfYEvents", text);
  return 0;
}

int RegisterPdfPage() {
  SessionPage page;
  page.caption = "PDF";
  page.templateName = "SMNG_PDF";
  page.dialogId = PDF_PAGE_DIALOG;
  // Empty functions instead of unset ones, so calling them does nothing.
  page.first = [](int, int) {};
  page.second = [](int, int) {};
  page.proc = PdfPageProc;
  AddSessionPage(std::move(page));
  return 0;
}

// Returns 1 for the two messages it handles and 0 for the rest. OK is answered with 1 even when
// the field was refused.
intptr_t PdfPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    const FolderSetting folder = PdfFolder();
    ui::SetItemText(page, kPdfPathEdit, folder.folder);
    TellUnusableFolder(folder);
    return 1;
  }
  if (message == ui::kMsgCommand && ui::CommandId(wParam) == ui::kIdOk) {
    // Kept whole: a name longer than the setting holds is refused when it
    // is read, never cut into another folder's.
    const std::string field = ui::GetItemText(page, kPdfPathEdit);
    // Starts from the stored setting, and the ini file is written only if TakeFolderField accepts
    // the text, so a refused entry leaves the old folder in force.
    FolderSetting folder = PdfFolder();
    if (TakeFolderField(&folder, field))
      (void)os::IniWriteString(IniFilePath, "Messages", "PdfFilePath", folder.folder.c_str());
    return 1;
  }
  return 0;
}

}  // namespace skx::outputs
