#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/channels/named_configs.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/current_cfg.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/output_windows/batch_print.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "program/output_feeds/output_feeds.h"
#include "program/startup/about_dialog.h"
#include "program/startup/desktop_open.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_commands.h"
#include "program/startup/startup_hooks.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/link_output.h"
#include "run/window/run_window.h"
#include "scoring/segment/segment_services.h"
#include "setup/browse/browse_table.h"
#include "shell_fixture.h"

namespace skx {
namespace {

using Calls = std::vector<std::string>;

// The category chooser of the recalculation: records the proposal it is
// shown and is cancelled.
Calls CategoryChoices;
int32_t ChooseNoCategory(int32_t* eventId, int32_t* categoryId) {
  CategoryChoices.push_back(std::to_string(*eventId) + " " + std::to_string(*categoryId));
  return 0;
}

class MenuDispatch : public ShellTest {
 protected:
  bool OpenTables() const override { return true; }
};

// Every command of the dispatch table whose action is a service of another
// subsystem reaches that service with the arguments of the table.
TEST_F(MenuDispatch, EveryCommandReachesItsHandler) {
  block::Live->LoadedEventId = 7;
  block::Live->LoadedCategoryId = 8;
  block::Live->LoadedSegmentId = 9;
  scoring::SetSegmentServices({nullptr, ChooseNoCategory, nullptr, nullptr});
  CategoryChoices.clear();
  const struct {
    int command;
    Calls calls;
  } table[] = {
      {CMD_COMPETITORS_SINGLES, {}},  // the person search, cancelled below
      {CMD_COMPETITORS_COUPLES, {}},  // the person search, cancelled below
      {CMD_COMPETITORS_SYNCHRO, {}},  // the person search, cancelled below
      {CMD_COMPETITORS_TEAMS, {}},    // the person search, cancelled below
      {CMD_OFFICIALS, {}},            // the person search, cancelled below
      {CMD_NATIONS, {}},              // the nations list, closed below
      {CMD_CLUBS, {}},                // the person search, cancelled below
      {CMD_ELEMENTS, {}},             // the element list, closed below
      {CMD_DIFFICULTY_GROUPS, {}},    // the difficulty-group list, closed below
      {CMD_EVENTS, {}},               // the events list, closed below
      {CMD_CATEGORIES, {}},           // the event choice, cancelled below
      {CMD_SEGMENTS, {}},             // the category choice, cancelled below
      {CMD_TIME_SCHEDULE, {}},
      {CMD_PARTICIPANTS, {}},  // the category choice, cancelled below
      {CMD_EVENT_OFFICIALS, {}},
      {CMD_STARTING_ORDER, {}},      // the segment choice, cancelled below
      {CMD_RANDOM_JUDGES_DRAW, {}},  // the segment choice, cancelled below
      {CMD_TEAM_COMPETITIONS, {}},
      {CMD_TEAM_CATEGORIES, {}},
      {CMD_TEAMS, {}},
      {CMD_TEAM_MEMBERS, {}},
      {CMD_RECONNECT_OVTP, {}},                     // no [OVTP1] or [OVTP2]: nothing opens
      {CMD_RECONNECT_DBSYNC, {}},                   // no [DBSync1] or [DBSync2]: nothing opens
      {CMD_CALC_NAMES_SINGLES, {}},                 // derived on the empty person table
      {CMD_CALC_NAMES_COUPLES, {}},                 // derived on the empty person table
      {CMD_CALC_NAMES_OFFICIALS, {}},               // derived on the empty person table
      {CMD_CALC_NAMES_TEAMS, {}},                   // derived on the empty person table
      {CMD_CRS_IMPORT_X01, {}},                     // the import's file choice, cancelled below
      {CMD_CRS_IMPORT_X02, {}},                     // the import's file choice, cancelled below
      {CMD_CRS_IMPORT_X30, {}},                     // the import's file choice, cancelled below
      {CMD_CRS_DELETE_X01, {}},                     // run on the empty person table
      {CMD_CRS_DELETE_X02, {}},                     // run on the empty person table
      {CMD_CRS_DELETE_X30, {}},                     // run on the empty person table
      {CMD_DELETE_WORLD_STANDING_MEN, {}},          // run on the empty person table
      {CMD_DELETE_WORLD_STANDING_WOMEN, {}},        // run on the empty person table
      {CMD_DELETE_WORLD_STANDING_PAIRS, {}},        // run on the empty person table
      {CMD_DELETE_WORLD_STANDING_DANCE, {}},        // run on the empty person table
      {CMD_CRS_SET_TEST_X01, {}},                   // run on the empty person table
      {CMD_CRS_SET_TEST_X02, {}},                   // run on the empty person table
      {CMD_CRS_SET_TEST_X30, {}},                   // run on the empty person table
      {CMD_REGISTRATION_NUMBERS_SINGLES, {}},       // run on the empty person table
      {CMD_REGISTRATION_NUMBERS_COUPLES, {}},       // run on the empty person table
      {CMD_REGISTRATION_NUMBERS_OFFICIALS, {}},     // run on the empty person table
      {CMD_IMPORT_PARTIC_COMPETITORS, {}},          // the import's file choice, cancelled below
      {CMD_IMPORT_PARTIC_OFFICIALS, {}},            // the import's file choice, cancelled below
      {CMD_IMPORT_PARTIC_TEAMS, {}},                // the import's file choice, cancelled below
      {CMD_IMPORT_SCHEDULE, {}},                    // the import's file choice, cancelled below
      {CMD_DELETE_PARTIC_COMPETITORS, {}},          // run on the empty person table
      {CMD_DELETE_PARTIC_OFFICIALS, {}},            // run on the empty person table
      {CMD_DELETE_PARTIC_TEAMS, {}},                // run on the empty person table
      {CMD_INTERNAL_ID_TO_ACCREDITATION_ID, {}},    // run on the empty tables
      {CMD_ORIS_DATA_FOR_ALL, {}},                  // run on the empty tables
      {CMD_RSC_CODES_FOR_COMPETITION, {}},          // run on the empty tables
      {CMD_FEDERATION_ID_TO_ACCREDITATION_ID, {}},  // run on the empty tables
      {CMD_RESEND_OSIS_INIT, {}},                   // the live feed: no channel is open
      {CMD_IMPORT_XML, {}},                         // the import's file choice, cancelled below
      {CMD_HTML_ENTIRE_EVENT, {}},                  // the event choice, cancelled below
      {CMD_HTML_EVENT_OVERVIEW, {}},                // the event choice, cancelled below
      {CMD_HTML_ENTRIES, {}},                       // the segment choice, cancelled below
      {CMD_HTML_STARTING_ORDER, {}},                // the segment choice, cancelled below
      {CMD_HTML_OFFICIALS, {}},                     // the segment choice, cancelled below
      {CMD_HTML_RESULTS, {}},                       // the segment choice, cancelled below
      {CMD_HTML_RESULT_DETAILS, {}},                // the segment choice, cancelled below
      {CMD_RECALC_CATEGORY, {}},       // the recalculation's category chooser, checked below
      {CMD_ERASE_SEGMENT_SCORES, {}},  // the segment choice, cancelled below
      {CMD_PROGRAM_VERIFICATION, {}},  // the verification-group list, closed below
      {CMD_CHECK_SYNCHRO_ELEMENTS, {}},
      {CMD_BATCH_PRINT, {}},             // the batch print, closed below
      {CMD_DATABASE_SYNC, {}},           // the dialog DBSYNC, closed below
      {CMD_EXPORT_ENTRIES_SEQ, {}},      // the category choice, cancelled below
      {CMD_EXPORT_START_LIST_TEXT, {}},  // the segment choice, cancelled below
      {CMD_IMPORT_PERSONS_TEXT, {}},     // the event choice, cancelled below
      {CMD_CODE_CONVERSIONS, {}},        // the code-conversion list, closed below
      {CMD_ACCREDITATION_NUMBERS, {}},   // run on the empty person table
      {CMD_OUTPUT_MENU_BASE, {}},
      {CMD_OUTPUT_MENU_BASE + 1, {}},  // entries without output items
      {CMD_OUTPUT_MENU_END - 1, {}},
      {CMD_CONFIG_FIRST, {}},          // no configuration names
      {CMD_OSIS_INTERFACE_FIRST, {}},  // no live-feed interface registered
  };
  bool syncDialogShown = false;
  // The file choices of the three CRS imports, the four initial-download
  // imports and the XML import are cancelled.
  for (int i = 0; i < 8; ++i) driver_.ExpectFile("");
  // The six master-data commands open the person search; each is cancelled.
  for (int i = 0; i < 6; ++i)
    driver_.OnDialog("PCT_FIND", [&](ui::Window* dialog) { driver_.Click(dialog, ui::kIdCancel); });
  // The events list and the five master-data lists are closed.
  for (int i = 0; i < 6; ++i)
    driver_.OnDialog("DBF_BROWSE",
                     [&](ui::Window* dialog) { driver_.Click(dialog, setup::BROWSE_CLOSE_ID); });
  for (const char* choice : {"SELECT_EVT", "SELECT_CAT", "SELECT_SCP", "SELECT_SCP"})
    driver_.OnDialog(choice, [&](ui::Window* dialog) { driver_.Click(dialog, ui::kIdCancel); });
  // The time schedule, the officials and the four team lists ask for their
  // event, team competition or team first; each choice is cancelled.
  for (const char* choice :
       {"SELECT_EVT", "SELECT_EVT", "SELECT_EVT", "SELECT_TEC", "SELECT_TEC", "SELECT_CTE"})
    driver_.OnDialog(choice, [&](ui::Window* dialog) { driver_.Click(dialog, ui::kIdCancel); });
  // The entries' list, exports, import and erasing ask for their category,
  // segment or event first.
  for (const char* choice : {"SELECT_CAT", "SELECT_CAT", "SELECT_SCP", "SELECT_SCP", "SELECT_EVT"})
    driver_.OnDialog(choice, [&](ui::Window* dialog) { driver_.Click(dialog, ui::kIdCancel); });
  driver_.OnDialog("BATCH_PRINT",
                   [&](ui::Window* dialog) { driver_.Click(dialog, outputs::BATCH_CANCEL_ID); });
  // The HTML pages ask for their event or segment first.
  for (const char* choice : {"SELECT_EVT", "SELECT_EVT", "SELECT_SCP", "SELECT_SCP", "SELECT_SCP",
                             "SELECT_SCP", "SELECT_SCP"})
    driver_.OnDialog(choice, [&](ui::Window* dialog) { driver_.Click(dialog, ui::kIdCancel); });
  driver_.OnDialog("DBSYNC", [&](ui::Window* dialog) {
    syncDialogShown = true;
    ui::EndDialog(dialog, 2912);
  });
  for (const auto& row : table) {
    EXPECT_EQ(HandleMenuCommand(MainWindow, row.command), 0) << row.command;
    EXPECT_EQ(Taken(), row.calls) << row.command;
  }
  EXPECT_TRUE(syncDialogShown);
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_EXIT), -1);
  EXPECT_EQ(store::TakeQueuedSyncTexts().size(), 0u);
  // Recalc Category asked for the category, proposing the loaded one.
  EXPECT_EQ(CategoryChoices, Calls({"7 8"}));
  scoring::SetSegmentServices({});
}

