#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channels/named_configs.h"
#include "osis/osis_transport.h"
#include "platform/os/ini.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "program/startup/configs_menu.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_command_ids.h"
#include "program/startup/run_menus.h"
#include "program/startup/startup_hooks.h"
#include "run/marks_entry/marks_dialogs.h"
#include "run/window/run_commands.h"
#include "run/window/run_state.h"
#include "run/window/run_window.h"
#include "shell_fixture.h"
#include "support/log_capture.h"

namespace skx {
namespace {

using ui::By;

std::vector<std::string> MenuBar() {
  std::vector<std::string> texts;
  for (int i = 0; i < ui::MenuItemCount(MainMenu); ++i)
    texts.push_back(ui::GetMenuText(MainMenu, i, By::Position));
  return texts;
}

// Tells presence by the result of enabling the command, which is negative when the menu lacks it.
// A command that is found is left enabled, so do not probe one whose greyed state is checked
// afterwards.
bool HasCommand(int command) {
  return ui::EnableMenuItem(MainMenu, command, By::Command, true) >= 0;
}

using MainMenuTest = ShellTest;

TEST_F(MainMenuTest, PrunedMenuOffersOnlyWhatTheProgramRuns) {
  // With no configuration names set, this adds no entry to the bar, so Help stays at position 5.
  BuildConfigsMenu();
  EXPECT_EQ(MenuBar(), (std::vector<std::string>{"&Basic Data", "&Event Data", "Run &Competition",
                                                 "&Output", "&Special", "&Help", "E&xit"}));
  for (int gone : {CMD_OUTPUT_DEFINITIONS, CMD_RANDOM_JUDGES_DRAW, CMD_RESERVED,
                   CMD_CHECK_SYNCHRO_ELEMENTS, CMD_EXPORT_SKATE_ARCHIVE, CMD_RESEND_OSIS_INIT,
                   CMD_RESTART_ALL_INTERFACES, CMD_CLEAR_LOG_DIRECTORY, CMD_DATABASE_SYNC,
                   CMD_CALC_NAMES_SINGLES, CMD_OUTPUT_SELECT_EVENT, CMD_TEAM_COMPETITIONS})
    EXPECT_FALSE(HasCommand(gone)) << gone;
  // "Basic Data" starts with "Competitors" now that "Outputs" and its
  // separator are gone.
  EXPECT_EQ(ui::GetMenuText(ui::GetSubMenu(MainMenu, 0), 0, By::Position), "Competitors");
  for (int command : {CMD_INTERIM_CALCULATION, CMD_LIVE_TES}) {
    EXPECT_FALSE(ui::IsMenuItemEnabled(MainMenu, command, By::Command));
    EXPECT_FALSE(ui::IsMenuItemChecked(MainMenu, command, By::Command));
  }
  EXPECT_NE(RunCompetitionPopup, nullptr);
  EXPECT_EQ(ui::MenuItemId(RunCompetitionPopup, 0), CMD_MANUAL_DATA_ENTRY);
}

TEST_F(MainMenuTest, RunModeGreysAllButTheWarmupPrinter) {
  // Position 3 is "&Output" in the bar checked above. Two entries are added at its end so that an
  // ordinary output can be compared with the one that stays usable.
  ui::Menu* output = ui::GetSubMenu(MainMenu, 3);
  ui::InsertMenuItem(output, -1, CMD_OUTPUT_MENU_BASE + 1, "Results");
  ui::InsertMenuItem(output, -1, CMD_OUTPUT_MENU_BASE + 2, "Warmup Printer");
  // Greyed first, so that finding it enabled after SetRunMenus(0) proves that the call enables it
  // and does not merely leave it alone.
  ui::EnableMenuItem(MainMenu, CMD_ABOUT, By::Command, false);

  SetRunMenus(0);
  EXPECT_FALSE(ui::IsMenuItemEnabled(MainMenu, CMD_OUTPUT_MENU_BASE + 1, By::Command));
  EXPECT_TRUE(ui::IsMenuItemEnabled(MainMenu, CMD_OUTPUT_MENU_BASE + 2, By::Command));
  for (int greyed : {CMD_MANUAL_DATA_ENTRY, CMD_DATA_ENTRY_SCORING, CMD_EVENTS, CMD_PARTICIPANTS,
                     CMD_RECALC_CATEGORY, CMD_ACTUALIZE_DATABASE, CMD_IMPORT_XML})
    EXPECT_FALSE(ui::IsMenuItemEnabled(MainMenu, greyed, By::Command)) << greyed;
  for (int usable : {CMD_ABOUT, CMD_HELP_CONTENTS, CMD_RECONNECT_SCORING, CMD_EDIT_INI_FILE,
                     CMD_TIME_SCHEDULE, CMD_RESEND_SCORING_DATA})
    EXPECT_TRUE(ui::IsMenuItemEnabled(MainMenu, usable, By::Command)) << usable;

  SetRunMenus(1);
  for (int command : {CMD_OUTPUT_MENU_BASE + 1, CMD_OUTPUT_MENU_BASE + 2, CMD_MANUAL_DATA_ENTRY,
                      CMD_DATA_ENTRY_SCORING, CMD_EVENTS, CMD_PARTICIPANTS, CMD_RECALC_CATEGORY,
                      CMD_ACTUALIZE_DATABASE, CMD_IMPORT_XML})
    EXPECT_TRUE(ui::IsMenuItemEnabled(MainMenu, command, By::Command)) << command;
  // Commands outside the run list keep their state either way.
  EXPECT_FALSE(ui::IsMenuItemEnabled(MainMenu, CMD_INTERIM_CALCULATION, By::Command));
}

TEST_F(MainMenuTest, ClosingDuringARunAsksFirst) {
  // Setting the flag is enough to make closing ask; no run window has to be opened for it.
  run::RunWindowOpen = 1;
  driver_.ExpectBox("Exit QEVSkorix?", ui::kIdNo, "QEVSkorix");
  driver_.Close(MainWindow);
  ASSERT_NE(MainWindow, nullptr);
  EXPECT_TRUE(ui::IsWindow(MainWindow));
  // The second button must be the default, so that a hasty Enter does not pick the first one.
  EXPECT_EQ(driver_.Boxes().back().flags & ui::kBoxDefaultMask, ui::kBoxDefault2);

  driver_.ExpectBox("Exit QEVSkorix?", ui::kIdYes);
  driver_.Close(MainWindow);
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_TRUE(MainWindowDestroyed());
  run::RunWindowOpen = 0;
}

TEST_F(MainMenuTest, ExitClosesTheWindowWithoutAQuestion) {
  driver_.ChooseMenu(MainWindow, CMD_EXIT);
  // Messages still waiting are handled before the window is checked. No box answer is queued here,
  // unlike in the test above.
  driver_.Pump();
  EXPECT_EQ(MainWindow, nullptr);
}

}  // namespace
}  // namespace skx

