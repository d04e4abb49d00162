/*
 * Lets the operator change statuses in two dialogs that work in different ways. The participant
 * dialog writes each entered letter straight into the loaded block through ApplyStatusLetter,
 * refills itself from there and offers a new ranking when it closes. The segment dialog edits
 * copies read from the store; ShowSegmentStatus takes them over into the block and writes them
 * back only after OK. Mode, row and the changed flag are shared variables that
 * ShowParticipantStatus must set before the first dialog runs.
 */
#include "run/dialogs/status_dialogs.h"

#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/fields/shared_fillers.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/util/code_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "run/clock/clock_ids.h"
#include "run/dialogs/run_dialog_base.h"
#include "run/window/neighbour_calls.h"
#include "run/window/rerank.h"
#include "run/window/scoreboard.h"
#include "setup/selection/selection_state.h"

namespace skx::run {

// Which status is edited: 'P' the performance's, 'T' the team entry's, 'A' the participant's.
// Other letters are shown like 'A' but change no status as such.
char StatusMode = 'A';
// A zero-based position in the starting order, not an index into the entry arrays. Values outside
// the numbered entries mean that none is selected.
int32_t StatusRow = 0;
// Set by each entered status and cleared once the ranking has been recalculated.
int16_t StatusDialogChanged = 0;

namespace {

constexpr int kCaptionField = 2233;
constexpr int kParticipantRadio = 3130;
constexpr int kPerformanceRadio = 3131;
constexpr int kTeamRadio = 3132;
constexpr int kStatusCombo = 2257;
constexpr int kEntryList = 3055;
constexpr int kNameField = 2212;
constexpr int kEnterButton = 2215;
constexpr int kListTabStops[] = {15, 200};
constexpr char kMirrorStatus = '_';
constexpr char kPerformanceStatuses[] = {'L', 'O', 'I', 'M'};

// Turns a position in the starting order into the row shared by the parallel arrays of entries,
// performances, persons and team members.
int EntryRow(int position) { return block::StartOrder[position].row; }

// The team entry (index into the team arrays) of the entry, or -1.
int TeamEntryOf(int row) {
  // An entry without a team has no positive id here and so matches nothing, not even a team entry
  // whose id is 0 as well.
  const int32_t team = block::EntryTeamMembers[row].CTE_ID;
  for (int t = 0; t < block::Live->TeamEntryCount && t < block::MAX_TEAM_ENTRIES; ++t)
    if (team > 0 && block::TeamEntries[t].CTE_ID == team) return t;
  return -1;
}

// Reads the letter from the record that belongs to the mode. In team mode an entry without a team
// gives a blank.
char ModeLetter(char mode, int row) {
  if (mode == 'P') return block::Performances[row].PRF_STAT;
  if (mode == 'T') {
    const int team = TeamEntryOf(row);
    return team < 0 ? ' ' : block::TeamEntries[team].CTE_STAT;
  }
  return block::Entries[row].PAR_STAT;
}

const char* ModeText(char mode, char letter) {
  return mode == 'P' ? ResultStatusText(letter, 0) : ParticipantStatusText(letter, 0);
}

// Team mode adds the team's name in brackets after the person's; without a team the brackets stay
// empty.
std::string RowName(char mode, int row) {
  if (mode != 'T') return block::EntryPersons[row].PCT_PLNAME;
  const int team = TeamEntryOf(row);
  return std::string(block::EntryPersons[row].PCT_PSNAME) + " (" +
         (team < 0 ? "" : block::TeamEntryPersons[team].PCT_PLNAME) + ")";
}

// Entries with a start number come first in the starting order.
int NumberedEntries() {
  // Counting stops at the first entry without a start number. Numbers 1, 2, 3, 0 give 3, so
  // positions 0 to 2 are listed.
  int count = 0;
  while (count < block::Live->EntryCount && block::Performances[EntryRow(count)].PRF_STNUM > 0)
    ++count;
  return count;
}

// Each item carries its status letter as its value, which lets the letter select the item and be
// read back from it.
void FillStatusCombo(ui::Window* dialog, char mode) {
  if (mode == 'P') {
    skx::ResetCombo(dialog, kStatusCombo);
    for (char letter : kPerformanceStatuses)
      skx::AddComboItem(dialog, kStatusCombo, ResultStatusText(letter, 0), letter);
  } else {
    skx::FillParticipantStatusCombo(dialog, kStatusCombo, 0);
  }
}

// Redraws the whole dialog from StatusMode, StatusRow and the block, and is called again after
// each change of one of them. Lines are added in starting order, so a list index is also a
// position for EntryRow.
void FillParticipantStatus(ui::Window* dialog) {
  const char mode = StatusMode;
  ui::CheckRadioButton(dialog, kParticipantRadio, kTeamRadio,
                       mode == 'P'   ? kPerformanceRadio
                       : mode == 'T' ? kTeamRadio
                                     : kParticipantRadio);
  FillStatusCombo(dialog, mode);
  ui::ListClear(dialog, kEntryList);
  const int count = NumberedEntries();
  for (int p = 0; p < count; ++p) {
    const int row = EntryRow(p);
    char line[256];
    // Tabs separate the columns.
    std::snprintf(line, sizeof line, "%d\t%s\t%s\t%s\t%s", block::Performances[row].PRF_STNUM,
                  RowName(mode, row).c_str(), block::Entries[row].PAR_NAT,
                  block::Entries[row].PAR_CSNAM, ModeText(mode, ModeLetter(mode, row)));
    ui::ListAddItem(dialog, kEntryList, line);
  }
  // With no valid selection the list is complete, but name and status stay as they are.
  if (StatusRow < 0 || StatusRow >= count) return;
  ui::ListSetCurSel(dialog, kEntryList, StatusRow);
  const int row = EntryRow(StatusRow);
  ui::SetItemText(dialog, kNameField, block::EntryPersons[row].PCT_PSNAME);
  skx::SelectComboItem(dialog, kStatusCombo, ModeLetter(mode, row));
}

// Used when the combo has no selection and when ApplyStatusLetter is given 0.
char DefaultLetter(char mode) { return mode == 'P' ? 'O' : 'A'; }

void EnterStatus(ui::Window* dialog) {
  // The row is checked against the list as it is now, because EntryRow does not check its
  // position.
  if (StatusRow < 0 || StatusRow >= NumberedEntries()) return;
  const char letter = char(skx::GetComboSelection(dialog, kStatusCombo, DefaultLetter(StatusMode)));
  ApplyStatusLetter(StatusMode, StatusRow, letter);
  StatusDialogChanged = 1;
  // The refill shows the new letter in the list and keeps the same line selected.
  FillParticipantStatus(dialog);
}

// Both OK and Cancel come here, as entered statuses are already in the block and closing cannot
// take them back. Without a change the dialog ends with no question.
void CloseParticipantStatus(ui::Window* dialog, int id) {
  if (StatusDialogChanged) {
    Neighbours().backupEvent(kMirrorStatus);
    if (ui::ShowMessageBox(dialog, "Re-calculate ranking?", "Status change",
                           ui::kBoxYesNo | ui::kBoxIconWarning) == ui::kIdYes) {
      // Cancel stays disabled for as long as the recalculation runs, and is enabled again before
      // the dialog ends.
      ui::EnableItem(dialog, ui::kIdCancel, false);
      RerankAfterChange();
      StatusDialogChanged = 0;
      ui::EnableItem(dialog, ui::kIdCancel, true);
    }
  }
  ui::EndDialog(dialog, id);
}

}  // namespace

// Stores one status and clears Calculated for the performance. The position must be a valid one in
// the starting order. A participant status also sets the performance status, while a performance
// or team status changes its own record alone.
void ApplyStatusLetter(char mode, int position, char letter) {
  const int row = EntryRow(position);
  store::ParRecord& entry = block::Entries[row];
  store::PrfRecord& prf = block::Performances[row];
  if (letter == 0) letter = DefaultLetter(mode);
  if (mode == 'A') {
    entry.PAR_STAT = letter;
    // Any participant letter but 'A' makes the performance 'I'. With 'A' the points decide: 0
    // points give 'L', 1 or more give 'O'.
    prf.PRF_STAT = letter != 'A' ? 'I' : prf.PRF_POINTS < 1 ? 'L' : 'O';
    entry.StatusChanged = 1;
    LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0,
               "Changing Participant no. %d PAR Status to %c PRF status to %c", prf.PRF_STNUM,
               entry.PAR_STAT, prf.PRF_STAT);
  } else if (mode == 'P') {
    prf.PRF_STAT = letter;
    LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0, "Changing Participant no. %d PRF Status to %c",
               prf.PRF_STNUM, prf.PRF_STAT);
  } else if (const int team = TeamEntryOf(row); team >= 0) {
    // The letter sits in the team's single entry, so all members of that team show it.
    block::TeamEntries[team].CTE_STAT = letter;
    LogMessage(0, LOG_GROUP_WINDOW, LOG_INFO, 0,
               "Changing Participant no. %d Team: %s CTE Status to %c", prf.PRF_STNUM,
               block::TeamEntryPersons[team].PCT_PLNAME, letter);
  }
  // Reached in every mode, also when no team was found.
  prf.Calculated = 0;
}

