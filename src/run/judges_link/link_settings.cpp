/*
 * Fills the link's settings from the INI file in three independent steps, each writing its own
 * members of the structure it is given. Only the log folder needs more than a read: it is checked,
 * and created when missing.
 */
#include "run/judges_link/link_settings.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/localpaths/folder_setting.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::run {

JudgesLinkSettings LinkSettings;

namespace {
constexpr const char* kSection = "IRJudge";
}

void ReadLineSettings(JudgesLinkSettings& settings) {
  // The last argument is the value for an absent key; it equals the member's initial value in the
  // structure, and the two should stay equal.
  settings.flexibleDeduction = os::IniReadInt(IniFilePath, kSection, "FlexibleDeduction", 0);
  settings.sendRunningTime = os::IniReadInt(IniFilePath, kSection, "SendRunningTime", 1);
  settings.multiChar = os::IniReadInt(IniFilePath, kSection, "MultiChar", 1);
}

void ReadLogFileDir(JudgesLinkSettings& settings) {
  const std::string defaultDir = os::JoinPath(WorkingFolder, "LogFiles");
  FolderSetting setting = ReadFolderSetting(kSection, "LogFileDir", defaultDir);
  settings.logFileDir = std::move(setting.folder);
  settings.logFileDirRefusal = std::move(setting.unusable);
  if (!settings.logFileDirRefusal.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_WARNING, 0, "%s; no timing log is written.",
               settings.logFileDirRefusal.c_str());
    // Returning here keeps a refused folder from being created below.
    return;
  }
  const std::string& dir = settings.logFileDir;
  // A missing default folder is not created at this point.
  if (dir.empty() || dir == defaultDir || os::FindExistingPath(dir)) return;
  std::error_code error;
  // True only when a directory was newly made. File system errors go into the error code instead
  // of being thrown, so a failure ends in the log line and the link goes on opening.
  const bool made =
      std::filesystem::create_directories(os::NativePath(os::ResolvePath(dir)), error);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             made ? "IRJudge: Created log file directory."
                  : "IRJudge: Can not create log file directory.");
}

void ReadPanelSettings(JudgesLinkSettings& settings) {
  settings.judgeOffWhenSegmentClosed =
      os::IniReadInt(IniFilePath, kSection, "JudgeOffWhenSegmentClosed", 1);
  settings.lockJudgeWhenScoresConfirmed =
      os::IniReadInt(IniFilePath, kSection, "LockJudgeWhenScoresConfirmed", 0);
}

}  // namespace skx::run