namespace skx {
namespace {

using ConfigsMenu = ShellTest;

// The program has no configuration names, but the menu serves them when
// there are: one command per name and the active name in the entry.
TEST_F(ConfigsMenu, NamesBecomeCommandsAndASwitchRestartsTheInterfaces) {
  // The names must be in place before the menu is built from them; two names give the commands
  // CMD_CONFIG_FIRST and CMD_CONFIG_FIRST + 1.
  SetConfigNames({"Rink A", "Rink B"});
  BuildConfigsMenu();
  ui::Menu* configs = ui::GetSubMenu(MainMenu, 5);
  ASSERT_NE(configs, nullptr);
  EXPECT_EQ(ui::MenuItemCount(configs), 2);
  EXPECT_EQ(ui::MenuItemId(configs, 1), CMD_CONFIG_FIRST + 1);
  // The brackets stay empty until a switch has picked a name.
  EXPECT_EQ(ui::GetMenuText(MainMenu, 5, ui::By::Position), "Configs[]");

  MixedConfigs = 0;
  SwitchConfig(1);
  EXPECT_EQ(ui::GetMenuText(MainMenu, 5, ui::By::Position), "Configs[Rink B]");
  EXPECT_TRUE(Taken().empty());

  // The backup channels' restart reads the switch from the INI file.
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "GENERAL", "MixedConfigs", "1"));
  MixedConfigs = 1;
  // A wrong value on purpose: channel 3 gets its index 3 back only if the switch to configuration
  // 0 restarts the feed.
  osis::OsisPublicChannels[3].osisIndex = 0;
  SwitchConfig(0);
  EXPECT_TRUE(Taken().empty());
  // The live feed's restart numbered its records again.
  EXPECT_EQ(osis::OsisPublicChannels[3].osisIndex, 3);
  SwitchConfig(2);  // one past the last name: nothing
  EXPECT_TRUE(Taken().empty());
  MixedConfigs = 0;
  SetConfigNames({});
}

}  // namespace
}  // namespace skx

namespace skx {
namespace {

using RunWindowHost = ShellTest;

// A run-window button that has no dialog in the run mode reaches no
// handler: the log says what it does not open.
TEST_F(RunWindowHost, AButtonWithoutADialogSaysWhatItDoesNotOpen) {
  InstallRunWindowHost();
  // The capture has to exist before the dialog is requested, or the message would be missed.
  support::LogCapture log;
  // The mode is shared state, so it is saved, set to 0 for this one call and put back before the
  // checks.
  const int mode = run::Run().RunMode;
  run::Run().RunMode = 0;
  run::RunWindowHostDialog(run::JUDGES_DATA_BUTTON);
  run::Run().RunMode = mode;
  const std::string text =
      "RunDialog 2010: \"Jdg Data\" opens no judges' marks in run mode 0 (they open with marks "
      "typed by hand or with the judges' system)";
  EXPECT_EQ(Taken(), std::vector<std::string>{text});
  EXPECT_NE(log.Text().find("Stand-in: " + text), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace skx
