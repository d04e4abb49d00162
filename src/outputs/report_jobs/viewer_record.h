// Filling the report job record the viewer executes: the prepared report
// (file, selection, title) and the job's texts, each cut to its field, with
// the nine fixed formulas in slots 0-8 and the job's ten pairs in 9-18.
#pragma once

#include <string>

#include "outputs/report_queue/output_job.h"
#include "viewer/job/viewer_job.h"

namespace skx::outputs {

// What the job execution worked out for one job.
struct PreparedReport {
  std::string baseName;    // report file name without folder and extension
  std::string reportPath;  // empty when the file was not found
  std::string formula;     // record selection; may be empty
  std::string title;       // also the PDF file name
};

// Writes every field the program owns, PrintStatus 0 last. Fields the
// program does not own (slot 19) are cleared.
void FillViewerJob(viewer::ViewerJob& record, const OutputJob& job, const PreparedReport& prepared);

}  // namespace skx::outputs
