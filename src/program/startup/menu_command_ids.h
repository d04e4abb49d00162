// The command ids of the main window's menu, as the menu template in
// src/resources numbers its items, and the commands the program posts to
// itself or reaches without a menu item. The dispatch, the menu code and the
// tests name commands only through these; a test holds them and the template
// together.
#pragma once

#include "core/channels/conn_status_window.h"

namespace skx {

// "Basic Data"
inline constexpr int CMD_OUTPUT_DEFINITIONS = 40298;
inline constexpr int CMD_COMPETITORS_SINGLES = 40070;
inline constexpr int CMD_COMPETITORS_COUPLES = 40071;
inline constexpr int CMD_COMPETITORS_SYNCHRO = 40072;
inline constexpr int CMD_COMPETITORS_TEAMS = 40254;
inline constexpr int CMD_OFFICIALS = 40068;
inline constexpr int CMD_NATIONS = 40008;
inline constexpr int CMD_CLUBS = 40067;
inline constexpr int CMD_ELEMENTS = 40162;
inline constexpr int CMD_DIFFICULTY_GROUPS = 40164;

// "Event Data"
inline constexpr int CMD_EVENTS = 40069;
inline constexpr int CMD_CATEGORIES = 40004;
inline constexpr int CMD_SEGMENTS = 40006;
inline constexpr int CMD_TIME_SCHEDULE = 40122;
inline constexpr int CMD_PARTICIPANTS = 40005;
inline constexpr int CMD_EVENT_OFFICIALS = 40081;
inline constexpr int CMD_STARTING_ORDER = 40013;
inline constexpr int CMD_WARM_UP_GROUPS = 40054;
inline constexpr int CMD_SET_DEFAULT_EVENT = 40154;
inline constexpr int CMD_RANDOM_JUDGES_DRAW = 40161;

// "Team Event"
inline constexpr int CMD_TEAM_COMPETITIONS = 40258;
inline constexpr int CMD_TEAM_CATEGORIES = 40262;
inline constexpr int CMD_TEAMS = 40260;
inline constexpr int CMD_TEAM_MEMBERS = 40261;

// "Output List"
inline constexpr int CMD_OUTPUT_SELECT_EVENT = 40342;
inline constexpr int CMD_OUTPUT_SELECT_SEGMENT = 40343;
inline constexpr int CMD_CREATE_OUTPUT_LIST = 40344;
inline constexpr int CMD_CREATE_ALL_OUTPUT_LISTS = 40339;
inline constexpr int CMD_LOAD_OUTPUT_LIST = 40345;
inline constexpr int CMD_RECONNECT_OVTP = 40346;
inline constexpr int CMD_RECONNECT_DBSYNC = 40347;

// "Zazuviv": "Calc Names"
inline constexpr int CMD_CALC_NAMES_SINGLES = 40307;
inline constexpr int CMD_CALC_NAMES_COUPLES = 40308;
inline constexpr int CMD_CALC_NAMES_OFFICIALS = 40309;
inline constexpr int CMD_CALC_NAMES_TEAMS = 40379;

// "Zazuviv": "CRS Data"
inline constexpr int CMD_CRS_IMPORT_X01 = 40311;
inline constexpr int CMD_CRS_IMPORT_X02 = 40312;
inline constexpr int CMD_CRS_IMPORT_X30 = 40313;
inline constexpr int CMD_CRS_DELETE_X01 = 40314;
inline constexpr int CMD_CRS_DELETE_X02 = 40315;
inline constexpr int CMD_CRS_DELETE_X30 = 40316;
inline constexpr int CMD_DELETE_WORLD_STANDING_MEN = 40329;
inline constexpr int CMD_DELETE_WORLD_STANDING_WOMEN = 40328;
inline constexpr int CMD_DELETE_WORLD_STANDING_PAIRS = 40330;
inline constexpr int CMD_DELETE_WORLD_STANDING_DANCE = 40331;
inline constexpr int CMD_CRS_SET_TEST_X01 = 40321;
inline constexpr int CMD_CRS_SET_TEST_X02 = 40322;
inline constexpr int CMD_CRS_SET_TEST_X30 = 40323;
inline constexpr int CMD_REGISTRATION_NUMBERS_SINGLES = 40335;
inline constexpr int CMD_REGISTRATION_NUMBERS_COUPLES = 40333;
inline constexpr int CMD_REGISTRATION_NUMBERS_OFFICIALS = 40334;

// "Zazuviv": "Initial Download" and the accreditation commands
inline constexpr int CMD_IMPORT_PARTIC_COMPETITORS = 40359;
inline constexpr int CMD_IMPORT_PARTIC_OFFICIALS = 40360;
inline constexpr int CMD_IMPORT_PARTIC_TEAMS = 40361;
inline constexpr int CMD_IMPORT_SCHEDULE = 40362;
inline constexpr int CMD_DELETE_PARTIC_COMPETITORS = 40363;
inline constexpr int CMD_DELETE_PARTIC_OFFICIALS = 40372;
inline constexpr int CMD_DELETE_PARTIC_TEAMS = 40373;
inline constexpr int CMD_INTERNAL_ID_TO_ACCREDITATION_ID = 40386;
inline constexpr int CMD_ORIS_DATA_FOR_ALL = 40387;
inline constexpr int CMD_RSC_CODES_FOR_COMPETITION = 40388;
inline constexpr int CMD_FEDERATION_ID_TO_ACCREDITATION_ID = 40389;

// "Run Competition"
inline constexpr int CMD_MANUAL_DATA_ENTRY = 40009;
inline constexpr int CMD_DATA_ENTRY_SCORING = 40010;
inline constexpr int CMD_RECONNECT_SCORING = 40165;
inline constexpr int CMD_RESEND_SCORING_DATA = 40185;
inline constexpr int CMD_RESEND_OSIS_INIT = 40186;
inline constexpr int CMD_RESTART_ALL_INTERFACES = 40385;
inline constexpr int CMD_INTERIM_CALCULATION = 40273;
inline constexpr int CMD_LIVE_TES = 40381;

// "Output": the placeholder the output menu replaces
inline constexpr int CMD_OUTPUT_PLACEHOLDER = 40155;

// "Special": "Exchange with XML"
inline constexpr int CMD_EXPORT_EVENT_XML = 40156;
inline constexpr int CMD_EXPORT_CATEGORY_XML = 40157;
inline constexpr int CMD_EXPORT_SEGMENT_XML = 40158;
inline constexpr int CMD_EXPORT_SKATE_ARCHIVE = 40176;
inline constexpr int CMD_EXPORT_ELEMENT_LIST_XML = 40172;
inline constexpr int CMD_EXPORT_ATHLETES_XML = 40178;
inline constexpr int CMD_EXPORT_OFFICIALS_XML = 40179;
inline constexpr int CMD_EXPORT_COUPLES_XML = 40182;
inline constexpr int CMD_EXPORT_TEAMS_XML = 40183;
inline constexpr int CMD_EXPORT_CLUBS_XML = 40180;
inline constexpr int CMD_EXPORT_NATIONS_XML = 40181;
inline constexpr int CMD_EXPORT_VERIFICATION_RULES = 40184;
inline constexpr int CMD_IMPORT_XML = 40159;

// "Special": "Export to HTML"
inline constexpr int CMD_HTML_ENTIRE_EVENT = 40133;
inline constexpr int CMD_HTML_EVENT_OVERVIEW = 40128;
inline constexpr int CMD_HTML_ENTRIES = 40125;
inline constexpr int CMD_HTML_STARTING_ORDER = 40131;
inline constexpr int CMD_HTML_OFFICIALS = 40175;
inline constexpr int CMD_HTML_RESULTS = 40076;
inline constexpr int CMD_HTML_RESULT_DETAILS = 40127;

// "Special"
inline constexpr int CMD_BACKUP_DATABASE = 40130;
inline constexpr int CMD_RECALC_CATEGORY = 40065;
inline constexpr int CMD_ERASE_SEGMENT_SCORES = 40046;
inline constexpr int CMD_PROGRAM_VERIFICATION = 40174;
inline constexpr int CMD_UPDATE_PERSONAL_BESTS = 40188;
inline constexpr int CMD_DELETE_SEASONS_BEST = 40205;
inline constexpr int CMD_CHECK_SYNCHRO_ELEMENTS = 40173;
inline constexpr int CMD_RESERVED = 40225;
inline constexpr int CMD_BATCH_PRINT = 40296;
inline constexpr int CMD_DATABASE_SYNC = 40349;
inline constexpr int CMD_EDIT_INI_FILE = 40047;
inline constexpr int CMD_ACTUALIZE_DATABASE = 40048;
inline constexpr int CMD_CLEAR_LOG_DIRECTORY = 40351;

// "Configs": the placeholder the configuration names replace
inline constexpr int CMD_CONFIGS_PLACEHOLDER = 40355;

// "Help" and the bar
inline constexpr int CMD_HELP_CONTENTS = 40073;
inline constexpr int CMD_ABOUT = 40001;
inline constexpr int CMD_EXIT = 40031;

// Commands with no item in the menu.
inline constexpr int CMD_DATABASE_OUT_OF_DATE = 102;  // posted with lParam 0
inline constexpr int CMD_EXPORT_ENTRIES_SEQ = 40050;
inline constexpr int CMD_SORT_ENTRIES = 40056;
inline constexpr int CMD_EXPORT_START_LIST_TEXT = 40075;
inline constexpr int CMD_IMPORT_PERSONS_TEXT = 40084;
inline constexpr int CMD_CODE_CONVERSIONS = 40106;
inline constexpr int CMD_ACCREDITATION_NUMBERS = 40376;

// Ranges of commands made at run time.
inline constexpr int CMD_CONFIG_FIRST = 51000;  // + index of a configuration name
inline constexpr int CMD_OSIS_INTERFACE_FIRST = OSIS_INTERFACE_COMMAND;  // + interface slot
inline constexpr int CMD_OUTPUT_MENU_BASE = 60000;  // output-menu items lie above it
inline constexpr int CMD_OUTPUT_MENU_END = 61000;   // and below this

}  // namespace skx
