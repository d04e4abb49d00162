#include "core/store/backup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "core/localpaths/folder_setting.h"
#include "core/localpaths/local_path.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/data_files.h"
#include "core/store/database_open.h"
#include "core/util/file_search.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::store {

namespace {

const char* const kBackupTables[] = {
    "CFG", "EVT", "TEC", "TCC", "CAT", "NAT", "PAT", "PAR",  "CTE",  "TEM",  "PCT",
    "PCD", "PEL", "BST", "SCP", "PER", "JEV", "JES", "JE4",  "PRF",  "PPRF", "OPE",
    "MOT", "TIM", "OBO", "OJE", "JPS", "PJS", "TTM", "MES",  "MED",  "NEN",  "ELM",
    "DGR", "ELL", "WBP", "WBG", "MVE", "OOU", "CVM", "POAC", "PTTM",
};

constexpr const char* kUnsetFolder = "NIX";
// The folder "Backup" in the working folder stands where the backups once
// went to the root of drive c:.
constexpr const char* kFirstFolder = "Backup";
constexpr const char* kIniFileName = "QEVSkorix.ini";

// The backup folder's setting, set to "Backup" the first time. An empty line
// counts as not set, but stays as the user left it. A key naming a folder
// the program cannot use keeps its line as written, and says why.
FolderSetting BackupFolder() {
  FolderSetting setting = ReadFolderSetting("General", "BackupFolder", kUnsetFolder);
  if (!setting.unusable.empty()) return setting;
  if (setting.folder == kUnsetFolder &&
      !os::IniWriteString(IniFilePath, "General", "BackupFolder", kFirstFolder)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Unable to write %s", IniFilePath);
  }
  if (setting.folder == kUnsetFolder || setting.folder.empty())
    setting.folder = kFirstFolder;
  else
    setting.folder = PathOnThisSystem("General.BackupFolder", setting.folder, kFirstFolder);
  return setting;
}

// A table the program keeps (CFG and the tables it opens); of the others
// (MVE, OOU) no data folder of this program holds files.
bool KeptTable(const char* name) {
  if (std::strcmp(name, "CFG") == 0) return true;
  for (const char* code : DatabaseTableCodes())
    if (std::strcmp(code, name) == 0) return true;
  return false;
}

// Why the folder is not there to take the tables: a file stands where it or
// a folder above it should be, or the system's words for the failure
// (made, a result of CreateFolderPath).
std::string WhyNoFolder(const std::string& folder, int made) {
  std::error_code ignored;
  std::string part = folder;
  for (;;) {
    const std::string native = os::NativePath(part);
    if (std::filesystem::is_directory(native, ignored)) break;
    if (std::filesystem::exists(native, ignored)) return part + " is not a folder";
    const size_t slash = part.find_last_of('/');
    if (slash == std::string::npos || slash == 0) break;
    part.resize(slash);
  }
  const int code = made == FOLDER_PATH_NOT_FOUND   ? ENOENT
                   : made == FOLDER_ALREADY_EXISTS ? EEXIST
                                                   : made;
  return "the folder " + folder +
         " cannot be made: " + std::error_code(code, std::generic_category()).message();
}

// Copies NAME.extension into the folder. A table without that file is
// passed over, logged when it is one the program keeps; a file that is
// there but cannot be copied gives why the backup is not made.
std::string CopyOne(const char* name, const char* extension, const std::string& folder) {
  if (!TableFileExists(DataFolder, name, extension)) {
    if (KeptTable(name))
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Error: Unable to copy %s.%s to %s!", name,
                 extension, folder.c_str());
    return {};
  }
  std::error_code why;
  if (CopyFileOver(TableFilePath(DataFolder, name, extension),
                   TableFilePath(folder, name, extension), &why))
    return {};
  return std::string(name) + "." + extension + " cannot be copied to " + folder + ": " +
         why.message();
}

