/*
 * Holds the waiting report jobs in a fixed array and builds each new job in one shared staging
 * record. A builder clears the staging job, fills it through the setters and calls QueueOutputJob,
 * which numbers it and copies it into the first free slot; later changes to the staging job do not
 * reach that copy. A job number of 0 marks a free slot, and removal closes the gap, so the used
 * slots stay together at the front. Nothing here locks, so the callers have to stay on one thread.
 */
#include "outputs/report_queue/report_queue.h"

#include <cstdio>
#include <cstring>

#include "core/util/registry_text.h"
#include "core/util/text_copy.h"

namespace skx::outputs {

namespace {

OutputJob queue[REPORT_QUEUE_SLOTS];
OutputJob staged;
int32_t jobCounter = 0;
bool jobAdded = false;

}  // namespace

OutputJob* ReportQueue() { return queue; }
OutputJob& StagedJob() { return staged; }
int32_t LastJobNumber() { return jobCounter; }

// Reading clears the flag, so several jobs queued between two calls are reported once.
bool TakeQueueJobAdded() {
  const bool added = jobAdded;
  jobAdded = false;
  return added;
}

// Queuing leaves the staging job filled, and each setter touches only its own fields. Without this
// call, a new job inherits whatever its builder does not set, such as the formula pairs of the job
// before.
int ClearStagedJob() {
  staged = OutputJob{};
  return 0;
}

int SetJobLevel(int32_t eventId, int32_t categoryId, int32_t segmentId, int32_t teamId) {
  staged.EVT_ID = eventId;
  staged.CAT_ID = categoryId;
  staged.SCP_ID = segmentId;
  staged.TEC_ID = teamId;
  return 1;
}

int SetJobReport(const char* dataFolder, int32_t report, int32_t variant, char language,
                 int32_t level) {
  CopyText(staged.OQU_DATAD, dataFolder);
  staged.OQU_RPID = report;
  staged.OQU_RPSID = variant;
  staged.OQU_RPLANG = language;
  staged.OQU_RPLVL = level;
  return 1;
}

int SetJobVersion(int32_t version, int32_t correction, int32_t test, int32_t revised) {
  staged.OQU_VERSNO = version;
  staged.OQU_CORRNO = correction;
  staged.OQU_TESTFL = test;
  staged.OQU_REVIFL = revised;
  return 1;
}

int SetJobHeaderType(int32_t type) {
  staged.OQU_HDRTYP = type;
  return 1;
}

int SetJobMessageLines(const char* line1, const char* line2) {
  CopyText(staged.OQU_MSGLN1, line1);
  CopyText(staged.OQU_MSGLN2, line2);
  return 1;
}

int SetJobReportName(const char* name) {
  CopyText(staged.OQU_RNAME, name);
  return 1;
}

int SetJobProcessing(int32_t processing) {
  staged.OQU_OPROC = processing;
  return 1;
}

int SetJobDestination(char destination) {
  staged.OQU_ODEST = destination;
  return 1;
}

int SetJobPostProcessing(char post) {
  staged.OQU_OPOSTP = post;
  return 1;
}

int SetJobOutputFile(const char* file) {
  CopyText(staged.OQU_OFILE, file);
  return 1;
}

int SetJobPrinterName(const char* printer) {
  CopyText(staged.OQU_OPRTN, printer);
  return 1;
}

int SetJobPrinter(const char* printer, int32_t copies, int32_t firstPage, int32_t lastPage) {
  CopyText(staged.OQU_OPRTN, printer);
  staged.OQU_ONCOP = copies;
  staged.OQU_OSTRTP = firstPage;
  staged.OQU_OENDP = lastPage;
  return 1;
}

int SetJobCopies(int32_t copies) {
  staged.OQU_ONCOP = copies;
  return 1;
}

int SetJobExtraData(const char* data) {
  CopyText(staged.OQU_OXDATA, data);
  return 1;
}

int SetJobOutputFolder(const char* folder) {
  CopyText(staged.OutputFolder, folder);
  return 1;
}

int SetJobFileBaseName(const char* baseName) {
  CopyText(staged.OQU_EXTDT, baseName);
  return 1;
}

// With a flag other than 1 the folder, printer and page fields keep their earlier values. With 1
// they replace what SetJobOutputFolder and SetJobPrinterName stored, so the order of these calls
// decides which value stays.
int SetJobBatchSettings(const BatchPrintSettings& settings) {
  staged.OQU_NODIAG = settings.printerGiven;
  if (settings.printerGiven != 1) return 1;
  CopyText(staged.OutputFolder, settings.outputFolder);
  CopyText(staged.OQU_OPRTN, settings.printerName);
  CopyText(staged.PrinterDriver, settings.driver);
  CopyText(staged.PrinterDevice, settings.device);
  CopyText(staged.PrinterPort, settings.port);
  staged.Duplex = settings.duplex;
  staged.Collate = settings.collate;
  staged.FirstPage = settings.firstPage;
  staged.LastPage = settings.lastPage;
  return 1;
}

int32_t StagedJobCopies() { return staged.OQU_ONCOP; }
const char* StagedJobReportName() { return staged.OQU_RNAME; }
int32_t StagedJobVersion() { return staged.OQU_VERSNO; }
int32_t StagedJobCorrection() { return staged.OQU_CORRNO; }
int32_t StagedJobTest() { return staged.OQU_TESTFL; }
int32_t StagedJobRevised() { return staged.OQU_REVIFL; }

bool SetJobParameter(OutputJob& job, const char* name, const char* value) {
  char cut[JOB_FORMULA_TEXT];
  // Stored names are already cut, so the new name is cut the same way before comparing; otherwise
  // a long name would never match its own slot and would take a second one.
  CopyText(cut, name);
  for (int i = 0; i < JOB_FORMULA_SLOTS; ++i) {
    char* slot = job.FormulaNames[i];
    // Slots fill from the front, so the first empty one proves that the name is not stored further
    // on. With A and B in slots 0 and 1, setting B again overwrites slot 1, while C goes to slot
    // 2.
    if (slot[0] != '\0' && std::strcmp(slot, cut) != 0) continue;
    CopyText(job.FormulaNames[i], JOB_FORMULA_TEXT, cut);
    CopyText(job.FormulaValues[i], JOB_FORMULA_TEXT, value);
    return true;
  }
  return false;
}

// Reads the file base name, report name, version and correction from the job, so these must be set
// first. Base name SEG1, report name RptC73, version 1 and correction 2 give 'SEG1_73 1.2';
// without a C in the report name the part after the underscore is empty.
void SetReportIdent(OutputJob& job, const char* name) {
  if (name == nullptr || std::strcmp(name, "ReportIdent") != 0) return;
  const char* c = std::strchr(job.OQU_RNAME, 'C');
  const char* code = c != nullptr ? c + 1 : "";
  char value[JOB_FORMULA_TEXT];
  std::snprintf(value, sizeof value, "'%s_%s %d.%d'", job.OQU_EXTDT, code, job.OQU_VERSNO,
                job.OQU_CORRNO);
  (void)SetJobParameter(job, "ReportIdent", value);
}

int QueueOutputJob() {
  // Counting up first makes the first number 1, as 0 would mark the slot as free.
  staged.OQU_ID = ++jobCounter;
  jobAdded = true;
  (void)AppendReportJob(staged);
  WriteRegistryText("NewOquJob", "1");
  return 1;
}

// The job must carry a number other than 0, or its slot would still count as free and be
// overwritten by the next append.
int AppendReportJob(const OutputJob& job) {
  for (int i = 0; i < REPORT_QUEUE_SLOTS; ++i) {
    if (queue[i].OQU_ID != 0) continue;
    queue[i] = job;
    return i;
  }
  return -1;
}

int RemoveReportJob(int index) {
  if (index < 0 || index >= REPORT_QUEUE_SLOTS) return -1;
  // Jobs 5, 6, 7 with index 1 removed become 5, 7. Pointers and indexes kept for later slots name
  // a different job afterwards.
  for (int i = index; i + 1 < REPORT_QUEUE_SLOTS; ++i) queue[i] = queue[i + 1];
  queue[REPORT_QUEUE_SLOTS - 1] = OutputJob{};
  return 0;
}

int ClearReportQueue() {
  for (OutputJob& job : queue) job = OutputJob{};
  return 0;
}

// Stops at the first free slot, which is right only while the queue has no gaps.
int QueuedJobCount() {
  int count = 0;
  while (count < REPORT_QUEUE_SLOTS && queue[count].OQU_ID != 0) ++count;
  return count;
}

}  // namespace skx::outputs
