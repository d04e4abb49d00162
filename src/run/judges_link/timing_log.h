// Timing logs: text files "*.tlo" in [IRJudge] LogFileDir, one per
// competitor, with one entry per received line, per logged answer and per
// state line. Each entry opens, extends and closes the file, so that it is
// on disk at once and another program may read the log meanwhile.
#pragma once

#include <string>

#include "platform/os/clock.h"

namespace skx::run {

// The current timing log could be created.
extern bool TimingLogOn;

// "T:<time> <kind>:<text>" followed by CR LF.
std::string TimingLogEntry(const os::LocalTime& time, char kind, const char* text);

// The file name of a new timing log at that time: by category, segment and
// start number with a current competitor, else "SNxx_" and the time. Only
// characters a file name can hold.
std::string TimingLogName(const os::LocalTime& time);

// Starts a new log (an existing file of the name is emptied); TimingLogOn
// tells whether it could be created.
bool NewTimingLog();

// Appends one entry to the file: 0, or -1 when it cannot be opened.
[[nodiscard]] int AppendTimingLog(const std::string& path, char kind, const char* text);

// Appends to the current log while it is on: 0, -1 when off or failed.
int AppendCurrentTimingLog(char kind, const char* text);

// The path of the current log (empty before the first).
const std::string& CurrentTimingLogPath();

// A text as part of a file name: every character a file name cannot hold
// (or that would be awkward in one) becomes '_'.
std::string FileNamePart(const std::string& text);

}  // namespace skx::run
