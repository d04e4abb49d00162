#include "program/startup/menu_commands.h"

#include "core/block/competition_block.h"
#include "core/channels/channel_registry.h"
#include "core/log/log.h"
#include "core/log/log_files.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/backup.h"
#include "core/store/current_cfg.h"
#include "core/store/database_actualize.h"
#include "core/store/records.h"
#include "platform/os/ini.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "program/standins/dbsync_standin.h"
#include "program/standins/exchange_standin.h"
#include "program/standins/olympic_standin.h"
#include "program/standins/osis_standin.h"
#include "program/standins/outputs_standin.h"
#include "program/standins/run_link_standin.h"
#include "program/standins/setup_standin.h"
#include "program/startup/about_dialog.h"
#include "program/startup/configs_menu.h"
#include "program/startup/database_question.h"
#include "program/startup/desktop_open.h"
#include "program/startup/interfaces_restart.h"
#include "program/startup/main_window.h"
#include "program/startup/run_menus.h"
#include "scoring/segment/category_recalc.h"

namespace skx {
namespace {

// The wait cursor shows for the duration of the action.
template <typename Action>
void WithWaitCursor(Action action) {
  ui::PushWaitCursor();
  action();
  ui::PopWaitCursor();
}

// The WAIT window stays up for the duration of the action.
template <typename Action>
void WithWaitWindow(Action action) {
  ShowWaitWindow();
  action();
  CloseWaitWindow();
}

bool HtmlExportsOn() { return os::IniReadInt(IniFilePath, "General", "HtmlOResult", 1) == 1; }

void StoreDefaultEvent(int32_t eventId) {
  store::CurrentCfg.EVT_ID = eventId;
  store::CfgAccess(-1, store::ACCESS_WRITE, &store::CurrentCfg);
}

void CalcNames(const char* what, const char* function) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Start calc OWG %s names", what);
  setup::CalcNamesForFunction(function);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finish calc OWG %s names", what);
}

void ToggleSwitch(int* value, int command) {
  *value = *value ? 0 : 1;
  ui::CheckMenuItem(MainMenu, command, ui::By::Command, *value != 0);
}

void ActualizeOnDemand(ui::Window* window) {
  if (ui::ShowMessageBox(window, "This may take several minutes. Do you like to continue?",
                         "Reorganize database", ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return;
  WithWaitCursor([] { store::ActualizeDatabase(); });
  // The program ends through the normal shutdown, which closes the tables.
  ui::DestroyWindow(window);
}

void DeleteSeasonsBest(ui::Window* window) {
  if (ui::ShowMessageBox(window, " Are You sure?", "Delete seasons best",
                         ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes)
    setup::ClearBests(1);
}

}  // namespace

int HandleMenuCommand(ui::Window* window, int command) {
  if (command >= CMD_CONFIG_FIRST && command < CMD_OSIS_INTERFACE_FIRST)
    SwitchConfig(command - CMD_CONFIG_FIRST);
  else if (command >= CMD_OSIS_INTERFACE_FIRST && command < CMD_OUTPUT_MENU_BASE)
    ResendOsisInitToInterface(command - CMD_OSIS_INTERFACE_FIRST);
  else if (command > CMD_OUTPUT_MENU_BASE)
    outputs::RunOutputMenuCommand(command, 0);

  int32_t& eventId = block::Live->LoadedEventId;
  int32_t& categoryId = block::Live->LoadedCategoryId;
  int32_t& segmentId = block::Live->LoadedSegmentId;
  char chosen[256] = "";

  switch (command) {
    case CMD_ABOUT:
      ShowAboutDialog(window);
      break;
    case CMD_HELP_CONTENTS:
      OpenHelpFile();
      break;
    case CMD_EXIT:
      return -1;
    case CMD_OUTPUT_DEFINITIONS:
      outputs::BrowseOutputDefinitions();
      break;
    case 40070:
      setup::FindPerson("PER", "CMP", nullptr, 0, 1);
      break;
    case 40071:
      setup::FindPerson("COU", nullptr, nullptr, 0, 1);
      break;
    case 40072:
      setup::FindPerson("PTS", nullptr, nullptr, 0, 1);
      break;
    case 40254:
      setup::FindPerson("TEA", nullptr, nullptr, 0, 1);
      break;
    case 40068:
      setup::FindPerson("PER", "JDG", nullptr, 0, 1);
      break;
    case 40008:
      setup::BrowseNations();
      break;
    case 40067:
      setup::FindPerson("CLU", nullptr, nullptr, 0, 1);
      break;
    case 40162:
      setup::BrowseElements();
      break;
    case 40164:
      setup::BrowseDifficultyGroups();
      break;
    case 40069:
      setup::BrowseEvents();
      break;
    case 40004:
      setup::BrowseCategories();
      break;
    case 40006:
      setup::BrowseSegments();
      break;
    case 40122:
      setup::BrowseTimeSchedule();
      break;
    case 40005:
      setup::BrowseParticipants();
      break;
    case 40081:
      setup::BrowseEventOfficials();
      break;
    case 40013:
      setup::EditStartingOrder();
      break;
    case 40054:
      setup::EditWarmUpGroups();
      break;
    case 40154:
      if (setup::SelectEvent(&eventId, chosen) == 1) StoreDefaultEvent(eventId);
      break;
    case 40161:
      setup::ShowRandomJudgesDraw();
      break;
    case 40258:
      setup::BrowseTeamCompetitions();
      break;
    case 40262:
      setup::BrowseTeamCategories();
      break;
    case 40260:
      setup::BrowseTeams();
      break;
    case 40261:
      setup::BrowseTeamMembers();
      break;
    case 40342:
      if (setup::SelectEventAsCurrent(&eventId, &categoryId, &segmentId, chosen) == 1) {
        outputs::SetOutputLevel(eventId, categoryId, segmentId, 0);
        StoreDefaultEvent(eventId);
        HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      }
      break;
    case 40343:
      if (setup::SelectSegment(&eventId, &categoryId, &segmentId, chosen) == 1) {
        outputs::SetOutputLevel(eventId, categoryId, segmentId, 1);
        StoreDefaultEvent(eventId);
        HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      }
      break;
    case 40344:
      outputs::CreateOutputList(eventId, categoryId, segmentId);
      HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      break;
    case 40339:
      outputs::CreateAllOutputLists();
      HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      break;
    case CMD_LOAD_OUTPUT_LIST:
      LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "Start Load Output List");
      outputs::ShowOutputList();
      LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "Finish Load Output List");
      break;
    case 40346:
      outputs::OpenOvtpChannels();
      break;
    case 40347:
      dbsync::StopDatabaseSync();
      dbsync::StartDatabaseSync();
      break;
    case 40307:
      CalcNames("singles", "CMP");
      break;
    case 40308:
      CalcNames("couples", "COU");
      break;
    case 40309:
      CalcNames("officials", "JDG");
      break;
    case 40379:
      CalcNames("team", "TEA");
      break;
    case 40311:
    case 40312:
    case 40313:
      exchange::ImportCrsMessage(window);
      break;
    case 40314:
      setup::ClearCrsPersonData("PER", "CMP");
      break;
    case 40315:
      setup::ClearCrsPersonData("PER", "JDG");
      break;
    case 40316:
      setup::ClearCrsPersonData("COU", "");
      break;
    case 40329:
      setup::ClearWorldStandings('S', 'M');
      break;
    case 40328:
      setup::ClearWorldStandings('S', 'F');
      break;
    case 40330:
      setup::ClearWorldStandings('P', ' ');
      break;
    case 40331:
      setup::ClearWorldStandings('D', ' ');
      break;
    case 40321:
      setup::SetTestCrsData("PER", "CMP");
      break;
    case 40322:
      setup::SetTestCrsData("PER", "JDG");
      break;
    case 40323:
      setup::SetTestCrsData("COU", "");
      break;
    case 40335:
      setup::SetRegistrationNumbers("PER", "CMP");
      break;
    case 40333:
      setup::SetRegistrationNumbers("COU", "");
      break;
    case 40334:
      setup::SetOfficialRegistrationNumbers("PER", "JDG");
      break;
    case 40359:
      exchange::ImportOdfInitialDownload(window, "DT_PARTIC", "CMP");
      break;
    case 40360:
      exchange::ImportOdfInitialDownload(window, "DT_PARTIC", "JDG");
      break;
    case 40361:
      exchange::ImportOdfInitialDownload(window, "DT_PARTIC_TEAMS", "");
      break;
    case 40362:
      exchange::ImportOdfInitialDownload(window, "DT_SCHEDULE", "");
      break;
    case 40363:
      setup::ClearOdfPersonData("PER", "CMP");
      break;
    case 40372:
      setup::ClearOdfPersonData("PER", "JDG");
      break;
    case 40373:
      setup::ClearOdfPersonData("COU", "");
      setup::ClearOdfPersonData("TEA", "");
      break;
    case 40386:
      olympic::SetInternalIdToAccreditationId();
      break;
    case 40387:
      olympic::SetOrisDataForAll();
      break;
    case 40388:
      olympic::SetRscCodesForCompetition();
      break;
    case 40389:
      olympic::SetFederationIdToAccreditationId();
      break;
    case CMD_MANUAL_DATA_ENTRY:
    case CMD_DATA_ENTRY_SCORING:
      SetRunMenus(0);
      run::StartRunEvent(command);
      break;
    case CMD_RECONNECT_SCORING:
      run::CloseIRJudge();
      run::OpenIRJudge(1);
      break;
    case 40185:
      run::ResyncIRJudge();
      break;
    case CMD_RESEND_OSIS_INIT:
      osis::ResetOsisChannelSelection();
      run::SendScoreboardCommand('%');
      break;
    case 40385:
      RestartAllInterfaces();
      break;
    case 40156:
      WithWaitCursor([] { exchange::ExportEventToXml(); });
      break;
    case 40157:
      WithWaitCursor([] { exchange::ExportCategoryToXml(); });
      break;
    case 40158:
      WithWaitCursor([] { exchange::ExportSegmentToXml(); });
      break;
    case 40176:
      exchange::ExportSkatingArchive();
      break;
    case 40172:
      exchange::ExportElementListToXml();
      break;
    case 40178:
      exchange::ExportPersonsToXml('A');
      break;
    case 40179:
      exchange::ExportPersonsToXml('O');
      break;
    case 40182:
      exchange::ExportPersonsToXml('P');
      break;
    case 40183:
      exchange::ExportPersonsToXml('T');
      break;
    case 40180:
      exchange::ExportPersonsToXml('C');
      break;
    case 40181:
      exchange::ExportNationsToXml();
      break;
    case 40184:
      exchange::ExportVerificationRules();
      break;
    case 40159:
      WithWaitCursor([] { exchange::ImportXmlFile(); });
      break;
    case 40133:
      if (HtmlExportsOn()) outputs::ExportHtmlEntireEvent();
      break;
    case 40128:
      if (HtmlExportsOn()) outputs::ExportHtmlEventOverview(window, 1);
      break;
    case 40125:
      if (HtmlExportsOn()) outputs::ExportHtmlEntries(window, 1);
      break;
    case 40131:
      if (HtmlExportsOn()) outputs::ExportHtmlStartingOrder(window, 1);
      break;
    case 40175:
      if (HtmlExportsOn()) outputs::ExportHtmlOfficials(window, 1);
      break;
    case 40076:
      if (HtmlExportsOn()) outputs::ExportHtmlResults(window, 1);
      break;
    case 40127:
      if (HtmlExportsOn()) outputs::ExportHtmlResultDetails(window, 1);
      break;
    case 40130:
      WithWaitWindow([] { store::BackupDatabaseToFolder(); });
      break;
    case 40065:
      scoring::RecalculateCategory();
      break;
    case CMD_EDIT_INI_FILE:
      EditIniFile(IniFilePath);
      break;
    case CMD_ACTUALIZE_DATABASE:
      ActualizeOnDemand(window);
      break;
    case 40046:
      setup::EraseSegmentScores();
      break;
    case 40174:
      setup::BrowseVerificationGroups();
      break;
    case 40188:
      setup::UpdatePersonalBests();
      break;
    case 40205:
      DeleteSeasonsBest(window);
      break;
    case 40173:
      break;  // "Check Synchro El." does nothing
    case CMD_INTERIM_CALCULATION:
      ToggleSwitch(&run::InterimCalculationOn, command);
      break;
    case CMD_LIVE_TES:
      ToggleSwitch(&run::LiveTechnicalScoreOn, command);
      break;
    case 40296:
      outputs::ShowBatchPrint();
      break;
    case 40349:
      dbsync::ShowDatabaseSync();
      break;
    case 40351:
      PurgeLogFiles(LogsFolder, 1);
      break;
    case 40050:
      setup::ExportEntriesSeq(0);
      break;
    case 40056:
      setup::SortEntries();
      break;
    case 40075:
      setup::ExportStartListText();
      break;
    case 40084:
      WithWaitWindow([] { setup::ImportPersonsText(); });
      break;
    case 40106:
      setup::BrowseCodeConversions();
      break;
    case 40376:
      setup::AssignAccreditationNumbers();
      break;
    case CMD_DATABASE_OUT_OF_DATE:
      AskDatabaseOutOfDate(window);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace skx
