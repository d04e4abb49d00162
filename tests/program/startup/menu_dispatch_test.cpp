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
#include "platform/os/ini.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "program/standins/run_link_standin.h"
#include "program/startup/about_dialog.h"
#include "program/startup/desktop_open.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_commands.h"
#include "shell_fixture.h"

namespace skx {
namespace {

using Calls = std::vector<std::string>;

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
  const struct {
    int command;
    Calls calls;
  } table[] = {
      {40298, {"BrowseOutputDefinitions"}},
      {40070, {"FindPerson PER CMP 0 1"}},
      {40071, {"FindPerson COU (none) 0 1"}},
      {40072, {"FindPerson PTS (none) 0 1"}},
      {40254, {"FindPerson TEA (none) 0 1"}},
      {40068, {"FindPerson PER JDG 0 1"}},
      {40008, {"BrowseNations"}},
      {40067, {"FindPerson CLU (none) 0 1"}},
      {40162, {"BrowseElements"}},
      {40164, {"BrowseDifficultyGroups"}},
      {40069, {"BrowseEvents"}},
      {40004, {"BrowseCategories"}},
      {40006, {"BrowseSegments"}},
      {40122, {"BrowseTimeSchedule"}},
      {40005, {"BrowseParticipants"}},
      {40081, {"BrowseEventOfficials"}},
      {40013, {"EditStartingOrder"}},
      {40054, {"EditWarmUpGroups"}},
      {40154, {"SelectEvent 7"}},
      {40161, {"ShowRandomJudgesDraw"}},
      {40258, {"BrowseTeamCompetitions"}},
      {40262, {"BrowseTeamCategories"}},
      {40260, {"BrowseTeams"}},
      {40261, {"BrowseTeamMembers"}},
      {40342, {"SelectEventAsCurrent 7 8 9", "SetOutputLevel 7 8 9 0", "ShowOutputList"}},
      {40343, {"SelectSegment 7 8 9", "SetOutputLevel 7 8 9 1", "ShowOutputList"}},
      {40344, {"CreateOutputList 7 8 9", "ShowOutputList"}},
      {40339, {"CreateAllOutputLists", "ShowOutputList"}},
      {40345, {"ShowOutputList"}},
      {40346, {"OpenOvtpChannels"}},
      {40347, {"StopDatabaseSync", "StartDatabaseSync"}},
      {40307, {"CalcNamesForFunction CMP"}},
      {40308, {"CalcNamesForFunction COU"}},
      {40309, {"CalcNamesForFunction JDG"}},
      {40379, {"CalcNamesForFunction TEA"}},
      {40311, {"ImportCrsMessage"}},
      {40312, {"ImportCrsMessage"}},
      {40313, {"ImportCrsMessage"}},
      {40314, {"ClearCrsPersonData PER CMP"}},
      {40315, {"ClearCrsPersonData PER JDG"}},
      {40316, {"ClearCrsPersonData COU "}},
      {40329, {"ClearWorldStandings S M"}},
      {40328, {"ClearWorldStandings S F"}},
      {40330, {"ClearWorldStandings P  "}},
      {40331, {"ClearWorldStandings D  "}},
      {40321, {"SetTestCrsData PER CMP"}},
      {40322, {"SetTestCrsData PER JDG"}},
      {40323, {"SetTestCrsData COU "}},
      {40335, {"SetRegistrationNumbers PER CMP"}},
      {40333, {"SetRegistrationNumbers COU "}},
      {40334, {"SetOfficialRegistrationNumbers PER JDG"}},
      {40359, {"ImportOdfInitialDownload DT_PARTIC CMP"}},
      {40360, {"ImportOdfInitialDownload DT_PARTIC JDG"}},
      {40361, {"ImportOdfInitialDownload DT_PARTIC_TEAMS "}},
      {40362, {"ImportOdfInitialDownload DT_SCHEDULE "}},
      {40363, {"ClearOdfPersonData PER CMP"}},
      {40372, {"ClearOdfPersonData PER JDG"}},
      {40373, {"ClearOdfPersonData COU ", "ClearOdfPersonData TEA "}},
      {40386, {"SetInternalIdToAccreditationId"}},
      {40387, {"SetOrisDataForAll"}},
      {40388, {"SetRscCodesForCompetition"}},
      {40389, {"SetFederationIdToAccreditationId"}},
      {40009, {"StartRunEvent 40009"}},
      {40010, {"StartRunEvent 40010"}},
      {40165, {"CloseIRJudge", "OpenIRJudge 1"}},
      {40185, {"ResyncIRJudge"}},
      {40186, {"ResetOsisChannelSelection", "SendScoreboardCommand %"}},
      {40156, {"ExportEventToXml"}},
      {40157, {"ExportCategoryToXml"}},
      {40158, {"ExportSegmentToXml"}},
      {40176, {"ExportSkatingArchive"}},
      {40172, {"ExportElementListToXml"}},
      {40178, {"ExportPersonsToXml A"}},
      {40179, {"ExportPersonsToXml O"}},
      {40182, {"ExportPersonsToXml P"}},
      {40183, {"ExportPersonsToXml T"}},
      {40180, {"ExportPersonsToXml C"}},
      {40181, {"ExportNationsToXml"}},
      {40184, {"ExportVerificationRules"}},
      {40159, {"ImportXmlFile"}},
      {40133, {"ExportHtmlEntireEvent"}},
      {40128, {"ExportHtmlEventOverview 1"}},
      {40125, {"ExportHtmlEntries 1"}},
      {40131, {"ExportHtmlStartingOrder 1"}},
      {40175, {"ExportHtmlOfficials 1"}},
      {40076, {"ExportHtmlResults 1"}},
      {40127, {"ExportHtmlResultDetails 1"}},
      {40065, {}},  // the category chooser is the segment code's own stand-in
      {40046, {"EraseSegmentScores"}},
      {40174, {"BrowseVerificationGroups"}},
      {40188, {"UpdatePersonalBests"}},
      {40173, {}},
      {40296, {"ShowBatchPrint"}},
      {40349, {"ShowDatabaseSync"}},
      {40050, {"ExportEntriesSeq 0"}},
      {40056, {"SortEntries"}},
      {40075, {"ExportStartListText"}},
      {40084, {"ImportPersonsText"}},
      {40106, {"BrowseCodeConversions"}},
      {40376, {"AssignAccreditationNumbers"}},
      {60000, {}},
      {60001, {"RunOutputMenuCommand 60001 0"}},
      {60999, {"RunOutputMenuCommand 60999 0"}},
      {51000, {}},  // no configuration names
      {52000, {}},  // no live-feed interface registered
  };
  for (const auto& row : table) {
    EXPECT_EQ(HandleMenuCommand(MainWindow, row.command), 0) << row.command;
    EXPECT_EQ(Taken(), row.calls) << row.command;
  }
  EXPECT_EQ(HandleMenuCommand(MainWindow, 40031), -1);
  EXPECT_EQ(store::TakeQueuedSyncTexts().size(), 0u);
}

TEST_F(MenuDispatch, DefaultEventChosenIsStoredInTheConfiguration) {
  block::Live->LoadedEventId = 12;
  HandleMenuCommand(MainWindow, 40154);
  store::CfgRecord cfg{};
  ASSERT_EQ(store::CfgAccess(-1, store::ACCESS_READ, &cfg), 0);
  EXPECT_EQ(cfg.EVT_ID, 12);
  EXPECT_EQ(store::CurrentCfg.EVT_ID, 12);
}

TEST_F(MenuDispatch, HtmlPagesOnlyWhenTheIniAllowsThem) {
  os::IniWriteString(IniFilePath, "General", "HtmlOResult", "0");
  for (int command : {40133, 40128, 40125, 40131, 40175, 40076, 40127})
    HandleMenuCommand(MainWindow, command);
  EXPECT_EQ(Taken(), Calls{});
}

TEST_F(MenuDispatch, RunSwitchesToggleWithTheirCheckMark) {
  run::InterimCalculationOn = 0;
  HandleMenuCommand(MainWindow, 40273);
  EXPECT_EQ(run::InterimCalculationOn, 1);
  EXPECT_TRUE(ui::IsMenuItemChecked(MainMenu, 40273, ui::By::Command));
  HandleMenuCommand(MainWindow, 40381);
  HandleMenuCommand(MainWindow, 40381);
  EXPECT_EQ(run::LiveTechnicalScoreOn, 0);
  EXPECT_FALSE(ui::IsMenuItemChecked(MainMenu, 40381, ui::By::Command));
}

TEST_F(MenuDispatch, QuestionsGuardTheirActions) {
  driver_.ExpectBox(" Are You sure?", ui::kIdNo, "Delete seasons best");
  HandleMenuCommand(MainWindow, 40205);
  EXPECT_EQ(Taken(), Calls{});
  driver_.ExpectBox(" Are You sure?", ui::kIdYes, "Delete seasons best");
  HandleMenuCommand(MainWindow, 40205);
  EXPECT_EQ(Taken(), Calls{"ClearBests 1"});

  driver_.ExpectBox(
      "All interfaces will be disconnect and restart.\nDo you wish to continue anyway?", ui::kIdNo,
      "Restart all Interfaces");
  HandleMenuCommand(MainWindow, 40385);
  EXPECT_EQ(Taken(), Calls{});
  driver_.ExpectBox("Do you wish to continue anyway?", ui::kIdYes, "Restart all Interfaces");
  HandleMenuCommand(MainWindow, 40385);
  EXPECT_EQ(Taken(), (Calls{"RestartBackupChannels", "ReconnectSyncChannels", "RestartOsisChannels",
                            "RestartIRJudge"}));

  driver_.ExpectBox("This may take several minutes.", ui::kIdNo, "Reorganize database");
  HandleMenuCommand(MainWindow, 40048);
  EXPECT_TRUE(ui::IsWindow(MainWindow));
}

TEST_F(MenuDispatch, DatabaseQuestionIsAskedOncePerRun) {
  OfferDatabaseUpdate = 1;
  driver_.ExpectBox("Your database is not up to date.", ui::kIdNo, "Actualize database");
  HandleMenuCommand(MainWindow, 102);
  HandleMenuCommand(MainWindow, 102);  // no second box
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
  HandleMenuCommand(MainWindow, 40001);
}

TEST_F(MenuDispatch, EditIniFileStartsTheEditorWithoutAShell) {
  std::vector<std::string> started;
  ProgramStarter old = SetProgramStarter([&](const std::vector<std::string>& argv, std::string*) {
    started = argv;
    return true;
  });
  HandleMenuCommand(MainWindow, 40047);
  SetProgramStarter(old);
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started.back(), IniFilePath);
}

TEST_F(MenuDispatch, ClearLogDirectoryKeepsOnlyTodaysLogs) {
  const std::string old = os::JoinPath(LogsFolder, "QEVSkorix_2020 1 5.log");
  const std::string undated = os::JoinPath(LogsFolder, "notes.log");
  std::ofstream(old) << "x";
  std::ofstream(undated) << "x";
  HandleMenuCommand(MainWindow, 40351);
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(undated));
}

TEST_F(MenuDispatch, BackupCopiesTheTablesAndTakesTheWaitWindowAway) {
  const std::string backup = os::JoinPath(folder_.path(), "saved");
  os::IniWriteString(IniFilePath, "General", "BackupFolder", backup);
  HandleMenuCommand(MainWindow, 40130);
  EXPECT_EQ(WaitWindow, nullptr);
  EXPECT_EQ(ui::FindDialogByTemplate("WAIT"), nullptr);
  EXPECT_TRUE(std::filesystem::exists(os::JoinPath(backup, "cfg.dbf")) ||
              std::filesystem::exists(os::JoinPath(backup, "CFG.dbf")));
}

}  // namespace
}  // namespace skx
