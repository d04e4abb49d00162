/*
 * Runs the starting-order dialog for one segment, from choosing it to saving it. Command passes
 * each menu item or control to a handler; the handlers change the loaded competition block and
 * call Fill to show it again. Fill, the search and the separate display window share
 * StartingOrderSelection, a position in EntryOrder and not a row of the visible list. After any
 * result but Cancel, Store sorts, groups, saves and checks, and may go on to number the next
 * segment. A timetable is built last, when the event publishes and numbers were changed.
 */
#include "setup/starting_order/starting_order_dialog.h"

#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/code_tables.h"
#include "core/util/text_ring.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "scoring/calc/start_order.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_numbering.h"
#include "setup/events_panels/judges_display.h"
#include "setup/events_panels/second_screen.h"
#include "setup/events_panels/starting_order_displays.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"
#include "setup/starting_order/segment_choice.h"
#include "setup/starting_order/start_numbers.h"
#include "setup/starting_order/title_file.h"
#include "setup/timetable/starting_order_plan.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::setup {

// The group filter and the first display row are not reset by EditStartingOrder, so the next run
// of the dialog starts with the last ones.
int16_t DrawGroupFilter = 0;
int DisplayFirstRow = 0;

namespace {

constexpr int kNumberId = 1001;
constexpr int kNameId = 2212;
constexpr int kListId = 2214;
constexpr int kEnterId = 2215;
constexpr int kCaptionId = 2233;
constexpr int kDrawGroupId = 2313;
constexpr int kDanceId = 2314;
constexpr int kSearchId = 2317;
constexpr int kNationId = 2474;
constexpr int kEntryNumberId = 2475;
constexpr int kShow1Id = 8035;
constexpr int kShow21Id = 8036;
constexpr int kShow41Id = 8037;
constexpr int kShow61Id = 8039;
constexpr int kExportPopup = 2;  // "Export", the third popup of the dialog's menu
constexpr int kListTabStops[] = {15, 200};
// The order in the combo box differs from the group numbers: index 3 is group 5. The group is
// therefore always read from the item data, not from the index.
constexpr int16_t kDrawGroupOrder[] = {0, 1, 2, 5, 3, 4};
constexpr const char* kCaption = "Starting order";

enum : int {
  CMD_DISPLAY_STARTING_ORDER = 40209,
  CMD_DISPLAY_RESULT = 40210,
  CMD_DISPLAY_ENTRIES = 40211,
  CMD_DISPLAY_JUDGES = 40212,
  CMD_DRAW_RANDOM = 40213,
  CMD_REVERSE_TO_RESULT = 40214,
  CMD_RESET = 40215,
  CMD_CLOSE_DISPLAY = 40217,
  CMD_RESET_GROUP = 40242,
  CMD_EXPORT_TITLE_FILE = 40297,
  CMD_REVERSE_TO_WORLD_RANK = 40378,
};

// One run of the command.
struct Session {
  int listCount = 0;
  // Holds for one Fill only, which clears it.
  bool focusNationSearch = false;
  bool changed = false;  // start numbers were changed in the dialog
  ui::Window* display = nullptr;
  // Tells whether the window behind the pointer is still the one opened here; the pointer alone
  // cannot show that the window has been closed.
  uint64_t displaySerial = 0;
  // The open display reads this state and judgesData through pointers, so the session has to
  // outlive the window.
  StartingOrderDisplayState displayState;
  JudgesDisplayData judgesData;
};

bool DisplayOpen(const Session& s) {
  return s.display != nullptr && ui::IsWindowWithSerial(s.display, s.displaySerial);
}

void CloseDisplay(Session& s) {
  if (DisplayOpen(s)) ui::DestroyWindow(s.display);
  // Cleared even if the window had already gone, so a second call does nothing.
  s.display = nullptr;
}

// Updates the state that the display reads, then sends it the init message again so that it fills
// itself from the new values. The focus goes back to the dialog, where the operator is typing.
void RefreshDisplay(ui::Window* dialog, Session& s) {
  if (!DisplayOpen(s)) return;
  s.displayState.listCount = s.listCount;
  s.displayState.selection = StartingOrderSelection;
  s.displayState.firstRow = DisplayFirstRow;
  ui::SendMessage(s.display, ui::kMsgInitDialog, 0, 0);
  ui::RedrawWindow(s.display);
  ui::SetFocus(dialog);
}

using DisplayProc = intptr_t (*)(ui::Window*, unsigned, uintptr_t, intptr_t,
                                 const StartingOrderDisplayState&);

void OpenDisplay(ui::Window* dialog, Session& s, DisplayProc proc) {
  // The old display has to go first, because the next line overwrites the state it reads.
  CloseDisplay(s);
  s.displayState = {s.listCount, StartingOrderSelection, DisplayFirstRow, 0};
  // Points into the session instead of copying, which is how later changes by RefreshDisplay reach
  // the window.
  const StartingOrderDisplayState* state = &s.displayState;
  s.display = ui::CreateDialogWindow(
      STARTING_ORDER_DISPLAY, ShellMainWindow(),
      [proc, state](ui::Window* display, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return proc(display, message, wParam, lParam, *state);
      });
  s.displaySerial = ui::WindowSerial(s.display);
  ui::SetFocus(dialog);
}

void OpenJudges(ui::Window* dialog, Session& s) {
  CloseDisplay(s);
  s.judgesData.segment = block::CurrentSegment;
  s.judgesData.title = DisplayTitle(block::LoadedEvent->EVT_NAME, block::LoadedCategory->CAT_NAME,
                                    block::CurrentSegment->SCP_NAME);
  // The window gets a pointer to the session's data, so segment and title are filled in before it
  // opens.
  s.display = OpenJudgesDisplay(ShellMainWindow(), &s.judgesData);
  s.displaySerial = ui::WindowSerial(s.display);
  ui::SetFocus(dialog);
}

const store::ParRecord& ListedEntry(int position) {
  return block::Entries[block::EntryOrder[position].row];
}
store::PrfRecord& ListedPerformance(int position) {
  return block::Performances[block::EntryOrder[position].row];
}

// The filter counts only while SCP_NWCAT is 1 or less; above that every listed entry is shown.
// FillDrawGroups matches this by enabling the combo box only at 1.
bool RowShown(int position) {
  return ListedEntry(position).PAR_DGROUP == DrawGroupFilter ||
         block::CurrentSegment->SCP_NWCAT > 1;
}

void FillDrawGroups(ui::Window* dialog) {
  ui::ListClear(dialog, kDrawGroupId);
  for (int16_t group : kDrawGroupOrder) {
    const int item = ui::ListAddItem(
        dialog, kDrawGroupId, WarmUpGroupKindText(group, block::LoadedCategory->CAT_TYPE), group);
    if (group == DrawGroupFilter) ui::ListSetCurSel(dialog, kDrawGroupId, item);
  }
  ui::EnableItem(dialog, kDrawGroupId, block::CurrentSegment->SCP_NWCAT == 1);
}

// Fill runs this after each change, so it meets a menu that has already been cut. With three
// popups the first call leaves two, and the count test then stops a second deletion by position.
void RemoveHiddenCommands(ui::Window* dialog) {
  ui::Menu* menu = ui::GetWindowMenu(dialog);
  if (menu == nullptr) return;
  if (ui::MenuItemCount(menu) > kExportPopup)
    (void)ui::DeleteMenuItem(menu, kExportPopup, ui::By::Position);
  (void)ui::DeleteMenuItem(menu, CMD_REVERSE_TO_WORLD_RANK, ui::By::Command);
  ui::DrawMenuBar(dialog);
}

int ShowRadioFor(int firstRow) {
  switch (firstRow) {
    case 20:
      return kShow21Id;
    case 40:
      return kShow41Id;
    case 60:
      return kShow61Id;
    // Any first row other than 20, 40 or 60 marks the first button.
    default:
      return kShow1Id;
  }
}

// Shows the list and the selected entry; run again after every change.
// True when the focus was put on a field.
bool Fill(ui::Window* dialog, Session& s) {
  ui::SetItemText(dialog, kNameId, "");
  ui::SetItemInt(dialog, kNumberId, 0, false);
  ui::SelectEditText(dialog, kNumberId, 0, 0);
  FillDrawGroups(dialog);
  RemoveHiddenCommands(dialog);
  ui::ListClear(dialog, kListId);
  // Stays -1 when the filter hides the selected entry; the name and number then keep the blank and
  // 0 set above.
  int selectedRow = -1;
  for (int p = 0; p < s.listCount; ++p) {
    if (!RowShown(p)) continue;
    const store::ParRecord& entry = ListedEntry(p);
    // Each row carries its list position as item data, because hidden entries make the two differ:
    // with positions 0 and 1 hidden, row 0 carries 2.
    const int row =
        ui::ListAddItem(dialog, kListId,
                        RingFormat("%d\t%s\t%s\t%s", ListedPerformance(p).PRF_STNUM,
                                   block::EntryPersons[block::EntryOrder[p].row].PCT_PLNAME,
                                   entry.PAR_NAT, entry.PAR_CSNAM),
                        p);
    if (p == StartingOrderSelection) selectedRow = row;
  }
  ui::SetItemText(dialog, kCaptionId, SelectionCaption);
  bool focused = false;
  if (s.focusNationSearch) {
    s.focusNationSearch = false;
    focused = ui::SetFocusItem(dialog, kNationId);
    // No entry is selected until the operator searches or clicks, and Enter refuses to store a
    // number until then.
    StartingOrderSelection = -1;
  } else if (selectedRow >= 0) {
    ui::ListSetCurSel(dialog, kListId, selectedRow);
    const int row = block::EntryOrder[StartingOrderSelection].row;
    ui::SetItemText(dialog, kNameId, block::EntryPersons[row].PCT_PSNAME);
    ui::SetItemInt(dialog, kNumberId, block::Performances[row].PRF_STNUM, false);
    focused = ui::SetFocusItem(dialog, kNumberId);
    // Selects the whole number, so that typing replaces it.
    ui::SelectEditText(dialog, kNumberId, 0, -1);
  }
  ui::CheckRadioButton(dialog, kShow1Id, kShow61Id, ShowRadioFor(DisplayFirstRow));
  return focused;
}

void Changed(ui::Window* dialog, Session& s) {
  // EditStartingOrder builds the timetable only when this is set, so each command that changes
  // numbers has to end here.
  s.changed = true;
  Fill(dialog, s);
}

bool Ask(ui::Window* dialog, const char* question) {
  return ui::ShowMessageBox(dialog, question, kCaption, ui::kBoxYesNo | ui::kBoxIconQuestion) ==
         ui::kIdYes;
}

void Enter(ui::Window* dialog, Session& s) {
  const int row = ui::ListCurSel(dialog, kListId);
  // Both tests are needed: the list may have no current row, and the selection is -1 after the
  // first fill of a first segment.
  if (row < 0 || StartingOrderSelection < 0) {
    ui::ShowMessageBox(dialog, "Select Participant First!", "Attention!",
                       ui::kBoxOk | ui::kBoxIconWarning);
    return;
  }
  bool ok = false;
  const int32_t typed = ui::GetItemInt(dialog, kNumberId, &ok, false);
  // Text that is no number, or one above 32767, becomes 0, which takes the start number away and
  // sets the status to 'M'.
  const int number = ok && typed >= 0 && typed <= INT16_MAX ? typed : 0;
  const int listed = block::EntryOrder[StartingOrderSelection].row;
  SetStartNumber(listed, number);
  const int dance = ui::ListCurSel(dialog, kDanceId);
  // The dance is stored as the character in the item data, or as a blank when none is chosen.
  block::Performances[listed].PRF_DANCE =
      dance >= 0 ? static_cast<char>(ui::ListItemData(dialog, kDanceId, dance)) : ' ';
  const int rows = ui::ListCount(dialog, kListId);
  // Moves on to the next visible row and from the last back to the first: with ten rows, row 9
  // leads to row 0. It has to be read before Changed, which clears and refills the list.
  StartingOrderSelection =
      static_cast<int32_t>(ui::ListItemData(dialog, kListId, row + 1 < rows ? row + 1 : 0));
  Changed(dialog, s);
  if (DisplayOpen(s)) {
    // Set before the refresh, because the display reads it while filling itself.
    s.displayState.lastEnteredStartNumber = number;
    RefreshDisplay(dialog, s);
  }
}

void Search(ui::Window* dialog, Session& s) {
  bool ok = false;
  const int32_t k = ui::GetItemInt(dialog, kEntryNumberId, &ok, false);
  // A field without a number gives k = 0, which searches for the nation typed; a positive k looks
  // for the k-th change of nation instead.
  const int found = FindListRowByNation(s.listCount, ok ? k : 0, ui::GetItemText(dialog, kNationId),
                                        DrawGroupFilter);
  // When nothing is found, the first visible entry is selected, by its list position.
  StartingOrderSelection =
      found >= 0 ? found : static_cast<int32_t>(ui::ListItemData(dialog, kListId, 0));
  Fill(dialog, s);
}

void DrawRandom(ui::Window* dialog, Session& s) {
  // The question comes only when there are numbers to lose.
  if (AnyListedStartNumber(s.listCount) && !Ask(dialog, "Re-draw starting order?")) return;
  // The display is closed before the draw and stays closed, so new numbers appear on it only after
  // it is opened again.
  CloseDisplay(s);
  DrawStartNumbers(s.listCount);
  Changed(dialog, s);
}

void SelectShowFrom(ui::Window* dialog, Session& s, int firstRow) {
  DisplayFirstRow = firstRow;
  RefreshDisplay(dialog, s);
}

// A command of the menu or a control; false when it is none of the dialog's.
bool Command(ui::Window* dialog, Session& s, int id, int code) {
  switch (id) {
    case kListId:
      // Other notifications of the list are reported as handled but change nothing.
      if (code != ui::kListSelChange) return true;
      StartingOrderSelection =
          static_cast<int32_t>(ui::ListItemData(dialog, kListId, ui::ListCurSel(dialog, kListId)));
      Fill(dialog, s);
      RefreshDisplay(dialog, s);
      return true;
    case kDrawGroupId:
      if (code != ui::kComboSelChange) return true;
      // The selection is kept when the group changes; if the new filter hides that entry, Fill
      // leaves the name empty.
      DrawGroupFilter = static_cast<int16_t>(
          ui::ListItemData(dialog, kDrawGroupId, ui::ListCurSel(dialog, kDrawGroupId)));
      Fill(dialog, s);
      return true;
    case kEnterId:
      Enter(dialog, s);
      return true;
    case kSearchId:
      Search(dialog, s);
      return true;
    case CMD_DRAW_RANDOM:
      DrawRandom(dialog, s);
      return true;
    case CMD_REVERSE_TO_RESULT:
      ReverseStartNumbers(s.listCount);
      Changed(dialog, s);
      return true;
    case CMD_REVERSE_TO_WORLD_RANK:
      NumberByWorldRank(s.listCount);
      Changed(dialog, s);
      return true;
    case CMD_RESET:
      if (Ask(dialog, "Reset starting order?")) {
        // -1 resets the whole list, while the command below passes the group of the filter.
        ResetStartNumbers(s.listCount, -1);
        Changed(dialog, s);
      }
      return true;
    case CMD_RESET_GROUP:
      if (Ask(dialog, "Reset starting order of current group?")) {
        ResetStartNumbers(s.listCount, DrawGroupFilter);
        Changed(dialog, s);
      }
      return true;
    case kShow1Id:
      SelectShowFrom(dialog, s, 0);
      return true;
    case kShow21Id:
      SelectShowFrom(dialog, s, 20);
      return true;
    case kShow41Id:
      SelectShowFrom(dialog, s, 40);
      return true;
    case kShow61Id:
      SelectShowFrom(dialog, s, 60);
      return true;
    case CMD_DISPLAY_STARTING_ORDER:
      OpenDisplay(dialog, s, StartingOrderDisplayProc);
      return true;
    case CMD_DISPLAY_RESULT:
      OpenDisplay(dialog, s, CurrentResultsDisplayProc);
      return true;
    case CMD_DISPLAY_ENTRIES:
      OpenDisplay(dialog, s, EntriesDisplayProc);
      return true;
    case CMD_DISPLAY_JUDGES:
      OpenJudges(dialog, s);
      return true;
    case CMD_CLOSE_DISPLAY:
      CloseDisplay(s);
      return true;
    case CMD_DISPLAY_TO_PRIMARY:
    case CMD_DISPLAY_TO_SECOND:
      // The command goes on to the display under the same id; without an open display only the
      // focus is set.
      if (DisplayOpen(s)) {
        ui::SendCommand(s.display, id);
        ui::RedrawWindow(s.display);
      }
      ui::SetFocus(dialog);
      return true;
    case CMD_EXPORT_TITLE_FILE:
      (void)WriteStartingOrderTitleFile(dialog);
      return true;
    case ui::kIdOk:
    case ui::kIdCancel:
      CloseDisplay(s);
      // The id becomes the dialog's result, by which EditStartingOrder tells storing from
      // cancelling.
      ui::EndDialog(dialog, id);
      return true;
    default:
      return false;
  }
}

intptr_t StartingOrderDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t,
                                 Session& s) {
  switch (message) {
    case ui::kMsgInitDialog:
      ui::ListSetTabStops(dialog, kListId, kListTabStops, 2);
      // 0 keeps the focus where the list put it.
      return Fill(dialog, s) ? 0 : 1;
    case ui::kMsgCommand:
      return Command(dialog, s, ui::CommandId(wParam), ui::CommandCode(wParam)) ? 1 : 0;
    // Closing the window counts as Cancel, so nothing is stored.
    case ui::kMsgClose:
      CloseDisplay(s);
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

// The sort comes first and does not depend on the answer, because the checks in Store read the
// sorted order as well. After a No, the sizes are left alone and the entries are still assigned to
// groups.
void RecalcGroupsIfWanted(const char* question) {
  (void)scoring::SortByStartNumber();
  if (ui::ShowMessageBox(ShellMainWindow(), question, kCaption,
                         ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes &&
      RecalcWarmUpGroups() != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Starting order: the warm-up group sizes could not be stored.");
  (void)AssignWarmUpGroups();
}

// A failed save has been reported by the save itself.
void Save() { (void)scoring::SaveSegment(); }

// After OK: groups, status, storing, the checks. The second pattern dance
// follows when wanted; false when it could not be loaded.
bool Store(const Session& s) {
  // Has to precede the next test and CheckStartingOrder, which both read the order sorted in here.
  RecalcGroupsIfWanted("Recalculate warm-up groups?");
  // The status is only ever raised: 'A' becomes 'B', while 'C' stays. It is set before Save so
  // that it is stored with the numbers.
  if (ActiveEntriesNumbered(s.listCount) && block::CurrentSegment->SCP_STAT < 'B')
    block::CurrentSegment->SCP_STAT = 'B';
  Save();
  // The checks run after saving, so they warn about missing or duplicate numbers but do not hold
  // them back.
  for (const StartingOrderProblem& problem : CheckStartingOrder(s.listCount))
    ui::ShowMessageBox(ShellMainWindow(), problem.text, problem.caption,
                       ui::kBoxOk | ui::kBoxIconWarning);
  if (!FollowedBySecondDance() ||
      ui::ShowMessageBox(ShellMainWindow(),
                         "Should the starting order for the 2nd Pattern Dance be recalculated?",
                         "Starting Order", ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return true;
  // Collected before the next segment is loaded, because the load replaces the entries and the
  // order this reads.
  const std::vector<int32_t> entries = NumberedActiveEntries(s.listCount);
  // The next slot exists and holds a segment, as FollowedBySecondDance has just tested.
  const int16_t next = static_cast<int16_t>(block::Live->SegmentIndex + 1);
  if (scoring::LoadSegment(block::Live->LoadedEventId, block::Live->LoadedCategoryId,
                           block::LoadedSegments[next].SCP_ID) != 0)
    return false;
  // The same order as for the first segment: numbers, then sorting and groups, then saving.
  NumberSecondDance(entries);
  RecalcGroupsIfWanted("Re-calculate warm-up groups?");
  Save();
  return true;
}

}  // namespace

// Returns 0 when no segment was loaded or the second dance could not be loaded; in the latter case
// the first segment has already been saved.
int EditStartingOrder() {
  if (!ChooseAndLoadSegment()) return 0;
  Session s;
  const StartingOrderList list = ComposeStartingOrderList();
  s.listCount = list.count;
  s.focusNationSearch = list.focusNationSearch;
  // A position left from an earlier run would belong to another list.
  StartingOrderSelection = 0;
  const int result = static_cast<int>(ui::RunModalDialog(
      "STARTING_ORDER", ShellMainWindow(),
      [&s](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return StartingOrderDialogProc(dialog, message, wParam, lParam, s);
      }));
  // The display's callback points into s, so the window must be gone before this function returns.
  CloseDisplay(s);
  if (result == ui::kIdCancel) return result;
  if (!Store(s)) return 0;
  const bool publishes = block::LoadedEvent->EVT_CMPTYP == 'O' ||
                         os::IniReadInt(IniFilePath, "General", "ODF", 0) == 1;
  // The && keeps the timetable from being built when the event does not publish or no number was
  // changed in the dialog. A failure is logged and does not alter the result.
  if (publishes && s.changed && BuildTimetable() != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "Starting order: the segment has no schedule row, no timetable was built.");
  return result;
}

}  // namespace skx::setup
