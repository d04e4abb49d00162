#include "program/startup/startup_hooks.h"
#include "program/startup/thread_commands.h"

#include <string>
#include "core/block/competition_block.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "core/store/database_hooks.h"
#include "core/store/field_transfer.h"
#include "dbsync/sync_install.h"
#include "dbsync/sync_links.h"
#include "exchange/import/import_find_or_create.h"
#include "exchange/import/planned_elements_import.h"
#include "exchange/setup_file/setup_file.h"
#include "olympic/accreditation_ids.h"
#include "osis/osis_clock.h"
#include "osis/osis_commands.h"
#include "osis/osis_judges.h"
#include "osis/osis_live_lists.h"
#include "osis/osis_transport.h"
#include "outputs/html_pages/live_segment_page.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_tables/report_table_services.h"
#include "platform/os/ini.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/timers.h"
#include "program/output_feeds/output_feeds.h"
#include "program/standins/standin_calls.h"
#include "program/startup/about_dialog.h"
#include "program/startup/database_question.h"
#include "program/startup/main_title.h"
#include "program/startup/main_window.h"
#include "program/startup/program_terminals.h"
#include "program/startup/run_menus.h"
#include "run/dialogs/run_dialogs.h"
#include "run/judges_link/backup_buttons.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/scoreboard_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/marks_entry/marks_dialogs.h"
#include "run/mirror/backup_reader.h"
#include "run/mirror/backup_transport.h"
#include "run/mirror/backup_writer.h"
#include "run/window/neighbour_calls.h"
#include "run/window/run_state.h"
#include "run/window/run_window.h"
#include "run/window/scoreboard.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/judges/report_services.h"
#include "scoring/verify/verification_services.h"
#include "setup/entries/entry_number_order.h"
#include "setup/event_lists/official_services.h"
#include "setup/events_panels/panel_services.h"
#include "setup/persons/person_services.h"
#include "setup/segment_setup/setup_template_hook.h"
#include "setup/shell_links/shell_links.h"

namespace skx {

// The setup dialogs are owned by the main window and set its title.
void InstallSetupShellLinks() {
  setup::SetShellLinks(
      {[] { return MainWindow; },
       [](const char* eventShortName) { UpdateMainTitle(eventShortName, DataFolderName); }});
}

void InstallDatabaseSyncHooks(ui::Window* mainWindow) {
  // Synchronised writes go to the sync channels; what the peer sends is
  // applied through the main window, and the outputs reload afterwards.
  dbsync::InstallDatabaseSync({mainWindow, [] { outputs::SetReloadBeforeOutput(1); }});
}

namespace {

// What a run-window button that has no dialog in the run mode does not do.
std::string NoDialogText(int command) {
  const std::string mode = std::to_string(run::Run().RunMode);
  if (command == run::JUDGES_DATA_BUTTON)
    return "RunDialog 2010: \"Jdg Data\" opens no judges' marks in run mode " + mode +
           " (they open with marks typed by hand or with the judges' system)";
  return "RunDialog " + std::to_string(command) + ": the button opens no dialog in run mode " +
         mode;
}

}  // namespace

// The run window belongs to the main window, greys its run menus while it
// is open and switches the two live calculations in its menu. Its buttons
// "Read Bck." and "Write Bck." belong to the judges' link; the dialogs of
// elements, statuses, officials and marks are the run's own. A button left
// without a dialog in the run mode ("Jdg Data" outside the manual and the
// scoring-system modes) is logged with what it does not open.
void InstallRunWindowHost() {
  run::RunWindowHost host;
  host.mainWindow = [] { return MainWindow; };
  host.setRunMenus = [](int enable) { SetRunMenus(enable); };
  host.setMenuSwitch = [](int item, bool on) {
    ui::CheckMenuItem(MainMenu, item, ui::By::Command, on);
    ui::EnableMenuItem(MainMenu, item, ui::By::Command, on);
  };
  host.runDialog = [](int command) {
    switch (command) {
      case run::READ_BACKUP_BUTTON:
        (void)run::ReadBackupButton(block::Live->RunWindowHandle);
        return;
      case run::WRITE_BACKUP_BUTTON:
        (void)run::WriteBackupButton();
        return;
      default:
        if (run::RunMarksDialog(command, MainWindow) || run::RunDialogButton(command)) return;
        standins::RecordStandInCall(NoDialogText(command));
    }
  };
  run::SetRunWindowHost(host);
  // Its broadcasts to the judges' terminals.
  InstallTerminalLink();
}

// The run window's letters, running time and judge-slot commands go to the
// judges' system link; its other neighbours are the backup mirror, the live
// feed, the live page and the terminals, each filled by its own hook here.
void InstallJudgesLink() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.judgesScoreboardCommand = [](char letter) { (void)run::IRJudgeScoreboardCommand(letter); };
  calls.runningTimeLine = [](int cleared) { run::SendRunningTimeLine(cleared); };
  calls.judgeHurryUp = [](int judge) { run::SendHurryUp(judge); };
  calls.judgeMessage = [](int judge, const char* text) { run::SendJudgeMessage(judge, text); };
  calls.judgeHelpRequest = [](int judge, int on) { run::SendHelpRequest(judge, on); };
  calls.finishLineSteps = [] { run::FinishPendingLineSteps(); };
  run::SetNeighbourCalls(calls);
  // The review action after "ZR" is the live feed's letter 'r'.
  run::SetReviewAction([] { run::Neighbours().osisCommand('r'); });
}

