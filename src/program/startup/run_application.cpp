#include "program/startup/run_application.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/channels/conn_status_window.h"
#include "core/file_dialogs/file_list_dialog.h"
#include "core/log/log.h"
#include "core/log/log_files.h"
#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/settings/working_folder.h"
#include "core/store/accessors.h"
#include "core/store/backup.h"
#include "core/store/current_cfg.h"
#include "core/store/database_actualize.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "core/store/structure_upgrade.h"
#include "core/util/file_search.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_global_docs.h"
#include "dbsync/sync_links.h"
#include "osis/osis_transport.h"
#include "outputs/output_queue/output_server.h"
#include "outputs/output_windows/output_menu.h"
#include "outputs/output_windows/output_server_monitor.h"
#include "outputs/output_windows/print_dialog.h"
#include "platform/os/ini.h"
#include "platform/os/named_mutex.h"
#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "program/startup/about_dialog.h"
#include "program/startup/affinity_priority.h"
#include "program/startup/command_line.h"
#include "program/startup/configs_menu.h"
#include "program/startup/main_title.h"
#include "program/startup/main_window.h"
#include "program/startup/product_version.h"
#include "program/startup/program_mutexes.h"
#include "program/startup/startup_hooks.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/performance_sync.h"
#include "run/mirror/backup_transport.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/level_lists/setup_lists_load.h"

namespace skx {
namespace {

constexpr const char* kProgramName = "QEVSkorix";
// The exit code of a start refused for a name the program cannot hold, or
// a working folder longer than it holds.
constexpr int kRefusedStart = 2;

// Joins folder and name into a fixed buffer; false when it does not fit,
// since a cut path would name another folder.
template <size_t N>
bool JoinInto(char (&target)[N], const char* folder, const char* name) {
  const int written = std::snprintf(target, N, "%s/%s", folder, name);
  return written >= 0 && static_cast<size_t>(written) < N;
}

void PathTooLong(const char* what, const char* path) {
  std::string text = std::string("The path of the ") + what + " is too long: " + path;
  ui::ShowMessageBox(nullptr, text, "ERROR!", ui::kBoxOk | ui::kBoxIconError);
}

void AnnounceCalculationSwitch(const char* text) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", text);
  ui::ShowMessageBox(MainWindow, text, "Calculation", ui::kBoxOk | ui::kBoxIconWarning);
}

void ReadCalculationSwitches(const ProgramOptions& options) {
  if (options.goePercent) AnnounceCalculationSwitch("CALCULATION: GOEPERCENT");
  if (options.bvFactorCombo12) {
    BvFactorCombo12Flag = 1;
    AnnounceCalculationSwitch("CALCULATION: BASEVALUE FACTOR COMBO 12");
  } else if (options.bvFactorCombo) {
    BvFactorComboFlag = 1;
    AnnounceCalculationSwitch("CALCULATION: BASEVALUE FACTOR COMBO");
  }
}

void ChooseIniFile(const ProgramOptions& options) {
  if (options.backup) {
    JoinInto(IniFilePath, WorkingFolder, "QEVSkorixBackup.INI");
    IsBackupInstance = 1;
  } else {
    JoinInto(IniFilePath, WorkingFolder, "QEVSkorix.INI");
    IsBackupInstance = 0;
    if (options.standAlone) IsStandAlone = 1;
  }
  if (!options.iniFile.empty()) CopyText(IniFilePath, options.iniFile.c_str());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Ini: %s", IniFilePath);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Backup: %d", IsBackupInstance);
}

// The data folder named by "/datadir:", or chosen among the working folder's
// sub-folders. False when the operator cancelled.
bool ChooseDataFolderName(const ProgramOptions& options) {
  if (options.dataDirGiven) {
    CopyText(DataFolderName, options.dataDir.c_str());
    return true;
  }
  char name[skx::FILE_LIST_NAME_SIZE] = "data";
  if (skx::ChooseListedFile("*.", name) < 0) return false;
  const size_t length = std::strlen(name);
  if (length >= 2 && name[0] == '[')
    CopyTextN(DataFolderName, sizeof DataFolderName, name + 1, length - 2);
  else
    CopyText(DataFolderName, name);
  return true;
}

std::string VersionText(int version) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d", version / 10000,
                version / 100 - (version / 10000) * 100, version % 100);
  return text;
}

