// The report queue: 1,000 job slots of which 0..n-1 are used, slot 0 the
// head; the staging job that the job builders fill before queuing it; and
// the job counter. All of it belongs to the user-interface thread.
#pragma once

#include <cstdint>

#include "outputs/report_queue/output_job.h"

namespace skx::outputs {

inline constexpr int REPORT_QUEUE_SLOTS = 1000;

OutputJob* ReportQueue();  // REPORT_QUEUE_SLOTS slots
OutputJob& StagedJob();

// The last job number given; 0 before the first.
int32_t LastJobNumber();
// Set by QueueOutputJob; the output server reads and clears it.
bool TakeQueueJobAdded();

int ClearStagedJob();

// Setters of the staging job; each returns 1. Texts are cut to their fields.
int SetJobLevel(int32_t eventId, int32_t categoryId, int32_t segmentId, int32_t teamId);
int SetJobReport(const char* dataFolder, int32_t report, int32_t variant, char language,
                 int32_t level);
int SetJobVersion(int32_t version, int32_t correction, int32_t test, int32_t revised);
int SetJobHeaderType(int32_t type);
int SetJobMessageLines(const char* line1, const char* line2);
int SetJobReportName(const char* name);
int SetJobProcessing(int32_t processing);
int SetJobDestination(char destination);
int SetJobPostProcessing(char post);
int SetJobOutputFile(const char* file);
int SetJobPrinterName(const char* printer);
int SetJobPrinter(const char* printer, int32_t copies, int32_t firstPage, int32_t lastPage);
int SetJobCopies(int32_t copies);
int SetJobExtraData(const char* data);
int SetJobOutputFolder(const char* folder);
int SetJobFileBaseName(const char* baseName);
// The printer-given flag; with it 1 also the folder, printer and pages.
int SetJobBatchSettings(const BatchPrintSettings& settings);

int32_t StagedJobCopies();
const char* StagedJobReportName();
int32_t StagedJobVersion();
int32_t StagedJobCorrection();
int32_t StagedJobTest();
int32_t StagedJobRevised();

// Writes the pair into the first slot whose name is empty or equal to the
// name (both cut to 127 characters); false when all ten hold other names.
[[nodiscard]] bool SetJobParameter(OutputJob& job, const char* name, const char* value);
// For the name "ReportIdent": the formula ReportIdent with
// "'<file base name>_<report name after its first C> <version>.<correction>'".
void SetReportIdent(OutputJob& job, const char* name);

// Gives the staging job the next job number, appends a copy to the queue
// (dropped when the queue is full), marks the addition and sets the
// settings-store value "NewOquJob" to "1". 1.
int QueueOutputJob();

// The slot the job went to, or -1 when all slots are used.
int AppendReportJob(const OutputJob& job);
// Moves the slots behind index one place down and clears the last. 0, or -1
// for an index outside the queue.
int RemoveReportJob(int index);
int ClearReportQueue();
// Used slots (the queue has no gaps).
int QueuedJobCount();

}  // namespace skx::outputs
