/*
 * Turns a command id into the action behind it. MainWindowProc passes in commands that arrive with
 * lParam 0 and posts a close message when the result is negative. Ids from the run-time ranges are
 * handled first by arithmetic on the id, the fixed ids afterwards by one switch. The commands
 * share the loaded event, category and segment ids in block::Live: the selection dialogs write
 * them, and the output list commands read them later. Several output list commands finish by
 * calling the dispatcher again to load the list.
 */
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
#include "dbsync/sync_dialog.h"
#include "dbsync/sync_links.h"
#include "exchange/exports/export_commands.h"
#include "exchange/import/crs_import.h"
#include "exchange/import/import_command.h"
#include "exchange/import/odf_import.h"
#include "olympic/accreditation_ids.h"
#include "osis/osis_transport.h"
#include "outputs/html_pages/html_event_overview.h"
#include "outputs/html_pages/html_pages.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/output_list/output_list_creation.h"
#include "outputs/output_list/output_list_window.h"
#include "outputs/output_list/template_browser.h"
#include "outputs/output_windows/batch_print.h"
#include "outputs/output_windows/output_menu.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "platform/os/ini.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "program/startup/about_dialog.h"
#include "program/startup/configs_menu.h"
#include "program/startup/database_question.h"
#include "program/startup/desktop_open.h"
#include "program/startup/interfaces_restart.h"
#include "program/startup/main_window.h"
#include "program/startup/run_menus.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/performance_sync.h"
#include "run/window/run_window.h"
#include "run/window/scoreboard.h"
#include "scoring/segment/category_recalc.h"
#include "setup/bests/personal_bests.h"
#include "setup/entries/entry_numbering.h"
#include "setup/entries_list/participant_browser.h"
#include "setup/event_lists/official_browser.h"
#include "setup/event_lists/schedule_browser.h"
#include "setup/events/category_browser.h"
#include "setup/events/event_browser.h"
#include "setup/events/segment_browser.h"
#include "setup/masterdata/difficulty_groups.h"
#include "setup/masterdata/element_browser.h"
#include "setup/masterdata/nation_browsers.h"
#include "setup/masterdata/verification_groups.h"
#include "setup/names/olympic_names.h"
#include "setup/persons/person_search.h"
#include "setup/registration/accreditation_numbers.h"
#include "setup/registration/person_data_clearing.h"
#include "setup/registration/registration_numbers.h"
#include "setup/selection/select_dialogs.h"
#include "setup/starting_order/judges_draw_dialog.h"
#include "setup/starting_order/starting_order_dialog.h"
#include "setup/team_lists/team_browser.h"
#include "setup/team_lists/team_category_browser.h"
#include "setup/team_lists/team_competition_browser.h"
#include "setup/team_lists/team_member_browser.h"
#include "setup/text_files/erase_scores.h"
#include "setup/text_files/person_import.h"
#include "setup/text_files/text_exports.h"
#include "setup/warm_up/warm_up_dialog.h"