// Reconnect to Scoring System reopens the judges' link and offers to send
// the current performance; Resend data sends it.
TEST_F(MenuDispatch, ScoringSystemCommandsReachTheJudgesLink) {
  std::vector<std::string> lines;
  run::JudgesLineWriter previous =
      run::SetJudgesLineWriter([&](int, const std::string& text) { lines.push_back(text); });
  run::JudgesWait previousWait = run::SetJudgesWait([](int) {});
  driver_.ExpectBox("Send initialization message to the scoring system?", ui::kIdNo, "Scoring");
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_RECONNECT_SCORING), 0);
  EXPECT_EQ(run::JudgesSystemLinkActive, 1);
  EXPECT_EQ(os::IniReadString(IniFilePath, "IRJudge", "Map01", ""), "1");  // seeded
  EXPECT_TRUE(lines.empty());
  run::IRJudgeOpenLines = 1;
  block::CurrentPerformance->PRF_STNUM = 3;
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_RESEND_SCORING_DATA), 0);
  run::IRJudgeOpenLines = 0;
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "PC03\r\n");
  run::SetJudgesLineWriter(std::move(previous));
  run::SetJudgesWait(std::move(previousWait));
  EXPECT_EQ(Taken(), Calls{});
}

// Event 12 of an otherwise empty data folder.
void AddEvent12() {
  store::EvtRecord event{};
  event.EVT_ID = 12;
  CopyText(event.EVT_NAME, "Event Twelve");
  CopyText(event.EVT_SNAME, "E12");
  ASSERT_EQ(store::EvtTable->AppendBlank(), 0);
  ASSERT_EQ(store::EvtAccess(-1, store::ACCESS_WRITE, &event), 0);
}