// An old data folder (or a new one, read as version 0) is restructured and
// stamped with the current version; the program then ends.
void UpgradeDatabase() {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
             "QEVSkorix version >%s< datadir %s updates DBFs from DB Version >%d< to Version >%d<!",
             ProductVersionText, DataFolderName, static_cast<int>(store::CurrentCfg.CFG_DBFVER),
             DATABASE_VERSION);
  store::CloseCfgTable();
  ShowUpdateWindow();
  store::UpdateDatabaseStructure();
  (void)store::OpenCfgTable();  // logs what it cannot open; the write below then changes nothing
  store::CurrentCfg.CFG_DBFVER = DATABASE_VERSION;
  StampCfgVersion(&store::CurrentCfg);
  store::CfgAccess(-1, store::ACCESS_WRITE, &store::CurrentCfg);
  store::CloseCfgTable();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
             "QEVSkorix version >%s< datadir %s update DBFs to Version >%d< completed !",
             ProductVersionText, DataFolderName, DATABASE_VERSION);
  // The built-in output menu is written again at the next start.
  outputs::ClearOutputMenuSection();
  CloseUpdateWindow();
}

void ReadDefaultEvent() {
  block::Live->LoadedEventId = store::CurrentCfg.EVT_ID;
  // An id of -1 would read whatever row is current, so it counts as none.
  if (block::Live->LoadedEventId < 0 ||
      store::EvtAccess(block::Live->LoadedEventId, store::ACCESS_READ, block::LoadedEvent) != 0) {
    block::Live->LoadedEventId = -1;
    *block::LoadedEvent = store::EvtRecord{};
  }
}

void Shutdown() {
  // The log window went with the main window; the shutdown's lines go to
  // the file only, its boxes still show.
  SetLogWindowHooks({});
  xml::FreeXmlDoms();
  // The sync threads end before the tables close: a text they still hold
  // would otherwise be applied to closed tables, or the threads outlive
  // the program's own records.
  dbsync::StopDatabaseSync();
  store::RunAutomaticBackup(DataFolder);
  store::CloseDatabase();
  // CFG is closed too, so its last write reaches the disk.
  store::CloseCfgTable();
  outputs::StopOutputServer();
  // The last steps of the run reach a linked backup before its link goes.
  (void)run::AwaitBackupConfirmations();
  run::CloseBackupChannels();
  CloseProgramMutexes();
}

}  // namespace

