// The settings of the judges' system link in [IRJudge] of the INI file, read
// when the link is opened.
#pragma once

namespace skx::run {

inline constexpr int LOG_FILE_DIR_SIZE = 128;  // 127 characters

struct JudgesLinkSettings {
  int flexibleDeduction = 0;                // 1: the flexible deduction maps
  int sendRunningTime = 1;                  // 0: no "ZT" lines
  int multiChar = 1;                        // mode of the element info marks
  int judgeOffWhenSegmentClosed = 1;        // the panel-off letter on closing a finished segment
  int lockJudgeWhenScoresConfirmed = 0;     // 1: a judge confirming complete marks is locked
  char logFileDir[LOG_FILE_DIR_SIZE] = "";  // folder of the timing logs
};

extern JudgesLinkSettings LinkSettings;

// "FlexibleDeduction", "SendRunningTime" and "MultiChar".
void ReadLineSettings(JudgesLinkSettings& settings);

// "LogFileDir" (default: the working folder's "LogFiles"); a folder other
// than the default that does not exist is created, and the outcome logged.
void ReadLogFileDir(JudgesLinkSettings& settings);

// "JudgeOffWhenSegmentClosed" and "LockJudgeWhenScoresConfirmed".
void ReadPanelSettings(JudgesLinkSettings& settings);

}  // namespace skx::run
