#include "outputs/report_jobs/viewer_launch.h"

#include <string>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/message_box.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "viewer/job/viewer_job_mapping.h"

namespace skx::outputs {

namespace {

char viewerStatus = JOB_WAITING;
viewer::ViewerJobMapping mapping;
bool mapped = false;
os::Process viewerProcess;
bool viewerEnded = true;

// Collects the viewer's end; true once it has ended (or none runs).
bool ViewerEnded() {
  if (viewerEnded) return true;
  if (viewerProcess.Poll().has_value()) viewerEnded = true;
  return viewerEnded;
}

char StatusOfRecord(int32_t printStatus) {
  switch (printStatus) {
    case viewer::kStatusCompleted:
      return JOB_DONE;
    case viewer::kStatusFailed:
      return JOB_FAILED;
    case viewer::kStatusCancelled:
      return JOB_CANCELLED;
    default:
      return 0;
  }
}

}  // namespace

int CreateViewerJobMapping() {
  if (mapped) return 0;
  if (!mapping.Create()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Report viewer: %s", mapping.error().c_str());
    return -1;
  }
  mapped = true;
  return 0;
}

void CloseViewerJobMapping() {
  if (!viewerEnded) viewerProcess.Detach();
  viewerProcess = os::Process();
  viewerEnded = true;
  mapping.Close();
  mapped = false;
  viewerStatus = JOB_WAITING;
}

void StartReportJob(const OutputJob& job, const PreparedReport& prepared) {
  // Without a report file there is nothing to run: the job fails at once
  // (FindReportFile has told why) and no viewer waits on the screen.
  if (prepared.reportPath.empty()) {
    viewerStatus = JOB_FAILED;
    return;
  }
  viewerStatus = JOB_RUNNING;
  if (CreateViewerJobMapping() == 0) FillViewerJob(*mapping.job(), job, prepared);
  const std::string viewer = os::JoinPath(WorkingFolder, "Lomix");
  const auto found = os::FindExistingPath(viewer);
  if (!found.has_value()) {
    ShowMainWindowBox("Error: Unable to find report viewer application Lomix!", "Print report",
                      BoxIcon::Error);
  }
  std::string error;
  os::Process started;
  // The viewer outlives us at times (its window stays open): it gets streams
  // of its own, so that a pipe that reads our output ends when we end.
  if (!found.has_value() || !started.Start({*found}, &error, WorkingFolder, os::Streams::kOwn)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Failure during start of Lomix");
    viewerStatus = JOB_FAILED;
    return;
  }
  viewerProcess = std::move(started);
  viewerEnded = false;
}

int PollViewerStatus() {
  // A job that ended before a record was made (no report file, no viewer)
  // keeps its end; a running job without a record is not running.
  if (!mapped) {
    if (viewerStatus == JOB_RUNNING) viewerStatus = JOB_WAITING;
    return 0;
  }
  // Only a job handed over takes a status from the record: a viewer left
  // open after "Delete All" must not finish the job queued after it.
  if (viewerStatus != JOB_RUNNING) return 0;
  // Whether the viewer has ended is asked before its status is read: a
  // viewer writes its status before it ends, so an ended viewer without a
  // final status never gives one.
  const bool ended = ViewerEnded();
  const char status = StatusOfRecord(viewer::ReadPrintStatus(mapping.job()));
  if (status != 0)
    viewerStatus = status;
  else if (ended)
    viewerStatus = JOB_FAILED;
  return 0;
}

int ResetViewerStatus(char status) {
  viewerStatus = status;
  if (mapped) viewer::WritePrintStatus(mapping.job(), viewer::kStatusNotStarted);
  return 0;
}

char GetViewerStatus() { return viewerStatus; }

bool ViewerProcessRunning() { return !ViewerEnded(); }

}  // namespace skx::outputs