intptr_t ParticipantStatusProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    ui::SetItemText(dialog, kCaptionField, setup::SelectionCaption);
    ui::ListSetTabStops(dialog, kEntryList, kListTabStops, 2);
    // Team statuses can be chosen only when the category is linked to a team competition.
    ui::EnableItem(dialog, kTeamRadio, block::LoadedCategory->TEC_ID > 0);
    FillParticipantStatus(dialog);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  switch (id) {
    case kParticipantRadio:
    case kPerformanceRadio:
    case kTeamRadio:
      // The row is kept when the mode changes, so the same entry is shown with its other status.
      StatusMode = id == kPerformanceRadio ? 'P' : id == kTeamRadio ? 'T' : 'A';
      FillParticipantStatus(dialog);
      return 1;
    case kEntryList:
      if (ui::CommandCode(wParam) == ui::kListSelChange) {
        // The refill clears the list, so the new selection has to be saved first.
        StatusRow = ui::ListCurSel(dialog, kEntryList);
        FillParticipantStatus(dialog);
      }
      return 1;
    case kEnterButton:
      EnterStatus(dialog);
      return 1;
    case ui::kIdOk:
    case ui::kIdCancel:
      CloseParticipantStatus(dialog, id);
      return 1;
    default:
      return 0;
  }
}