// The run window's mirror events and buttons, and every judges' line
// received or replayed, become CalcBackup texts for the backup instance.
void InstallBackupMirrorWriter() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.backupEvent = [](char letter) { run::SendBackupEvent(letter); };
  calls.backupEventValue = [](char letter, int value) { run::SendBackupEvent(letter, value); };
  calls.backupTimeCorrection = [](int seconds) { run::SendBackupEvent(';', seconds); };
  calls.backupButton = [](int command) { run::SendBackupButton(command); };
  run::SetNeighbourCalls(calls);
  (void)run::SetJudgesLineMirror(
      [](const std::string& line) { run::SendBackupScoreCommand(line); });
}

// The run window's scoreboard commands, clock, live lists and judge data go
// to the live feed.
void InstallLiveFeed() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.osisCommand = [](char letter) { (void)osis::SendOsisCommand(letter); };
  calls.osisClock = [] { (void)osis::SendOsisClock(); };
  calls.osisElementList = [] { osis::SendOsisElementList('X', true); };
  calls.osisDeductionList = [] { osis::SendOsisDeductionList(); };
  calls.osisJudgeData = [](int judge, int reset) { (void)osis::SendOsisJudgeData(judge, reset); };
  run::SetNeighbourCalls(calls);
}

// After each score the run window's trigger rewrites the segment's live page.
void InstallLiveHtmlPage() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.writeLiveSegmentPage = [] { (void)outputs::WriteLiveSegmentPage(nullptr, 0); };
  run::SetNeighbourCalls(calls);
}

// The run window opened from the menu, and closing, tells the backup
// reader which window the received commands act on.
void InstallBackupMarksWindow() {
  run::NeighbourCalls calls = run::Neighbours();
  calls.setBackupMarksWindow = [](ui::Window* window) { run::SetBackupMarksWindow(window); };
  calls.clearBackupMarksWindow = [] { run::ClearBackupMarksWindow(); };
  run::SetNeighbourCalls(calls);
}