// Makes the folder when it is missing and copies every table into it.
// Empty when done; else why no backup was made. A folder that cannot take
// the first file takes none: the copying stops there, so that the reason is
// told once rather than file by file.
std::string CopyTablesInto(const char* folder) {
  int made = 0;
  if (!FileExists(folder)) {
    made = CreateFolderPath(folder);
    if (made == FOLDER_ALREADY_EXISTS) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Dir Already Exists");
    } else if (made == FOLDER_PATH_NOT_FOUND) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Backup: Path not found");
    }
  }
  const std::string target = os::ResolvePath(folder);
  std::error_code ignored;
  if (!std::filesystem::is_directory(os::NativePath(target), ignored))
    return WhyNoFolder(target, made);
  // The tables copied over themselves would be no backup.
  if (std::filesystem::equivalent(os::NativePath(target), os::NativePath(DataFolder), ignored))
    return "the folder " + target + " is the data folder itself";
  for (const char* name : kBackupTables) {
    for (const char* extension : {"dbf", "cdx"}) {
      std::string why = CopyOne(name, extension, target);
      if (!why.empty()) return why;
    }
  }
  return {};
}

// The tables and the INI file; empty when done, else why not.
std::string BackUpWithIni(const std::string& folder) {
  std::string why = CopyTablesInto(folder.c_str());
  if (!why.empty()) return why;
  const std::string ini = os::JoinPath(WorkingFolder, kIniFileName);
  const auto existing = os::FindExistingPath(ini);
  if (!existing) return {};
  std::error_code failure;
  if (CopyFileOver(*existing, os::JoinPath(os::ResolvePath(folder), kIniFileName), &failure))
    return {};
  return std::string(kIniFileName) + " cannot be copied to " + folder + ": " + failure.message();
}

// <folder>/<yyyymmdd>_<the last part of the data folder's path>.
std::string DayFolder(const std::string& folder, const char* dataFolder) {
  std::string path = dataFolder != nullptr ? dataFolder : "";
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const size_t cut = path.find_last_of("/\\");
  const std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
  const os::LocalTime today = os::NowLocal();
  char day[16];
  std::snprintf(day, sizeof(day), "%4d%02d%02d", today.year, today.month, today.day);
  return os::JoinPath(folder, std::string(day) + "_" + last);
}

// Backs up into the folder the key names (copy makes the backup there and
// says why not). Empty when done; else why not, naming the key.
std::string BackUpAsSet(const std::function<std::string(const std::string&)>& copy) {
  const FolderSetting setting = BackupFolder();
  if (!setting.unusable.empty()) return setting.unusable;
  const std::string why = copy(setting.folder);
  return why.empty() ? why : setting.Refusal(why);
}

}  // namespace

int32_t CopyTableFiles(const char* name, const char* folder) {
  for (const char* extension : {"dbf", "cdx"}) {
    const std::string why = CopyOne(name, extension, folder);
    if (!why.empty()) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Error: Unable to copy %s.%s to %s!", name,
                 extension, folder);
    }
  }
  return 0;
}

int32_t BackupDatabase(const char* folder) {
  const std::string why = CopyTablesInto(folder);
  if (!why.empty())
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "The backup is not made: %s", why.c_str());
  return 0;
}

int32_t BackupDatabaseToFolder() {
  const std::string why = BackUpAsSet(BackUpWithIni);
  // The operator asked for it: a box too.
  if (!why.empty())
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "The backup is not made: %s", why.c_str());
  return 0;
}

int32_t RunAutomaticBackup(const char* dataFolder) {
  if (os::IniReadInt(IniFilePath, "General", "AutomaticBackup", 0) == 0) return 0;
  const std::string why = BackUpAsSet([dataFolder](const std::string& folder) {
    return CopyTablesInto(DayFolder(folder, dataFolder).c_str());
  });
  if (!why.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "The automatic backup is not made: %s",
               why.c_str());
  }
  return 0;
}

}  // namespace skx::store