namespace skx {
namespace {

// The wait cursor shows for the duration of the action.
template <typename Action>
void WithWaitCursor(Action action) {
  // The cursor is restored as soon as action returns, so the work has to be done inside the call;
  // work handed to another thread would go on without the wait cursor. A result of the action is
  // dropped.
  ui::PushWaitCursor();
  action();
  ui::PopWaitCursor();
}

// The WAIT window stays up for the duration of the action.
template <typename Action>
void WithWaitWindow(Action action) {
  // Works like WithWaitCursor: the window closes when action returns, and a result is dropped, so
  // the action has to report its own failures.
  ShowWaitWindow();
  action();
  CloseWaitWindow();
}

// The default of 1 leaves the exports on when the setting is absent. Only the value 1 counts as
// on; 0 and 2 both switch them off. The seven HTML commands ask this first and do nothing, without
// a message, when it is false.
bool HtmlExportsOn() { return os::IniReadInt(IniFilePath, "General", "HtmlOResult", 1) == 1; }

// The id goes into the shared CurrentCfg first because the write takes the record from there; the
// other way round, the previous event would be stored.
void StoreDefaultEvent(int32_t eventId) {
  store::CurrentCfg.EVT_ID = eventId;
  store::CfgAccess(-1, store::ACCESS_WRITE, &store::CurrentCfg);
}

// The first text only fills the log lines, while the second selects the persons, as in "singles"
// with "CMP". The finish notice is written whatever the calculation returned, so it marks the end
// of the run and not its success.
void CalcNames(const char* what, const char* function) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Start calc OWG %s names", what);
  // Persons without registration are skipped, and a PCT without its id tag
  // has nothing to walk: neither is a failure to report.
  (void)setup::CalcNamesForFunction(function);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Finish calc OWG %s names", what);
}

// A nonzero value becomes 0, and 0 becomes 1. The check mark is then set from the new value, so
// the menu entry and the switch agree after each call.
void ToggleSwitch(int* value, int command) {
  *value = *value ? 0 : 1;
  // The entry is found by its command id, so the positions that shift when PruneMainMenu removes
  // entries do not matter here.
  ui::CheckMenuItem(MainMenu, command, ui::By::Command, *value != 0);
}

// An answer other than Yes returns before anything is changed. After a Yes the window is destroyed
// directly and not through a close message, so the exit question that MainWindowProc asks while a
// run window is open does not appear.
void ActualizeOnDemand(ui::Window* window) {
  if (ui::ShowMessageBox(window, "This may take several minutes. Do you like to continue?",
                         "Reorganize database", ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return;
  WithWaitCursor([] { store::ActualizeDatabase(); });
  // The program ends through the normal shutdown, which closes the tables.
  ui::DestroyWindow(window);
}

// No is the preselected button, so pressing Enter at once deletes nothing. ActualizeOnDemand does
// not preselect No.
void DeleteSeasonsBest(ui::Window* window) {
  if (ui::ShowMessageBox(window, " Are You sure?", "Delete seasons best",
                         ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes)
    (void)setup::ClearBests(1);  // a bests table without its id tag changes nothing
}

}  // namespace

// Returns -1 for CMD_EXIT and 0 for everything else, including unknown ids, cancelled dialogs and
// failed actions. A result of 0 therefore says only that the window is not to be closed.
int HandleMenuCommand(ui::Window* window, int command) {
  // The first two ranges pass on an offset: 51003 becomes configuration index 3. Output menu
  // commands are passed on as the whole id, and 60000 itself belongs to no range. After a range
  // match control still runs on into the switch, where these ids have no case and end in the
  // default branch.
  if (command >= CMD_CONFIG_FIRST && command < CMD_OSIS_INTERFACE_FIRST)
    SwitchConfig(command - CMD_CONFIG_FIRST);
  else if (command >= CMD_OSIS_INTERFACE_FIRST && command < CMD_OUTPUT_MENU_BASE)
    ResendOsisInitToInterface(command - CMD_OSIS_INTERFACE_FIRST);
  else if (command > CMD_OUTPUT_MENU_BASE)
    outputs::RunOutputMenuCommand(command, false);

  // These are references into the live block, not copies, so a selection dialog that gets their
  // addresses changes the loaded ids for later commands too. They are bound for every command that
  // gets this far, which means that block::Live must be set even for one that uses no id.
  int32_t& eventId = block::Live->LoadedEventId;
  int32_t& categoryId = block::Live->LoadedCategoryId;
  int32_t& segmentId = block::Live->LoadedSegmentId;
  // The selection dialogs get this buffer as an argument; its text is not used afterwards.
  char chosen[256] = "";

  switch (command) {
    case CMD_ABOUT:
      ShowAboutDialog(window);
      break;
    case CMD_HELP_CONTENTS:
      OpenHelpFile();
      break;
    case CMD_EXIT:
      // The negative result makes MainWindowProc post a close message, so Exit takes the same way
      // as closing the window, including the question asked while a run window is open.
      return -1;
    case CMD_OUTPUT_DEFINITIONS:
      (void)outputs::BrowseOutputDefinitions(window);
      break;
    case CMD_COMPETITORS_SINGLES:
      // Singles and officials are both searched under "PER" and differ only in the second code,
      // "CMP" or "JDG". Couples, synchro, teams and clubs have a first code of their own and pass
      // no second one.
      setup::FindPerson("PER", "CMP", nullptr, 0, 1);
      break;
    case CMD_COMPETITORS_COUPLES:
      setup::FindPerson("COU", nullptr, nullptr, 0, 1);
      break;
    case CMD_COMPETITORS_SYNCHRO:
      setup::FindPerson("PTS", nullptr, nullptr, 0, 1);
      break;
    case CMD_COMPETITORS_TEAMS:
      setup::FindPerson("TEA", nullptr, nullptr, 0, 1);
      break;
    case CMD_OFFICIALS:
      setup::FindPerson("PER", "JDG", nullptr, 0, 1);
      break;
    case CMD_NATIONS:
      setup::BrowseNations();
      break;
    case CMD_CLUBS:
      setup::FindPerson("CLU", nullptr, nullptr, 0, 1);
      break;
    case CMD_ELEMENTS:
      setup::BrowseElements();
      break;
    case CMD_DIFFICULTY_GROUPS:
      setup::BrowseDifficultyGroups();
      break;
    case CMD_EVENTS:
      (void)setup::BrowseEvents();
      break;
    case CMD_CATEGORIES:
      (void)setup::BrowseCategories();
      break;
    case CMD_SEGMENTS:
      (void)setup::BrowseSegments();
      break;
    case CMD_TIME_SCHEDULE:
      (void)setup::BrowseTimeSchedule();
      break;
    case CMD_PARTICIPANTS:
      (void)setup::BrowseParticipants();
      break;
    case CMD_EVENT_OFFICIALS:
      (void)setup::BrowseEventOfficials();
      break;
    case CMD_STARTING_ORDER:
      (void)setup::EditStartingOrder();
      break;
    case CMD_WARM_UP_GROUPS:
      (void)setup::EditWarmUpGroups();
      break;
    case CMD_SET_DEFAULT_EVENT:
      // The dialog gets the address of the loaded id, so eventId already holds the choice when it
      // is stored. With a result other than 1 the stored default event stays as it was.
      if (setup::SelectEvent(&eventId, chosen) == 1) StoreDefaultEvent(eventId);
      break;
    case CMD_RANDOM_JUDGES_DRAW:
      (void)setup::ShowRandomJudgesDraw();
      break;
    case CMD_TEAM_COMPETITIONS:
      (void)setup::BrowseTeamCompetitions();
      break;
    case CMD_TEAM_CATEGORIES:
      (void)setup::BrowseTeamCategories();
      break;
    case CMD_TEAMS:
      (void)setup::BrowseTeams();
      break;
    case CMD_TEAM_MEMBERS:
      (void)setup::BrowseTeamMembers();
      break;
    case CMD_OUTPUT_SELECT_EVENT:
      if (setup::SelectEventAsCurrent(&eventId, &categoryId, &segmentId, chosen) == 1) {
        // The output level and the default event are set before the list is loaded, so that
        // loading finds both in place. The last argument is 0 here and 1 for a chosen segment.
        outputs::SetOutputLevel(eventId, categoryId, segmentId, 0);
        StoreDefaultEvent(eventId);
        // The nested call goes one level deep, since the load case does not dispatch again. It
        // also gives this way of loading the same start and finish notices in the log.
        HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      }
      break;
    case CMD_OUTPUT_SELECT_SEGMENT:
      if (setup::SelectSegment(&eventId, &categoryId, &segmentId, chosen) == 1) {
        outputs::SetOutputLevel(eventId, categoryId, segmentId, 1);
        StoreDefaultEvent(eventId);
        HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      }
      break;
    case CMD_CREATE_OUTPUT_LIST: {
      int created = 0;
      // The count filled in here goes on to EmptyOutputListReason, which is asked only after a
      // result of 1. An empty reason means that there is nothing to warn about.
      if (outputs::CreateOutputList(eventId, categoryId, segmentId, &created) == 1) {
        const std::string why =
            outputs::EmptyOutputListReason(eventId, categoryId, segmentId, created);
        if (!why.empty())
          LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0, "Create Output List: %s", why.c_str());
      }
      // This stands outside the condition, so the list is loaded whatever the creation returned.
      HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      break;
    }
    case CMD_CREATE_ALL_OUTPUT_LISTS:
      (void)outputs::CreateAllOutputLists();
      HandleMenuCommand(window, CMD_LOAD_OUTPUT_LIST);
      break;
    case CMD_LOAD_OUTPUT_LIST:
      LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "Start Load Output List");
      (void)outputs::ShowOutputList(window);
      LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "Finish Load Output List");
      break;
    case CMD_RECONNECT_OVTP:
      (void)outputs::OpenOvtpChannels();
      break;
    case CMD_RECONNECT_DBSYNC:
      // The stop has to come first; in the reverse order the synchronisation just started would be
      // stopped again.
      dbsync::StopDatabaseSync();
      dbsync::StartDatabaseSync();
      break;
    case CMD_CALC_NAMES_SINGLES:
      CalcNames("singles", "CMP");
      break;
    case CMD_CALC_NAMES_COUPLES:
      CalcNames("couples", "COU");
      break;
    case CMD_CALC_NAMES_OFFICIALS:
      CalcNames("officials", "JDG");
      break;
    case CMD_CALC_NAMES_TEAMS:
      CalcNames("team", "TEA");
      break;
    case CMD_CRS_IMPORT_X01:
    case CMD_CRS_IMPORT_X02:
    // The three import commands share one call that does not receive the command id, so the import
    // cannot tell which of them was chosen.
    case CMD_CRS_IMPORT_X30:
      (void)exchange::ImportCrsMessage(window);
      break;
    case CMD_CRS_DELETE_X01:
      (void)setup::ClearCrsPersonData("PER", "CMP");
      break;
    case CMD_CRS_DELETE_X02:
      (void)setup::ClearCrsPersonData("PER", "JDG");
      break;
    case CMD_CRS_DELETE_X30:
      (void)setup::ClearCrsPersonData("COU", "");
      break;
    case CMD_DELETE_WORLD_STANDING_MEN:
      (void)setup::ClearWorldStandings('S', 'M');
      break;
    case CMD_DELETE_WORLD_STANDING_WOMEN:
      (void)setup::ClearWorldStandings('S', 'F');
      break;
    case CMD_DELETE_WORLD_STANDING_PAIRS:
      (void)setup::ClearWorldStandings('P', ' ');
      break;
    case CMD_DELETE_WORLD_STANDING_DANCE:
      (void)setup::ClearWorldStandings('D', ' ');
      break;
    case CMD_CRS_SET_TEST_X01:
      (void)setup::SetTestCrsData("PER", "CMP");
      break;
    case CMD_CRS_SET_TEST_X02:
      (void)setup::SetTestCrsData("PER", "JDG");
      break;
    case CMD_CRS_SET_TEST_X30:
      (void)setup::SetTestCrsData("COU", "");
      break;
    case CMD_REGISTRATION_NUMBERS_SINGLES:
      (void)setup::SetRegistrationNumbers("PER", "CMP");
      break;
    case CMD_REGISTRATION_NUMBERS_COUPLES:
      (void)setup::SetRegistrationNumbers("COU", "");
      break;
    case CMD_REGISTRATION_NUMBERS_OFFICIALS:
      (void)setup::SetOfficialRegistrationNumbers("PER", "JDG");
      break;
    case CMD_IMPORT_PARTIC_COMPETITORS:
      (void)exchange::ImportOdfInitialDownload(window, "DT_PARTIC", "CMP");
      break;
    case CMD_IMPORT_PARTIC_OFFICIALS:
      (void)exchange::ImportOdfInitialDownload(window, "DT_PARTIC", "JDG");
      break;
    case CMD_IMPORT_PARTIC_TEAMS:
      (void)exchange::ImportOdfInitialDownload(window, "DT_PARTIC_TEAMS", "");
      break;
    case CMD_IMPORT_SCHEDULE:
      (void)exchange::ImportOdfInitialDownload(window, "DT_SCHEDULE", "");
      break;
    case CMD_DELETE_PARTIC_COMPETITORS:
      (void)setup::ClearOdfPersonData("PER", "CMP");
      break;
    case CMD_DELETE_PARTIC_OFFICIALS:
      (void)setup::ClearOdfPersonData("PER", "JDG");
      break;
    // One command clears two groups, because each call takes a single person code: couples first,
    // then teams.
    case CMD_DELETE_PARTIC_TEAMS:
      (void)setup::ClearOdfPersonData("COU", "");
      (void)setup::ClearOdfPersonData("TEA", "");
      break;
    case CMD_INTERNAL_ID_TO_ACCREDITATION_ID:
      olympic::SetInternalIdToAccreditationId();
      break;
    case CMD_ORIS_DATA_FOR_ALL:
      olympic::SetOrisDataForAll();
      break;
    case CMD_RSC_CODES_FOR_COMPETITION:
      olympic::SetRscCodesForCompetition();
      break;
    case CMD_FEDERATION_ID_TO_ACCREDITATION_ID:
      olympic::SetFederationIdToAccreditationId();
      break;
    case CMD_MANUAL_DATA_ENTRY:
    case CMD_DATA_ENTRY_SCORING:
      SetRunMenus(0);
      // Both entry commands share this path, and the id is passed on so that StartRunEvent can
      // tell them apart.
      run::StartRunEvent(command);
      break;
    case CMD_RECONNECT_SCORING:
      // Closing comes before opening; the other way round, the line just opened would be closed
      // again.
      run::CloseIRJudge();
      run::OpenIRJudge(1);
      break;
    case CMD_RESEND_SCORING_DATA:
      run::ResyncIRJudge();
      break;
    case CMD_RESEND_OSIS_INIT:
      // The selection is reset before '%' is sent, since otherwise the command would still meet
      // the channel selection left from before.
      osis::ResetOsisChannelSelection();
      run::SendScoreboardCommand('%');
      break;
    case CMD_RESTART_ALL_INTERFACES:
      RestartAllInterfaces();
      break;
    case CMD_EXPORT_EVENT_XML:
      WithWaitCursor([window] { exchange::ExportEventToXml(window); });
      break;
    case CMD_EXPORT_CATEGORY_XML:
      WithWaitCursor([window] { exchange::ExportCategoryToXml(window); });
      break;
    case CMD_EXPORT_SEGMENT_XML:
      WithWaitCursor([window] { exchange::ExportSegmentToXml(window); });
      break;
    case CMD_EXPORT_SKATE_ARCHIVE:
      exchange::ExportSkatingArchive(window);
      break;
    case CMD_EXPORT_ELEMENT_LIST_XML:
      exchange::ExportElementListToXml(window);
      break;
    case CMD_EXPORT_ATHLETES_XML:
      // Five commands share this exporter, and the letter picks the group: 'A' athletes, 'O'
      // officials, 'P' couples, 'T' teams, 'C' clubs. Nations have an exporter of their own.
      exchange::ExportPersonsToXml(window, 'A');
      break;
    case CMD_EXPORT_OFFICIALS_XML:
      exchange::ExportPersonsToXml(window, 'O');
      break;
    case CMD_EXPORT_COUPLES_XML:
      exchange::ExportPersonsToXml(window, 'P');
      break;
    case CMD_EXPORT_TEAMS_XML:
      exchange::ExportPersonsToXml(window, 'T');
      break;
    case CMD_EXPORT_CLUBS_XML:
      exchange::ExportPersonsToXml(window, 'C');
      break;
    case CMD_EXPORT_NATIONS_XML:
      exchange::ExportNationsToXml(window);
      break;
    case CMD_EXPORT_VERIFICATION_RULES:
      exchange::ExportVerificationRules(window);
      break;
    case CMD_IMPORT_XML:
      (void)exchange::ImportXmlFile(window);
      break;
    case CMD_HTML_ENTIRE_EVENT:
      if (HtmlExportsOn()) outputs::ExportHtmlEntireEvent(window);
      break;
    case CMD_HTML_EVENT_OVERVIEW:
      if (HtmlExportsOn()) outputs::ExportHtmlEventOverview(window, 1);
      break;
    case CMD_HTML_ENTRIES:
      if (HtmlExportsOn()) outputs::ExportHtmlEntries(window, 1);
      break;
    case CMD_HTML_STARTING_ORDER:
      if (HtmlExportsOn()) outputs::ExportHtmlStartingOrder(window, 1);
      break;
    case CMD_HTML_OFFICIALS:
      if (HtmlExportsOn()) outputs::ExportHtmlOfficials(window, 1);
      break;
    case CMD_HTML_RESULTS:
      if (HtmlExportsOn()) outputs::ExportHtmlResults(window, 1);
      break;
    case CMD_HTML_RESULT_DETAILS:
      if (HtmlExportsOn()) outputs::ExportHtmlResultDetails(window, 1);
      break;
    case CMD_BACKUP_DATABASE:
      WithWaitWindow([] { store::BackupDatabaseToFolder(); });
      break;
    case CMD_RECALC_CATEGORY:
      // Reports its own failures; a category not chosen is no failure.
      (void)scoring::RecalculateCategory();
      break;
    case CMD_EDIT_INI_FILE:
      EditIniFile(IniFilePath);
      break;
    case CMD_ACTUALIZE_DATABASE:
      // After a Yes the window no longer exists when this returns. The result of 0 then matters,
      // because it keeps MainWindowProc from posting a close message to it.
      ActualizeOnDemand(window);
      break;
    case CMD_ERASE_SEGMENT_SCORES:
      (void)setup::EraseSegmentScores();
      break;
    case CMD_PROGRAM_VERIFICATION:
      setup::BrowseVerificationGroups();
      break;
    case CMD_UPDATE_PERSONAL_BESTS:
      (void)setup::UpdatePersonalBests();  // -1: the choice was cancelled
      break;
    case CMD_DELETE_SEASONS_BEST:
      DeleteSeasonsBest(window);
      break;
    case CMD_CHECK_SYNCHRO_ELEMENTS:
      break;  // "Check Synchro El." does nothing
    case CMD_INTERIM_CALCULATION:
      // The command id doubles as the key of the menu entry to check, so each switch must be
      // passed with the command that belongs to it.
      ToggleSwitch(&run::InterimCalculationOn, command);
      break;
    case CMD_LIVE_TES:
      ToggleSwitch(&run::LiveTechnicalScoreOn, command);
      break;
    case CMD_BATCH_PRINT:
      outputs::ShowBatchPrint(window);
      break;
    case CMD_DATABASE_SYNC:
      dbsync::ShowDatabaseSync(MainWindow);
      break;
    case CMD_CLEAR_LOG_DIRECTORY:
      PurgeLogFiles(LogsFolder, 1);
      break;
    case CMD_EXPORT_ENTRIES_SEQ:
      (void)setup::ExportEntriesSeq();
      break;
    case CMD_SORT_ENTRIES:
      setup::SortEntries();
      break;
    case CMD_EXPORT_START_LIST_TEXT:
      (void)setup::ExportStartListText();
      break;
    case CMD_IMPORT_PERSONS_TEXT:
      WithWaitWindow([] { (void)setup::ImportPersonsText(); });
      break;
    case CMD_CODE_CONVERSIONS:
      setup::BrowseCodeConversions();
      break;
    case CMD_ACCREDITATION_NUMBERS:
      setup::AssignAccreditationNumbersAsking(window);
      break;
    case CMD_DATABASE_OUT_OF_DATE:
      // PostDatabaseOutOfDate may run on a mapper's thread; posting the command brings the
      // question to the thread of the main window. A repeated post is harmless, as the question is
      // asked once per run.
      AskDatabaseOutOfDate(window);
      break;
    // Ids already handled as a range end here, as do the menu placeholders and unknown ids.
    default:
      break;
  }
  return 0;
}

}  // namespace skx
