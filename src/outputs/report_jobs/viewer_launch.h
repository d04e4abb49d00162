// The report viewer as the queue sees it: one job at a time is written into
// the shared job record and the viewer program "Lomix" of the working folder
// is started for it, without arguments and without a shell; its status comes
// back through the record.
//
// Status letters: 'A' idle, 'R' running, 'N' success, 'C' cancelled, 'E'
// failed. A viewer that cannot be found or started, or that ends without a
// final status, fails its job, so the queue goes on.
#pragma once

#include "outputs/report_jobs/viewer_record.h"

namespace skx::outputs {

// Creates (or opens) the job record and keeps it mapped. 0, or -1.
int CreateViewerJobMapping();

// Fills the record and starts the viewer. The status is 'R' while it runs,
// 'E' when it cannot be started or the job has no report file (no viewer
// is started then).
void StartReportJob(const OutputJob& job, const PreparedReport& prepared);

// While a job runs ('R'), reads the record's status: 3 'N', 4 'E', 5 'C';
// a viewer that has ended without one of them 'E'. Nothing mapped: a
// running job 'A', an ended one keeps its status. 0.
int PollViewerStatus();
// Sets the status and, while the record is mapped, its PrintStatus to 1. 0.
int ResetViewerStatus(char status);
char GetViewerStatus();

// True while the last viewer started has not ended: no new job may be
// handed over before, or the old viewer could write its status into it.
bool ViewerProcessRunning();

// Ends the mapping and forgets the viewer (program end, tests).
void CloseViewerJobMapping();

}  // namespace skx::outputs