// Sort Entries reloads the loaded category (here missing, so the load logs
// its error and nothing is numbered); Update Personal Best asks for the
// segment.
TEST_F(MenuDispatch, EntrySortingAndBestsReachTheSetup) {
  block::Live->LoadedEventId = 7;
  block::Live->LoadedCategoryId = 8;
  block::Live->LoadedSegmentId = 9;
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_SORT_ENTRIES), 0);
  EXPECT_EQ(block::Live->LoadedCategoryId, -1);  // the failed load leaves nothing loaded
  block::Live->LoadedSegmentId = 9;
  bool asked = false;
  driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
    asked = true;
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_UPDATE_PERSONAL_BESTS), 0);
  driver_.Pump();
  EXPECT_TRUE(asked);
  EXPECT_EQ(block::Live->LoadedSegmentId, 9);
  EXPECT_EQ(Taken(), Calls{});
}

TEST_F(MenuDispatch, SelectionCommandsChangeNothingWhenCancelled) {
  block::Live->LoadedEventId = 7;
  block::Live->LoadedCategoryId = 8;
  block::Live->LoadedSegmentId = 9;
  for (const char* dialog : {"SELECT_EVT", "SELECT_EVT", "SELECT_SCP"})
    driver_.OnDialog(dialog, [&](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  for (int command : {CMD_SET_DEFAULT_EVENT, CMD_OUTPUT_SELECT_EVENT, CMD_OUTPUT_SELECT_SEGMENT}) {
    EXPECT_EQ(HandleMenuCommand(MainWindow, command), 0);
    driver_.Pump();  // the driver's check of the closed dialog, before the next opens
  }
  EXPECT_EQ(Taken(), Calls{});
  EXPECT_EQ(block::Live->LoadedSegmentId, 9);
}

// The XML exports ask what to export, then for the file; cancelling either
// ends the command with nothing written.
TEST_F(MenuDispatch, ExportCommandsEndWhenTheirDialogsAreCancelled) {
  block::Live->LoadedEventId = 7;
  block::Live->LoadedCategoryId = 8;
  block::Live->LoadedSegmentId = 9;
  const struct {
    int command;
    const char* dialog;
  } selections[] = {{CMD_EXPORT_EVENT_XML, "SELECT_EVT"},
                    {CMD_EXPORT_CATEGORY_XML, "SELECT_CAT"},
                    {CMD_EXPORT_SEGMENT_XML, "SELECT_SCP"},
                    {CMD_EXPORT_SKATE_ARCHIVE, "SELECT_CAT"}};
  for (const auto& selection : selections) {
    driver_.OnDialog(selection.dialog, [&](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
    EXPECT_EQ(HandleMenuCommand(MainWindow, selection.command), 0);
    driver_.Pump();
  }
  EXPECT_EQ(driver_.FileRequests().size(), 0u);
  for (int command :
       {CMD_EXPORT_ELEMENT_LIST_XML, CMD_EXPORT_ATHLETES_XML, CMD_EXPORT_OFFICIALS_XML,
        CMD_EXPORT_COUPLES_XML, CMD_EXPORT_TEAMS_XML, CMD_EXPORT_CLUBS_XML, CMD_EXPORT_NATIONS_XML,
        CMD_EXPORT_VERIFICATION_RULES}) {
    driver_.ExpectFile("");
    EXPECT_EQ(HandleMenuCommand(MainWindow, command), 0);
  }
  ASSERT_EQ(driver_.FileRequests().size(), 8u);
  EXPECT_EQ(driver_.FileRequests()[6].fileName, "nat.xml");  // the nations' proposed name
  EXPECT_EQ(Taken(), Calls{});
  EXPECT_EQ(block::Live->LoadedSegmentId, 9);
}

TEST_F(MenuDispatch, ChosenEventBecomesTheOutputLevelAndTheTitle) {
  InstallSetupShellLinks();
  AddEvent12();
  block::Live->LoadedEventId = 12;
  block::Live->LoadedCategoryId = 8;
  block::Live->LoadedSegmentId = 9;
  driver_.OnDialog("SELECT_EVT", [&](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  HandleMenuCommand(MainWindow, CMD_OUTPUT_SELECT_EVENT);
  EXPECT_EQ(Taken(), Calls{});
  EXPECT_EQ(outputs::CurrentOutputLevel().eventId, 12);
  EXPECT_NE(ui::FindDialogByTemplate("OOU_LIST"), nullptr);  // the list of the level is shown
  EXPECT_EQ(block::Live->SelectionLevel, 'E');
  EXPECT_NE(ui::GetWindowText(MainWindow).find(" - E12"), std::string::npos)
      << ui::GetWindowText(MainWindow);
}

// The commands of the output lists, which the menu does not offer: the
// templates' browser, and the list of a level made and shown.
TEST_F(MenuDispatch, OutputListCommandsOpenTheirWindows) {
  InstallOutputFeeds();
  std::string title;
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* dialog) {
    title = ui::GetWindowText(dialog);
    driver_.Click(dialog, setup::BROWSE_CLOSE_ID);
  });
  EXPECT_EQ(HandleMenuCommand(MainWindow, CMD_OUTPUT_DEFINITIONS), 0);
  EXPECT_EQ(title, "Working with Messages");
  EXPECT_NE(store::OouTable, nullptr);  // opened, and created with its tags
  for (const int command : {CMD_CREATE_OUTPUT_LIST, CMD_CREATE_ALL_OUTPUT_LISTS,
                            CMD_LOAD_OUTPUT_LIST, CMD_RECONNECT_OVTP}) {
    // No level is chosen and no template written: the operator is told why
    // the list stays empty (a warning box, printed here).
    testing::internal::CaptureStderr();
    EXPECT_EQ(HandleMenuCommand(MainWindow, command), 0) << command;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("Warning: Create Output List: Output lists are made for an event or a "
                        "segment") != std::string::npos,
              command == CMD_CREATE_OUTPUT_LIST)
        << said;
    ui::Window* list = ui::FindDialogByTemplate("OOU_LIST");
    ASSERT_NE(list, nullptr) << command;
    EXPECT_TRUE(ui::IsWindowVisible(list)) << command;
  }
  EXPECT_EQ(Taken(), (Calls{}));
}

TEST_F(MenuDispatch, DefaultEventChosenIsStoredInTheConfiguration) {
  AddEvent12();
  block::Live->LoadedEventId = 12;
  driver_.OnDialog("SELECT_EVT", [&](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  HandleMenuCommand(MainWindow, CMD_SET_DEFAULT_EVENT);
  store::CfgRecord cfg{};
  ASSERT_EQ(store::CfgAccess(-1, store::ACCESS_READ, &cfg), 0);
  EXPECT_EQ(cfg.EVT_ID, 12);
  EXPECT_EQ(store::CurrentCfg.EVT_ID, 12);
}

TEST_F(MenuDispatch, HtmlPagesOnlyWhenTheIniAllowsThem) {
  EXPECT_TRUE(os::IniWriteString(IniFilePath, "General", "HtmlOResult", "0"));
  for (int command :
       {CMD_HTML_ENTIRE_EVENT, CMD_HTML_EVENT_OVERVIEW, CMD_HTML_ENTRIES, CMD_HTML_STARTING_ORDER,
        CMD_HTML_OFFICIALS, CMD_HTML_RESULTS, CMD_HTML_RESULT_DETAILS})
    HandleMenuCommand(MainWindow, command);
  EXPECT_EQ(Taken(), Calls{});
}

TEST_F(MenuDispatch, RunSwitchesToggleWithTheirCheckMark) {
  run::InterimCalculationOn = 0;
  HandleMenuCommand(MainWindow, CMD_INTERIM_CALCULATION);
  EXPECT_EQ(run::InterimCalculationOn, 1);
  EXPECT_TRUE(ui::IsMenuItemChecked(MainMenu, CMD_INTERIM_CALCULATION, ui::By::Command));
  HandleMenuCommand(MainWindow, CMD_LIVE_TES);
  HandleMenuCommand(MainWindow, CMD_LIVE_TES);
  EXPECT_EQ(run::LiveTechnicalScoreOn, 0);
  EXPECT_FALSE(ui::IsMenuItemChecked(MainMenu, CMD_LIVE_TES, ui::By::Command));
}

TEST_F(MenuDispatch, QuestionsGuardTheirActions) {
  store::BstRecord best{};
  best.BST_ID = best.PCT_ID = 3;
  best.BST_nPBSCR[7] = 12345;  // the season's best total
  ASSERT_EQ(store::BstTable->AppendBlank(), 0);
  ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &best), 0);
  driver_.ExpectBox(" Are You sure?", ui::kIdNo, "Delete seasons best");
  HandleMenuCommand(MainWindow, CMD_DELETE_SEASONS_BEST);
  ASSERT_EQ(store::BstAccess(3, store::ACCESS_READ, &best), 0);
  EXPECT_EQ(best.BST_nPBSCR[7], 12345);
  driver_.ExpectBox(" Are You sure?", ui::kIdYes, "Delete seasons best");
  HandleMenuCommand(MainWindow, CMD_DELETE_SEASONS_BEST);
  ASSERT_EQ(store::BstAccess(3, store::ACCESS_READ, &best), 0);
  EXPECT_EQ(best.BST_nPBSCR[7], 0);

  driver_.ExpectBox(
      "All interfaces will be disconnect and restart.\nDo you wish to continue anyway?", ui::kIdNo,
      "Restart all Interfaces");
  HandleMenuCommand(MainWindow, CMD_RESTART_ALL_INTERFACES);
  EXPECT_EQ(Taken(), Calls{});
  driver_.ExpectBox("Do you wish to continue anyway?", ui::kIdYes, "Restart all Interfaces");
  HandleMenuCommand(MainWindow, CMD_RESTART_ALL_INTERFACES);
  EXPECT_EQ(Taken(), Calls{});  // the live feed restarts its channels itself

  driver_.ExpectBox("This may take several minutes.", ui::kIdNo, "Reorganize database");
  HandleMenuCommand(MainWindow, CMD_ACTUALIZE_DATABASE);
  EXPECT_TRUE(ui::IsWindow(MainWindow));
}

TEST_F(MenuDispatch, DatabaseQuestionIsAskedOncePerRun) {
  OfferDatabaseUpdate = 1;
  driver_.ExpectBox("Your database is not up to date.", ui::kIdNo, "Actualize database");
  HandleMenuCommand(MainWindow, CMD_DATABASE_OUT_OF_DATE);
  HandleMenuCommand(MainWindow, CMD_DATABASE_OUT_OF_DATE);  // no second box
  EXPECT_EQ(OfferDatabaseUpdate, 0);
  EXPECT_TRUE(ui::IsWindow(MainWindow));
}

TEST_F(MenuDispatch, AboutShowsTheVersions) {
  CopyText(ProductVersionText, "3.7.6");
  store::CurrentCfg.CFG_DBFVER = 11149;
  driver_.OnDialog("ABOUT", [&](ui::Window* dialog) {
    EXPECT_EQ(driver_.Text(dialog, ABOUT_VERSION_ID), "3.7.6");
    EXPECT_EQ(driver_.Text(dialog, ABOUT_DB_VERSION_ID), "1.11.49");
    EXPECT_FALSE(driver_.Text(dialog, ABOUT_TEXT_ID).empty());
    driver_.Click(dialog, ui::kIdOk);
  });
  HandleMenuCommand(MainWindow, CMD_ABOUT);
}

TEST_F(MenuDispatch, EditIniFileStartsTheEditorWithoutAShell) {
  std::vector<std::string> started;
  ProgramStarter old = SetProgramStarter([&](const std::vector<std::string>& argv, std::string*) {
    started = argv;
    return true;
  });
  HandleMenuCommand(MainWindow, CMD_EDIT_INI_FILE);
  SetProgramStarter(old);
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started.back(), IniFilePath);
}

TEST_F(MenuDispatch, ClearLogDirectoryKeepsOnlyTodaysLogs) {
  const std::string old = os::JoinPath(LogsFolder, "QEVSkorix_2020 1 5.log");
  const std::string undated = os::JoinPath(LogsFolder, "notes.log");
  std::ofstream(os::NativePath(old)) << "x";
  std::ofstream(os::NativePath(undated)) << "x";
  HandleMenuCommand(MainWindow, CMD_CLEAR_LOG_DIRECTORY);
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(old)));
  EXPECT_TRUE(std::filesystem::exists(os::NativePath(undated)));
}

TEST_F(MenuDispatch, BackupCopiesTheTablesAndTakesTheWaitWindowAway) {
  const std::string backup = os::JoinPath(folder_.path(), "saved");
  EXPECT_TRUE(os::IniWriteString(IniFilePath, "General", "BackupFolder", backup));
  HandleMenuCommand(MainWindow, CMD_BACKUP_DATABASE);
  EXPECT_EQ(WaitWindow, nullptr);
  EXPECT_EQ(ui::FindDialogByTemplate("WAIT"), nullptr);
  EXPECT_TRUE(os::FindExistingPath(os::JoinPath(backup, "CFG.dbf")).has_value());
}

}  // namespace
}  // namespace skx
