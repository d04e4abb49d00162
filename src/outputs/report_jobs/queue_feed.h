// One step of the report queue, every two seconds: the head job is handed to
// the viewer when the viewer is free, and a job the viewer finished leaves
// the queue. One job runs at a time; the next starts on a later step.
#pragma once

namespace skx::outputs {

// True when a job left the queue or was started.
bool FeedReportViewer();

// "Delete All": the queue is emptied and the viewer status set to idle.
void DeleteAllReportJobs();

// Texts of the monitor's columns.
const char* JobStatusText(char status);
const char* JobDestinationText(char destination);

}  // namespace skx::outputs
