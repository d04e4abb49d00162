#include "core/store/backup.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/localpaths/local_path.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/data_files.h"
#include "core/util/file_search.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::store {

namespace {

const char* const kBackupTables[] = {
    "CFG", "EVT", "TEC", "TCC", "CAT", "NAT", "PAT", "PAR",  "CTE", "TEM",  "PCT",
    "PCD", "PEL", "BST", "SCP", "PER", "JEV", "JES", "JE4",  "PRF", "PPRF", "OPE",
    "MOT", "TIM", "OBO", "OJE", "JPS", "PJS", "TTM", "MES",  "MED", "NEN",  "ELM",
    "DGR", "ELL", "WBP", "WBG", "MVE", "OOU", "CVM", "POAC",
};

constexpr const char* kUnsetFolder = "NIX";
// The folder "Backup" in the working folder stands where the backups once
// went to the root of drive c:.
constexpr const char* kFirstFolder = "Backup";
constexpr const char* kIniFileName = "QEVSkorix.ini";

// The backup folder from the INI file, set to "Backup" the first time.
// Nothing when the key names a folder the program cannot use: its line is
// kept as written, and *unusable says why.
std::optional<std::string> BackupFolder(std::string* unusable) {
  if (os::IniReadPath(IniFilePath, "General", "BackupFolder", kUnsetFolder, unusable) ==
      kUnsetFolder) {
    if (!os::IniWriteString(IniFilePath, "General", "BackupFolder", kFirstFolder)) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Unable to write %s", IniFilePath);
    }
  }
  if (!unusable->empty()) return std::nullopt;
  char folder[128];
  os::IniReadPath(IniFilePath, "General", "BackupFolder", kFirstFolder, folder, sizeof(folder));
  return PathOnThisSystem("General.BackupFolder", folder, kFirstFolder);
}

void CopyOne(const char* name, const char* extension, const std::string& folder) {
  bool ok = TableFileExists(DataFolder, name, extension) &&
            CopyFileOver(TableFilePath(DataFolder, name, extension),
                         TableFilePath(folder, name, extension));
  if (!ok) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Error: Unable to copy %s.%s to %s!", name,
               extension, folder.c_str());
  }
}

}  // namespace

int32_t CopyTableFiles(const char* name, const char* folder) {
  CopyOne(name, "dbf", folder);
  CopyOne(name, "cdx", folder);
  return 0;
}

int32_t BackupDatabase(const char* folder) {
  if (!FileExists(folder)) {
    int result = CreateFolderPath(folder);
    if (result == FOLDER_ALREADY_EXISTS) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Dir Already Exists");
    } else if (result == FOLDER_PATH_NOT_FOUND) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Path not found");
    }
  }
  std::string target = os::ResolvePath(folder);
  for (const char* name : kBackupTables) CopyTableFiles(name, target.c_str());
  return 0;
}

int32_t BackupDatabaseToFolder() {
  std::string unusable;
  const auto found = BackupFolder(&unusable);
  if (!found) {
    // The operator asked for it: a box too.
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "The backup is not made: %s", unusable.c_str());
    return 0;
  }
  const std::string& folder = *found;
  BackupDatabase(folder.c_str());
  std::string ini = os::JoinPath(WorkingFolder, kIniFileName);
  if (auto existing = os::FindExistingPath(ini)) {
    if (!CopyFileOver(*existing, os::JoinPath(os::ResolvePath(folder), kIniFileName))) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Error: Unable to copy %s to %s!",
                 kIniFileName, folder.c_str());
    }
  }
  return 0;
}

int32_t RunAutomaticBackup(const char* dataFolder) {
  if (os::IniReadInt(IniFilePath, "General", "AutomaticBackup", 0) == 0) return 0;
  std::string unusable;
  const auto found = BackupFolder(&unusable);
  if (!found) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "The automatic backup is not made: %s",
               unusable.c_str());
    return 0;
  }
  const std::string& folder = *found;
  std::string path = dataFolder != nullptr ? dataFolder : "";
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  size_t cut = path.find_last_of("/\\");
  std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
  os::LocalTime today = os::NowLocal();
  char day[16];
  std::snprintf(day, sizeof(day), "%4d%02d%02d", today.year, today.month, today.day);
  std::string target = os::JoinPath(folder, std::string(day) + "_" + last);
  BackupDatabase(target.c_str());
  return 0;
}

}  // namespace skx::store
