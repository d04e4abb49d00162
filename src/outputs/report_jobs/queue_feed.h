// One step of the report queue, every two seconds: the head job is handed to
// the viewer when the viewer is free, and a job the viewer finished leaves
// the queue. One job runs at a time; the next starts on a later step.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Told the number and final status of every job that leaves the queue,
// finished or deleted ('C'). The output server fills it at start-up, so that
// the rows it queued learn their report's end.
using ReportJobEndedHook = void (*)(int32_t jobNumber, char status);
void SetReportJobEndedHook(ReportJobEndedHook hook);

// True when a job left the queue or was started.
bool FeedReportViewer();

// "Delete All": the queue is emptied and the viewer status set to idle.
void DeleteAllReportJobs();

// Texts of the monitor's columns.
const char* JobStatusText(char status);
const char* JobDestinationText(char destination);

}  // namespace skx::outputs
