/*
 * Moves the report queue on by one step per call, always working on slot 0. The viewer's polled
 * status is copied into that job, and its value decides whether to wait, drop the job or start
 * one. The status shared with the viewer goes back to JOB_WAITING after a removal, so that the
 * next job does not inherit the old result.
 */
#include "outputs/report_jobs/queue_feed.h"

#include "outputs/report_jobs/report_execution.h"
#include "outputs/report_jobs/viewer_launch.h"
#include "outputs/report_queue/report_queue.h"

namespace skx::outputs {

namespace {
ReportJobEndedHook jobEnded = nullptr;
}  // namespace

void SetReportJobEndedHook(ReportJobEndedHook hook) { jobEnded = hook; }

bool FeedReportViewer() {
  OutputJob& head = ReportQueue()[0];
  if (head.OQU_ID < 1) return false;
  PollViewerStatus();
  head.OQU_STAT = GetViewerStatus();
  if (head.OQU_STAT == JOB_RUNNING) return false;
  bool changed = false;
  if (head.OQU_STAT == JOB_DONE || head.OQU_STAT == JOB_CANCELLED || head.OQU_STAT == JOB_FAILED) {
    // The hook runs before the removal, while slot 0 still holds the finished job's number and
    // status.
    if (jobEnded != nullptr) jobEnded(head.OQU_ID, head.OQU_STAT);
    // head stays bound to slot 0, so the start check below sees whatever the queue holds there
    // after the removal.
    RemoveReportJob(0);
    ResetViewerStatus(JOB_WAITING);
    changed = true;
  }
  // A viewer of an earlier job that is still open could write its status
  // into the record of this one: the job waits until it has ended.
  if (head.OQU_STAT == JOB_WAITING && head.OQU_ID > 0 && !ViewerProcessRunning()) {
    head.OQU_STAT = JOB_RUNNING;
    ProcessReportJob(head);
    changed = true;
  }
  return changed;
}

void DeleteAllReportJobs() {
  // The numbers are read from the queue itself, so the hook must hear them before the queue is
  // cleared.
  if (jobEnded != nullptr)
    for (int i = 0; i < QueuedJobCount(); ++i) jobEnded(ReportQueue()[i].OQU_ID, JOB_CANCELLED);
  ClearReportQueue();
  ResetViewerStatus(JOB_WAITING);
}

const char* JobStatusText(char status) {
  switch (status) {
    case 0:
      return "";
    case JOB_WAITING:
      return "Active";
    case JOB_CANCELLED:
      return "Cancelled";
    case JOB_FAILED:
      return "Failed";
    case JOB_DONE:
      return "Success";
    case JOB_RUNNING:
      return "Running";
    default:
      return "Unknown";
  }
}

const char* JobDestinationText(char destination) {
  switch (destination) {
    case 0:
      return "";
    case DEST_PREVIEW:
      return "Preview";
    case DEST_PDF:
      return "PDF";
    case DEST_PRINTER:
      return "Printer";
    case DEST_PDF_PRINTER:
      return "PDFPrinter";
    case DEST_PDF_PRINTER2:
      return "PDFPrinter2";
    case DEST_PDF_FEED:
      return "PDF";
    case DEST_FILE:
      return "File";
    default:
      return "Unknown";
  }
}

}  // namespace skx::outputs
