/*
 * Loads the program's main menu, flattens it into a map from command number to item text, and
 * compares that map with a table written out by hand from the command constants. CollectItems does
 * the walk and fills the map it is handed; the test owns the menu and destroys it once the walk is
 * over. The comparison fails on a missing item, an extra item or a changed text. Afterwards the
 * test checks that numbers kept for other uses have not found their way into the menu.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/menu.h"
#include "platform/uitest/driver.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_command_ids.h"

namespace skx {
namespace {

using Items = std::map<int, std::string>;

// Goes through the menu depth first and adds to the map without clearing it, so the caller must
// start with an empty one. All levels share the one map, which is why a number used in two
// different popups is noticed. A null menu is not handled here; the caller checks for it.
void CollectItems(ui::Menu* menu, Items* items) {
  for (int i = 0; i < ui::MenuItemCount(menu); ++i) {
    // An entry that opens a popup gives only its children to the map. Its own caption is never
    // collected, so renaming a popup does not fail the test.
    if (ui::Menu* popup = ui::GetSubMenu(menu, i)) {
      CollectItems(popup, items);
      continue;
    }
    // Number and text are both read by position, because the position is the one key that also
    // works for entries without a command.
    const int id = ui::MenuItemId(menu, i);
    if (id < 0) continue;  // a separator
    // The check has to come before the assignment, which replaces the text already stored. With
    // two items of number 7 the map would end up with one entry holding the later text, and the
    // clash could no longer be seen there. The expectation does not end the walk, so one run
    // reports every duplicate.
    EXPECT_EQ(items->count(id), 0u) << "two items with command " << id;
    (*items)[id] = ui::GetMenuText(menu, i, ui::By::Position);
  }
}

// Each named command stands in the menu template with the item's text, and
// the template has no item without a name: a number changed on one side
// only shows here.
TEST(MenuTemplate, EveryItemHasItsNamedCommand) {
  // Texts must match to the letter, ampersands included: "&Officials" and "Officials" are
  // different texts of two different commands. The same text may stand under several numbers, as
  // "Teams" does. Only the numbers are unique, and a map built from a list keeps just the first of
  // two rows with an equal key. A new menu item needs a row here.
  const Items named = {
      {CMD_OUTPUT_DEFINITIONS, "Outputs"},
      {CMD_COMPETITORS_SINGLES, "Singles"},
      {CMD_COMPETITORS_COUPLES, "Couples"},
      {CMD_COMPETITORS_SYNCHRO, "Synchro Teams"},
      {CMD_COMPETITORS_TEAMS, "Teams"},
      {CMD_OFFICIALS, "&Officials"},
      {CMD_NATIONS, "&Nations"},
      {CMD_CLUBS, "C&lubs"},
      {CMD_ELEMENTS, "&Elements"},
      {CMD_DIFFICULTY_GROUPS, "&Difficulty Groups"},
      {CMD_EVENTS, "Events"},
      {CMD_CATEGORIES, "Categories"},
      {CMD_SEGMENTS, "Segments"},
      {CMD_TIME_SCHEDULE, "Time Schedule"},
      {CMD_PARTICIPANTS, "Participants"},
      {CMD_EVENT_OFFICIALS, "Officials"},
      {CMD_STARTING_ORDER, "Starting Order"},
      {CMD_WARM_UP_GROUPS, "Warm-Up Groups"},
      {CMD_SET_DEFAULT_EVENT, "Set Default Event"},
      {CMD_RANDOM_JUDGES_DRAW, "Random Judges Draw"},
      {CMD_TEAM_COMPETITIONS, "Team Competition"},
      {CMD_TEAM_CATEGORIES, "Team Categories"},
      {CMD_TEAMS, "Teams"},
      {CMD_TEAM_MEMBERS, "Team Member"},
      {CMD_OUTPUT_SELECT_EVENT, "Select Event"},
      {CMD_OUTPUT_SELECT_SEGMENT, "Select Segment"},
      {CMD_CREATE_OUTPUT_LIST, "Create Output List"},
      {CMD_CREATE_ALL_OUTPUT_LISTS, "Create All Output Lists"},
      {CMD_LOAD_OUTPUT_LIST, "Load Output List"},
      {CMD_RECONNECT_OVTP, "Reconnect OVTP (OWG ODF)"},
      {CMD_RECONNECT_DBSYNC, "Reconnect DBSync"},
      {CMD_CALC_NAMES_SINGLES, "Singles"},
      {CMD_CALC_NAMES_COUPLES, "Couples"},
      {CMD_CALC_NAMES_OFFICIALS, "Officials"},
      {CMD_CALC_NAMES_TEAMS, "Teams"},
      {CMD_CRS_IMPORT_X01, "X01 import"},
      {CMD_CRS_IMPORT_X02, "X02 import"},
      {CMD_CRS_IMPORT_X30, "X30 import"},
      {CMD_CRS_DELETE_X01, "Delete X01"},
      {CMD_CRS_DELETE_X02, "Delete X02"},
      {CMD_CRS_DELETE_X30, "Delete X30"},
      {CMD_DELETE_WORLD_STANDING_MEN, "Delete World Standing Men"},
      {CMD_DELETE_WORLD_STANDING_WOMEN, "Delete World Standing Women"},
      {CMD_DELETE_WORLD_STANDING_PAIRS, "Delete World Standing Pairs"},
      {CMD_DELETE_WORLD_STANDING_DANCE, "Delete World Standing Ice Dance"},
      {CMD_CRS_SET_TEST_X01, "Set Test X01"},
      {CMD_CRS_SET_TEST_X02, "Set Test X02"},
      {CMD_CRS_SET_TEST_X30, "Set Test X30"},
      {CMD_REGISTRATION_NUMBERS_SINGLES, "Set Registration Number Singles"},
      {CMD_REGISTRATION_NUMBERS_COUPLES, "Set Registration Number Couples"},
      {CMD_REGISTRATION_NUMBERS_OFFICIALS, "Set Registration Number Officials"},
      {CMD_IMPORT_PARTIC_COMPETITORS, "Import DT_PARTIC (Competitors)"},
      {CMD_IMPORT_PARTIC_OFFICIALS, "Import DT_PARTIC (Officials)"},
      {CMD_IMPORT_PARTIC_TEAMS, "Import DT_PARTIC_TEAMS"},
      {CMD_IMPORT_SCHEDULE, "Import DT_SCHEDULE"},
      {CMD_DELETE_PARTIC_COMPETITORS, "Delete DT_PARTIC (Competitors)"},
      {CMD_DELETE_PARTIC_OFFICIALS, "Delete DT_PARTIC (Officials)"},
      {CMD_DELETE_PARTIC_TEAMS, "Delete DT_PARTIC_TEAMS"},
      {CMD_INTERNAL_ID_TO_ACCREDITATION_ID, "Set Internal ID to Accreditation ID"},
      {CMD_ORIS_DATA_FOR_ALL, "Set ORIS data for all Skater and Officials"},
      {CMD_RSC_CODES_FOR_COMPETITION, "Set RSC codes for complete competition"},
      {CMD_FEDERATION_ID_TO_ACCREDITATION_ID, "Set Federation ID to Accreditation ID"},
      {CMD_MANUAL_DATA_ENTRY, "&Manual Data Entry"},
      {CMD_DATA_ENTRY_SCORING, "Data Entry with Scoring System"},
      {CMD_RECONNECT_SCORING, "&Reconnect to Scoring System"},
      {CMD_RESEND_SCORING_DATA, "Resend data to Scoring System"},
      {CMD_RESEND_OSIS_INIT, "Resend OSIS Init to All Interfaces"},
      {CMD_RESTART_ALL_INTERFACES, "Restart All Interfaces"},
      {CMD_INTERIM_CALCULATION, "Interim Calculation (ELS)"},
      {CMD_LIVE_TES, "Live TES"},
      {CMD_OUTPUT_PLACEHOLDER, "_"},
      {CMD_EXPORT_EVENT_XML, "Export Event"},
      {CMD_EXPORT_CATEGORY_XML, "Export Category"},
      {CMD_EXPORT_SEGMENT_XML, "Export Segment"},
      {CMD_EXPORT_SKATE_ARCHIVE, "Skate Archive"},
      {CMD_EXPORT_ELEMENT_LIST_XML, "Element List"},
      {CMD_EXPORT_ATHLETES_XML, "Athletes"},
      {CMD_EXPORT_OFFICIALS_XML, "Officials"},
      {CMD_EXPORT_COUPLES_XML, "Couples"},
      {CMD_EXPORT_TEAMS_XML, "Teams"},
      {CMD_EXPORT_CLUBS_XML, "Clubs"},
      {CMD_EXPORT_NATIONS_XML, "Nations"},
      {CMD_EXPORT_VERIFICATION_RULES, "Verification rules"},
      {CMD_IMPORT_XML, "Import"},
      {CMD_HTML_ENTIRE_EVENT, "Entire Event"},
      {CMD_HTML_EVENT_OVERVIEW, "Event Overview"},
      {CMD_HTML_ENTRIES, "Entries"},
      {CMD_HTML_STARTING_ORDER, "Starting Order"},
      {CMD_HTML_OFFICIALS, "Officials"},
      {CMD_HTML_RESULTS, "Results"},
      {CMD_HTML_RESULT_DETAILS, "Detailed Classification"},
      {CMD_BACKUP_DATABASE, "Backup Database"},
      {CMD_RECALC_CATEGORY, "Recalc Category"},
      {CMD_ERASE_SEGMENT_SCORES, "Erase Segment Scores"},
      {CMD_PROGRAM_VERIFICATION, "Customized Program Verification"},
      {CMD_UPDATE_PERSONAL_BESTS, "Update Personal Best"},
      {CMD_DELETE_SEASONS_BEST, "Delete Seasons Best"},
      {CMD_CHECK_SYNCHRO_ELEMENTS, "Check Synchro El."},
      {CMD_RESERVED, "(reserved)"},
      {CMD_BATCH_PRINT, "Batch Print"},
      {CMD_DATABASE_SYNC, "Database Sync"},
      {CMD_EDIT_INI_FILE, "Edit Ini-File"},
      {CMD_ACTUALIZE_DATABASE, "Actualize Database"},
      {CMD_CLEAR_LOG_DIRECTORY, "Clear Log Directory"},
      {CMD_CONFIGS_PLACEHOLDER, "_"},
      {CMD_HELP_CONTENTS, "Contents"},
      {CMD_ABOUT, "About"},
      {CMD_EXIT, "E&xit"},
  };
  ui::testing::UiDriver driver;
  ui::Menu* menu = ui::LoadMenu(MAIN_MENU_NAME);
  // Ends the test when the menu did not load, so that the walk never gets a null pointer.
  ASSERT_NE(menu, nullptr);
  Items inTemplate;
  CollectItems(menu, &inTemplate);
  // The map holds its own copies of the texts, so the menu can go before the comparison. Failed
  // expectations in CollectItems do not return early, so this line is reached after a duplicate
  // too.
  ui::DestroyMenu(menu);
  // Compares size, numbers and texts in one step. The position of an item and the popup it sits in
  // play no part, so items can be moved about in the menu without a change here.
  EXPECT_EQ(inTemplate, named);

  // The commands without an item, and the ranges made at run time, meet no
  // item of the template.
  for (int command : {CMD_DATABASE_OUT_OF_DATE, CMD_EXPORT_ENTRIES_SEQ, CMD_SORT_ENTRIES,
                      CMD_EXPORT_START_LIST_TEXT, CMD_IMPORT_PERSONS_TEXT, CMD_CODE_CONVERSIONS,
                      CMD_ACCREDITATION_NUMBERS})
    EXPECT_EQ(inTemplate.count(command), 0u) << command;
  // The bound is strict: an item numbered exactly CMD_CONFIG_FIRST would already fail. The text is
  // printed because it finds the item faster than its number does.
  for (const auto& [id, text] : inTemplate) EXPECT_LT(id, CMD_CONFIG_FIRST) << text;
}

}  // namespace
}  // namespace skx