void InstallProgramHooks(ui::Window* mainWindow) {
  InstallDatabaseSyncHooks(mainWindow);
  // The log's boxes (owned by the main window) and its window "Info".
  InstallLogUi(mainWindow);
  // The log window owns the channels of the mirror, the synchronisation and
  // the feed: their notifications reach the channels' receive callbacks.
  SetCommNotifyHandler([](ui::Window* window, uintptr_t wParam, intptr_t lParam) {
    DispatchChannelNotify(window, ui::kMsgCommNotify, wParam, lParam);
  });
  // A client channel of the mirror, the synchronisation, the live feed or
  // the notification channels whose connection went, or was refused as it
  // opened, comes back on its interval.
  SetLogWindowTimerHandler([](ui::Window* window, int timerId) {
    if (timerId != static_cast<int>(RECONNECT_TIMER_ID)) return;
    ui::KillTimer(window, timerId);
    dbsync::ReconnectLostSyncChannels();
    run::ReconnectLostBackupChannels();
    osis::ReconnectLostOsisChannels();
    outputs::ReconnectLostOvtpChannels();
  });
  // The backup mirror's receive thread hands its texts to the main window.
  static_assert(run::BACKUP_TEXT_COMMAND == CMD_BACKUP_TEXT);
  run::SetBackupTextWindow(mainWindow);
  // An INI file in an encoding no settings reader understands goes to the log.
  os::SetIniProblemHook([](const std::string& text) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "%s", text.c_str());
  });
  // A table mapper that meets a missing field posts command 102.
  store::SetMissingFieldHook(PostDatabaseOutOfDate);
  // Opening the database loads the element lists of the scoring.
  scoring::RegisterElementListLoaders();
  // Loading a segment sorts its entries and makes verification read the
  // segment's rules again.
  setup::RegisterEntryOrderServices();
  verify::RegisterVerificationServices();
  // The judges' evaluation rows and the segment's panel use the report
  // tables of the outputs: the performance print table, the anonymous
  // judges' order and the panel table.
  outputs::RegisterReportTableServices();
  InstallSetupShellLinks();
  // The output dispatcher's feeds and the output list's settings pages.
  InstallOutputFeeds();
  // New segments look for their setup in the template files of the XML
  // exchange, and the segment dialog saves a segment as such a template.
  setup::SetImportSegmentSetupHook([](ui::Window* owner, const store::CatRecord& category,
                                      const store::ScpRecord& segment, store::ScpRecord& setup,
                                      const char* fileName) {
    return exchange::ImportSegmentSetup(owner, category, segment, setup, fileName);
  });
  setup::SetExportSegmentSetupHook(
      [](ui::Window* owner, const store::CatRecord& category, const store::ScpRecord& segment) {
        return exchange::ExportSegmentSetup(owner, category, segment);
      });
  // The person dialogs import planned programs through the XML exchange and
  // make accreditation ids as the Olympic files do.
  setup::SetPersonServices({exchange::ImportPlannedElements, olympic::MakeAccreditationId});
  // The officials list sets their ORIS data through the Olympic files.
  setup::SetOfficialsOrisDataHook(olympic::SetOfficialsOrisData);
  // The judges' panel finds or creates its test judges as the XML import
  // does; the schedule dialog prints through the print dialog of the outputs.
  setup::SetPanelServices({exchange::FindOrCreatePerson,
                           [](int report) { outputs::PrintReportWithDialog(report, 0); }});
  // The restructuring of "Actualize Database" shows the UPDATE window.
  store::SetUpdateWindowHooks({ShowUpdateWindow, CloseUpdateWindow});
  // Command 52000 + i resends the feed's start-up data to one interface.
  OsisResendHooks resend;
  resend.selectOsisChannel = [](int32_t osisPrivate, int32_t osisIndex) {
    osis::SelectOsisChannel(osisPrivate, osisIndex);
  };
  resend.sendScoreboardCommand = [](char command) { run::SendScoreboardCommand(command); };
  resend.resetOsisChannelSelection = [] { osis::ResetOsisChannelSelection(); };
  SetOsisResendHooks(std::move(resend));
  InstallRunWindowHost();
  InstallJudgesLink();
  InstallBackupMirrorWriter();
  InstallBackupMarksWindow();
  InstallLiveFeed();
  InstallLiveHtmlPage();
}

}  // namespace skx
