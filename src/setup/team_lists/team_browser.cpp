/*
 * Lets the operator choose a team competition and then maintain its team entries in the shared
 * browse list. A single CteRecord serves as the list's edit buffer: assigning a team fills it, and
 * the edit step opens the entry dialog on it. The context menu commands change status, marks or
 * order directly and then refill the list. TeamListChanged is cleared when the list opens and set
 * by a confirmed edit or a deletion, and it decides whether sorting is offered after the list
 * closes.
 */
#include "setup/team_lists/team_browser.h"

#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/entries/team_entry_order.h"
#include "setup/names/person_lookups.h"
#include "setup/persons/person_search.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"
#include "setup/team_lists/team_entry_dialog.h"
#include "setup/team_lists/team_list_commands.h"
#include "setup/team_lists/team_list_frame.h"
#include "setup/team_lists/team_list_rows.h"
#include "setup/team_lists/team_marks.h"
#include "setup/teams/team_status.h"

namespace skx::setup {
namespace {

constexpr char kTeamType[] = "TEA";
constexpr char kActive = 'A';
constexpr char kFinalNotReached = 'N';

// No is the default button, so a hasty Enter leaves the members as they are.
bool AskMembersFollow(ui::Window* dialog) {
  return ui::ShowMessageBox(dialog, "Apply status to all team member?", "Team Member",
                            ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes;
}

// Prepares a new entry in the edit buffer without storing it. When no person is picked it returns
// false with the buffer and the current row untouched. The list window is disabled during the
// search, so no second command can start from it.
bool AssignTeam(ui::Window* dialog, store::CteRecord& entry, int32_t teamCompetitionId) {
  ui::EnableWindow(dialog, false);
  const int32_t personId = FindPersonId(kTeamType, nullptr);
  ui::EnableWindow(dialog, true);
  if (personId <= 0) return false;
  // The buffer may still hold the last edited entry, so it is cleared before the new values go in.
  // CTE_ID becomes 0, and BROWSE_NEW_ROW below marks the record as a new row.
  std::memset(&entry, 0, sizeof entry);
  entry.TEC_ID = teamCompetitionId;
  entry.PCT_ID = personId;
  entry.CTE_STAT = kActive;
  CopyText(entry.CTE_NAT, PersonNameById(personId, PERSON_NAME_KIND_NATION));
  BrowseCurrentId = BROWSE_NEW_ROW;
  return true;
}

// An id below 1 means that no line is selected, and nothing is changed then. After a change no row
// counts as the current one.
void ChangeMark(ui::Window* dialog, int32_t teamEntryId, QualificationMark mark) {
  if (teamEntryId < 1) return;
  ui::EnableWindow(dialog, false);
  (void)ChangeQualificationMark(teamEntryId, mark);
  ui::EnableWindow(dialog, true);
  BrowseCurrentId = BROWSE_NO_ROW;
}

// Returns false only for a command it does not know, and in that case the list is not refilled.
// Known commands refill it even when no line was selected and nothing changed.
bool RunTeamCommand(ui::Window* dialog, int id, int32_t teamCompetitionId) {
  const int32_t selected = SelectedBrowseRowId(dialog);
  switch (id) {
    case CMD_SET_FINAL_NOT_REACHED:
    case CMD_SET_ACTIVE:
      if (selected > 0) {
        // The answer only decides whether the members follow; No does not cancel the status change
        // of the team itself.
        const bool members = AskMembersFollow(dialog);
        SetTeamEntryStatus(selected, id == CMD_SET_ACTIVE ? kActive : kFinalNotReached, members);
      }
      break;
    case CMD_SET_ALL_FNR:
      // This works without a selected line, and here too the answer is passed on and does not stop
      // the command.
      SetFinalNotReachedWithoutMark(AskMembersFollow(dialog));
      break;
    case CMD_SET_QUALIFICATION_MARK:
      ChangeMark(dialog, selected, QualificationMark::Set);
      break;
    case CMD_RESET_QUALIFICATION_MARK:
      ChangeMark(dialog, selected, QualificationMark::Reset);
      break;
    case CMD_AUTO_QUALIFICATION_MARK:
      ChangeMark(dialog, selected, QualificationMark::Automatic);
      break;
    case CMD_SORT_TEAM_ENTRIES:
      (void)SortTeamEntries(teamCompetitionId);
      break;
    default:
      return false;
  }
  RefillBrowseList(dialog);
  return true;
}

}  // namespace

intptr_t BrowseTeams() {
  int32_t eventId = 0;
  int32_t teamCompetitionId = 0;
  if (!ChooseTeamCompetition(eventId, teamCompetitionId)) return ui::kIdCancel;
  // The table keeps a pointer to this record and the callbacks capture it by reference, so it has
  // to live until RunBrowseList returns.
  auto entry = std::make_unique<store::CteRecord>();
  BrowseTable table;
  table.caption = "Working with Teams";
  BindBrowseTable(table, &store::CteTable, "CTE_ID", store::CteAccess, entry.get(),
                  &store::CteRecord::CTE_ID, store::LastCteId);
  table.appendNew = [&entry, teamCompetitionId](ui::Window* dialog) {
    return AssignTeam(dialog, *entry, teamCompetitionId);
  };
  // Only OK marks the list as changed; a cancelled edit does not lead to the sort question.
  table.edit = [&entry] {
    const int result = EditTeamEntry(entry.get());
    if (result == ui::kIdOk) TeamListChanged = 1;
    return static_cast<intptr_t>(result);
  };
  table.deleteCaption = "Delete Team";
  // The members of the team stay; the entries are due a renumbering.
  table.deleteDependents = [](int32_t) { TeamListChanged = 1; };
  table.columns = TEAM_LIST_COLUMNS;
  table.rowCapacity = TEAM_LIST_ROWS;
  table.itemCount = TEAM_LIST_ROWS;
  // The competition id is captured by value, so each refill shows the teams of the competition
  // chosen at the start.
  table.fillRows = [teamCompetitionId](BrowseRows& rows) { FillTeamRows(rows, teamCompetitionId); };
  table.contextMenu = "CTE_BROWSE";
  table.command = [teamCompetitionId](ui::Window* dialog, int id, int) {
    return RunTeamCommand(dialog, id, teamCompetitionId);
  };
  // Clearing the flag here keeps a change left over from an earlier run from raising the sort
  // question.
  table.opened = [](ui::Window* dialog) {
    SetUpAssignButtons(dialog, true);
    TeamListChanged = 0;
  };
  const intptr_t result = RunBrowseList("PAR_BROWSE", table);
  // Asked once after closing and not after each edit, so the entries keep their order while the
  // operator works. The end code of the list is returned whatever the answer.
  if (TeamListChanged != 0 &&
      ui::ShowMessageBox(ShellMainWindow(), "Sort Entries?", "QEVSkorix",
                         ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes)
    (void)SortTeamEntries(teamCompetitionId);
  return result;
}

}  // namespace skx::setup
