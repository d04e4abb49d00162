// Running one report job: its tables and formulas, report file, selection,
// flags and title, then the viewer.
#pragma once

#include "outputs/report_jobs/viewer_record.h"
#include "outputs/report_queue/output_job.h"

namespace skx::outputs {

// Everything before the viewer starts: AddReportParameters, the report file,
// the selection formula, the report flags and the title (for a PDF of the
// PDF feed, destinations 'S', 'Q' and 'R', the file its output file names).
// The job gets its flags and formulas.
PreparedReport PrepareViewerJob(OutputJob& job);

// PrepareViewerJob, the log line, StartReportJob. A call made while another
// job is being processed returns at once. 0.
int ProcessReportJob(OutputJob& job);

}  // namespace skx::outputs