void ShowParticipantStatus() {
  StatusMode = 'A';
  // Start number 1 becomes row 0. Start number 0 becomes -1, and the dialog opens without a
  // selected line.
  StatusRow = block::Live->CurrentStartNumber - 1;
  StatusDialogChanged = 0;
  (void)ui::RunModalDialog("PARTICIPANT_STATUS", RunDialogOwner(), ParticipantStatusProc);
}

// Edit Status works on copies of the rows, read before it opens.
namespace {

constexpr int kCategoryCombo = 2033;
constexpr int kSegmentCombo = 2266;
constexpr int kScheduleCombo = 2313;
constexpr int kTeamCompetitionCombo = 2314;
constexpr char kScheduleLetters[] = "abcdeghjlmnop";

// The rows start out zeroed, so one that was never read has id 0 and is recognised as absent.
struct StatusRows {
  store::CatRecord category{};
  store::ScpRecord segment{};
  store::TimRecord time{};
  store::TecRecord team{};
};
// Points to the local rows of ShowSegmentStatus and is set only while its dialog runs. The
// procedure uses it for every message, so it must not run at another time.
StatusRows* gRows = nullptr;

// The texts must stand in letter order, because the letter comes from the index: text 0 is 'A',
// text 2 is 'C'.
void AddLetters(ui::Window* dialog, int id, const char* const texts[], int count) {
  skx::ResetCombo(dialog, id);
  for (int k = 0; k < count; ++k) skx::AddComboItem(dialog, id, texts[k], 'A' + k);
}

}  // namespace