int RunApplication(const ProgramOptions& options, bool show) {
  if (!ui::UiStarted()) ui::StartUiDefault();

  // A name the program cannot hold (an argument, the working folder) would
  // be looked for under another name, a working folder longer than the
  // program holds under a cut one: the start is refused before anything is
  // read or made.
  std::string folderRefusal;
  const std::string current = os::CurrentFolder(&folderRefusal);
  std::string tooLong = folderRefusal.empty() ? WorkingFolderTooLong(current) : "";
  if (!tooLong.empty()) tooLong[0] = 'T';
  if (!options.refusal.empty() || !folderRefusal.empty() || !tooLong.empty()) {
    const std::string text = !options.refusal.empty() ? options.refusal
                             : !folderRefusal.empty() ? "The working folder: " + folderRefusal
                                                      : tooLong;
    ui::ShowMessageBox(nullptr, text, "ERROR!", ui::kBoxOk | ui::kBoxIconError);
    return kRefusedStart;
  }

  // 1-2: affinity and priority before any thread starts; the log's mutex.
  OfferDatabaseUpdate = 1;
  std::string rightsNote;
  const std::string affinitySummary = ApplyAffinityAndPriority(options, &rightsNote);
  OpenProgramMutexes();

  // 3-6: the main window with its pruned menu, the competition block.
  if (!CreateMainWindow(show, kProgramName)) return 0;
  InstallProgramHooks(MainWindow);
  if (block::AllocateCompetitionBlock() != 0) {
    ui::ShowMessageBox(MainWindow, "Error initializing local memory! Exiting.", "ERROR!",
                       ui::kBoxOk | ui::kBoxIconWarning);
    ui::SendMessage(MainWindow, ui::kMsgClose, 0, 0);
    return 0;
  }
  PruneMainMenu();
  ui::DrawMenuBar(MainWindow);
  InitProductVersion();

  // 8: the storage kit needs no set-up: indexes are opened by the table
  // code, missing fields are reported by the mappers, and texts are kept as
  // the Windows-1252 bytes of the files.

  // 9-12: screen, folders, the log folder.
  ScreenWidth = ui::VirtualScreenRect().Width();
  if (ScreenWidth == 0) ScreenWidth = ui::PrimaryScreenWidth();
  CopyText(WorkingFolder, current.c_str());
  JoinInto(ReportsFolder, WorkingFolder, "reports");
  if (!ChooseDataFolderName(options)) return -1;
  if (!JoinInto(DataFolder, WorkingFolder, DataFolderName)) {
    PathTooLong("data folder", DataFolderName);
    return 0;
  }
  JoinInto(LogsFolder, WorkingFolder, "Logs");
  if (!FileExists(LogsFolder)) CreateFolderPath(LogsFolder);
  PurgeLogFiles(LogsFolder, LOG_KEEP_DAYS);

  // 13-15: the daily logs (the first also makes the log window).
  SetLogFile(0, os::JoinPath(LogsFolder, LogFileName(0)).c_str());
  SetLogFile(1, os::JoinPath(LogsFolder, LogFileName(1)).c_str());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "%s", affinitySummary.c_str());
  if (!rightsNote.empty()) LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "%s", rightsNote.c_str());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "CommandLine: %s", options.commandLine.c_str());
  OpenCalcMutex();

  // 16-19: INI file, channel settings, calculation switches, feed flags.
  ChooseIniFile(options);
  ReadCalculationSwitches(options);
  InterfacesBlocked = 0;
  OdfEnabled = os::IniReadInt(IniFilePath, "General", "ODF", 0);
  SendOsisAlways = os::IniReadInt(IniFilePath, "General", "SendOsis", 0);

  // 20-21: the configuration row and the database version.
  store::UpdateCfgStructure();
  (void)store::OpenCfgTable();  // logs what it cannot open; the read below then finds no row
  store::CfgAccess(-1, store::ACCESS_READ, &store::CurrentCfg);
  if (store::CurrentCfg.CFG_DBFVER < DATABASE_VERSION) {
    UpgradeDatabase();
    CloseProgramMutexes();
    return 1;
  }
  CopyText(DbVersionText, VersionText(store::CurrentCfg.CFG_DBFVER).c_str());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
             "--- QEVSkorix Version >%s< DB Version >%s< DataDir >%s< Started!", ProductVersionText,
             DbVersionText, DataFolderName);

  // 22-24: all tables, the default event, the version stamp.
  if (store::OpenDatabase() < 0) ui::SendMessage(MainWindow, ui::kMsgClose, 0, 0);
  ReadDefaultEvent();
  StampCfgVersion(&store::CurrentCfg);
  store::CfgAccess(-1, store::ACCESS_WRITE, &store::CurrentCfg);

  // 25-27: outputs, status window, feed, judges' lines, backup mirror, menus.
  outputs::StartOutputServer(MainWindow);
  outputs::WriteDefaultOutputMenu();
  outputs::RegisterPrintDialog(MainWindow);
  outputs::ShowOutputServerMonitor(MainWindow, 401, 130, 400,
                                   block::LoadedEvent->EVT_CMPTYP == 'O' ? 300 : 240);
  if (!outputs::OutputServerNotRunning().empty() && outputs::OutputServerMonitor() != nullptr)
    ui::SetWindowText(outputs::OutputServerMonitor(),
                      "Output server not running: " + outputs::OutputServerNotRunning());
  OpenConnStatusWindow(MainWindow);
  osis::StartOsis();
  run::OpenIRJudge(0);
  run::StartBackupReception();
  UpdateMainTitle(block::LoadedEvent->EVT_SNAME, DataFolderName);
  outputs::BuildOutputMenu(ui::GetWindowMenu(MainWindow));
  BuildConfigsMenu();
  ui::DrawMenuBar(MainWindow);

  // 28: the XML documents and the set-up lists.
  xml::CreateXmlDoms();
  setup::LoadSetupLists();
  // Without a segment list there is nothing to refresh.
  (void)setup::RefreshElementChecksums();

  // The loop ends when the main window is destroyed; when that happened
  // during start-up there is nothing to wait for.
  int exitCode = 0;
  if (!MainWindowDestroyed()) {
    SetMessageLoopRunning(true);
    exitCode = ui::RunMessageLoop();
    SetMessageLoopRunning(false);
  }
  Shutdown();
  return exitCode;
}

}  // namespace skx
