// The settings of the judges' system link in [IRJudge] of the INI file, read
// when the link is opened.
#pragma once

#include <string>

namespace skx::run {

struct JudgesLinkSettings {
  int flexibleDeduction = 0;             // 1: the flexible deduction maps
  int sendRunningTime = 1;               // 0: no "ZT" lines
  int multiChar = 1;                     // mode of the element info marks
  int judgeOffWhenSegmentClosed = 1;     // the panel-off letter on closing a finished segment
  int lockJudgeWhenScoresConfirmed = 0;  // 1: a judge confirming complete marks is locked
  std::string logFileDir;                // folder of the timing logs, whole
  std::string logFileDirRefusal;  // why the key cannot be used, naming it: no timing logs then
};

extern JudgesLinkSettings LinkSettings;

// "FlexibleDeduction", "SendRunningTime" and "MultiChar".
void ReadLineSettings(JudgesLinkSettings& settings);

// "LogFileDir" (default: the working folder's "LogFiles"); a folder other
// than the default that does not exist is created, and the outcome logged.
// A key naming a folder the program cannot use is refused in a box naming
// it, and no timing log is written.
void ReadLogFileDir(JudgesLinkSettings& settings);

// "JudgeOffWhenSegmentClosed" and "LockJudgeWhenScoresConfirmed".
void ReadPanelSettings(JudgesLinkSettings& settings);

}  // namespace skx::run