intptr_t SegmentStatusProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  static const char* const kCategoryTexts[] = {"New", "Entries ready", "In progress",
                                               "Final Result ready"};
  static const char* const kSegmentTexts[] = {"Before Draw",       "Starting Order ready",
                                              "in Preparation",    "in Progress",
                                              "Segment completed", "Result official"};
  StatusRows& rows = *gRows;
  if (message == ui::kMsgInitDialog) {
    ui::SetItemText(dialog, kCaptionField, setup::SelectionCaption);
    AddLetters(dialog, kCategoryCombo, kCategoryTexts, 4);
    AddLetters(dialog, kSegmentCombo, kSegmentTexts, 6);
    AddLetters(dialog, kTeamCompetitionCombo, kCategoryTexts, 4);
    skx::ResetCombo(dialog, kScheduleCombo);
    for (const char* s = kScheduleLetters; *s; ++s)
      skx::AddComboItem(dialog, kScheduleCombo, ScheduleStatusText(*s, 0), *s);
    skx::SelectComboItem(dialog, kCategoryCombo, rows.category.CAT_STAT);
    skx::SelectComboItem(dialog, kSegmentCombo, rows.segment.SCP_STAT);
    skx::SelectComboItem(dialog, kScheduleCombo, rows.time.TIM_STATUS);
    skx::SelectComboItem(dialog, kTeamCompetitionCombo, rows.team.TEC_STAT);
    // Without a team competition the combo stays visible but locked.
    ui::EnableItem(dialog, kTeamCompetitionCombo, rows.category.TEC_ID > 0);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  // OK changes only the copies. The second argument is the letter taken for a combo without a
  // selection.
  if (id == ui::kIdOk) {
    rows.category.CAT_STAT = char(skx::GetComboSelection(dialog, kCategoryCombo, 'A'));
    rows.segment.SCP_STAT = char(skx::GetComboSelection(dialog, kSegmentCombo, 'A'));
    rows.time.TIM_STATUS = char(skx::GetComboSelection(dialog, kScheduleCombo, 'c'));
    rows.team.TEC_STAT = char(skx::GetComboSelection(dialog, kTeamCompetitionCombo, 'A'));
  }
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

namespace {

// A failed write is logged and the remaining rows are still tried.
void WriteStatusRow(int32_t result, const char* table) {
  if (result < 0)
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "EMarks: %s status not written.", table);
}

}  // namespace

// Reads the rows, lets the dialog edit them, and after OK copies the letters into the loaded block
// and writes whole rows to the store. Any other ending returns before the block or the store is
// changed.
void ShowSegmentStatus() {
  StatusRows rows;
  const int32_t categoryId = block::LoadedCategory->CAT_ID;
  const int32_t segmentId = block::CurrentSegment->SCP_ID;
  (void)store::CatAccess(categoryId, store::ACCESS_READ, &rows.category);
  (void)store::ScpAccess(segmentId, store::ACCESS_READ, &rows.segment);
  // A failed read leaves an empty row, whose TIM_ID of 0 later prevents the write.
  if (store::TimAccessBySegment(segmentId, store::ACCESS_READ, &rows.time) < 0) rows.time = {};
  const bool withTeam = rows.category.TEC_ID > 0;
  if (withTeam) (void)store::TecAccess(rows.category.TEC_ID, store::ACCESS_READ, &rows.team);
  gRows = &rows;
  const intptr_t answer = ui::RunModalDialog("SCP_STATUS", RunDialogOwner(), SegmentStatusProc);
  // Cleared at once, since the rows it points to are gone when this function returns.
  gRows = nullptr;
  if (answer != ui::kIdOk) return;
  // Only the status letter goes into the loaded records; their other fields stay as loaded.
  block::LoadedCategory->CAT_STAT = rows.category.CAT_STAT;
  block::CurrentSegment->SCP_STAT = rows.segment.SCP_STAT;
  // The block may have no schedule row, even where the store has one to write.
  if (block::CurrentTimeRow) block::CurrentTimeRow->TIM_STATUS = rows.time.TIM_STATUS;
  if (withTeam) {
    block::LoadedTeamCompetition->TEC_STAT = rows.team.TEC_STAT;
    WriteStatusRow(store::TecAccess(rows.team.TEC_ID, store::ACCESS_WRITE, &rows.team),
                   "team competition");
  }
  // A segment without a time-schedule row gets none.
  if (rows.time.TIM_ID > 0)
    WriteStatusRow(store::TimAccessBySegment(segmentId, store::ACCESS_WRITE, &rows.time),
                   "time schedule");
  WriteStatusRow(store::ScpAccess(segmentId, store::ACCESS_WRITE, &rows.segment), "segment");
  WriteStatusRow(store::CatAccess(categoryId, store::ACCESS_WRITE, &rows.category), "category");
  // Scoreboard and terminals are told last, after the block and the rows have been dealt with.
  SendScoreboardCommand('U');
  Neighbours().terminalBroadcast(TERMINAL_BUTTONS);
}

}  // namespace skx::run
