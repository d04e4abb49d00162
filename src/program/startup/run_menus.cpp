/*
 * Switches the main menu between its state during a run and its state outside one, from a single
 * flag. The output-menu items are found by walking their id range, the other commands come from
 * two fixed lists, and the OSIS resend entries move the opposite way to the rest. Each call sets
 * every item it covers outright, so repeating a call with the same flag gives the same result.
 */
#include "program/startup/run_menus.h"

#include "platform/ui/menu.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_command_ids.h"

namespace skx {
namespace {

// Usable at all times.
constexpr int kAlwaysEnabled[] = {CMD_ABOUT, CMD_HELP_CONTENTS, CMD_RECONNECT_SCORING,
                                  CMD_EDIT_INI_FILE};

// Greyed during a run (the last three have no menu item).
constexpr int kGreyedDuringRun[] = {CMD_DATA_ENTRY_SCORING,
                                    CMD_MANUAL_DATA_ENTRY,
                                    CMD_EVENTS,
                                    CMD_OFFICIALS,
                                    CMD_CLUBS,
                                    CMD_COMPETITORS_SINGLES,
                                    CMD_COMPETITORS_COUPLES,
                                    CMD_COMPETITORS_SYNCHRO,
                                    CMD_COMPETITORS_TEAMS,
                                    CMD_NATIONS,
                                    CMD_CATEGORIES,
                                    CMD_SEGMENTS,
                                    CMD_PARTICIPANTS,
                                    CMD_EVENT_OFFICIALS,
                                    CMD_WARM_UP_GROUPS,
                                    CMD_STARTING_ORDER,
                                    CMD_HTML_ENTRIES,
                                    CMD_HTML_EVENT_OVERVIEW,
                                    CMD_HTML_OFFICIALS,
                                    CMD_HTML_STARTING_ORDER,
                                    CMD_HTML_RESULTS,
                                    CMD_HTML_RESULT_DETAILS,
                                    CMD_HTML_ENTIRE_EVENT,
                                    CMD_RECALC_CATEGORY,
                                    CMD_BATCH_PRINT,
                                    CMD_ERASE_SEGMENT_SCORES,
                                    CMD_PROGRAM_VERIFICATION,
                                    CMD_EXPORT_EVENT_XML,
                                    CMD_EXPORT_CATEGORY_XML,
                                    CMD_EXPORT_SEGMENT_XML,
                                    CMD_EXPORT_ELEMENT_LIST_XML,
                                    CMD_EXPORT_SKATE_ARCHIVE,
                                    CMD_IMPORT_XML,
                                    CMD_ACTUALIZE_DATABASE,
                                    CMD_EXPORT_ENTRIES_SEQ,
                                    CMD_SORT_ENTRIES,
                                    CMD_IMPORT_PERSONS_TEXT};

}  // namespace

void SetRunMenus(int enable) {
  const bool grey = enable == 0;
  for (int command = CMD_OUTPUT_MENU_BASE; command < CMD_OUTPUT_MENU_END; ++command) {
    // Enabling doubles as the test for existence: a negative result means that no item has this
    // id, and the gap is skipped. An item that exists is enabled for the moment, and the second
    // call below gives it its final state.
    if (ui::EnableMenuItem(MainMenu, command, ui::By::Command, true) < 0) continue;  // no item
    // The item is recognised by its exact caption, so a renamed one would be greyed with the
    // others.
    const bool warmup = ui::GetMenuText(MainMenu, command, ui::By::Command) == "Warmup Printer";
    ui::EnableMenuItem(MainMenu, command, ui::By::Command, warmup || !grey);
  }
  for (int command : kAlwaysEnabled) ui::EnableMenuItem(MainMenu, command, ui::By::Command, true);
  // The flag is passed uninverted here: with enable 0, grey is true and the item becomes usable,
  // while with enable 1 it is greyed.
  ui::EnableMenuItem(MainMenu, CMD_RESEND_OSIS_INIT, ui::By::Command, grey);
  if (OsisInterfacesPopup) ui::EnableMenuPopup(MainMenu, OsisInterfacesPopup, grey);
  // The result is ignored, so ids without a menu item can stay in the list.
  for (int command : kGreyedDuringRun)
    ui::EnableMenuItem(MainMenu, command, ui::By::Command, !grey);
  // The bar is redrawn once, after all the changes, so that it shows the new states.
  ui::DrawMenuBar(MainWindow);
}

}  // namespace skx
