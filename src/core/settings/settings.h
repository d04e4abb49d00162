// Program-wide settings. Start-up fills them once, before any other part of
// the program runs; afterwards everything reads them. Texts are fixed-size
// Windows-1252 buffers: a value longer than its buffer is cut.
#pragma once

#include <cstdint>

namespace skx {

inline constexpr int DATABASE_VERSION = 11149;
inline constexpr const char* SEASON_TEXT = "2021-2022";
inline constexpr int LOG_KEEP_DAYS = 14;

extern char WorkingFolder[96];    // the current folder at start
extern char ReportsFolder[256];   // WorkingFolder/reports
extern char DataFolderName[256];  // "/datadir:" word, or the folder chosen at start
extern char DataFolder[256];      // WorkingFolder/DataFolderName: the tables
extern char LogsFolder[256];      // WorkingFolder/Logs
extern char IniFilePath[256];     // QEVSkorix.INI or QEVSkorixBackup.INI

extern int IsBackupInstance;     // "/backup"
extern int IsStandAlone;         // "/standalone" without "/backup": no interfaces
extern int BvFactorComboFlag;    // "/BVFactorCombo" (without "/BVFactorCombo12")
extern int BvFactorCombo12Flag;  // "/BVFactorCombo12"
extern int OdfEnabled;           // [General] ODF
extern int SendOsisAlways;       // [General] SendOsis
extern int ScreenWidth;          // width of the virtual screen

extern char ProductVersionText[21];  // "3.7.6", at most 20 characters
extern char DbVersionText[32];       // stored database version as "%d.%d.%d"

extern int8_t InterfacesBlocked;
extern int8_t OfferDatabaseUpdate;

}  // namespace skx
