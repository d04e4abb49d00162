/*
 * Runs the list of a team's members, where participants are assigned, edited, marked and removed.
 * BrowseTeamMembers has the team chosen, stores the choice in the shared ids and hands a
 * BrowseTable with callbacks to the browse frame. New goes to AssignMember, the context menu to
 * RunMemberCommand, and closing to MayCloseTeamMemberList. Assigning and editing share the one
 * member record in MemberList.
 */
#include "setup/team_lists/team_member_browser.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/team_lists/participant_pick_list.h"
#include "setup/team_lists/team_list_commands.h"
#include "setup/team_lists/team_list_frame.h"
#include "setup/team_lists/team_list_rows.h"
#include "setup/team_lists/team_member_check.h"
#include "setup/team_lists/team_member_dialog.h"
#include "setup/teams/team_status.h"

namespace skx::setup {
namespace {

constexpr char kActive = 'A';
constexpr char kOlympicCompetition = 'O';

// What the callbacks share during one run of the list: the chosen ids and the record that the
// browse table is bound to.
struct MemberList {
  int32_t eventId;
  int32_t teamCompetitionId;
  int32_t teamEntryId;
  store::TemRecord member{};
};

// Lets the user pick a participant and builds the new member in list.member from that entry, its
// person and its category. False means nothing was picked, and the record and BrowseCurrentId are
// then unchanged.
bool AssignMember(ui::Window* dialog, MemberList& list) {
  // The list is locked while the pick list is open. It is enabled again before the result is
  // tested, so a cancelled pick does not leave it locked.
  ui::EnableWindow(dialog, false);
  int32_t preselection = -1;
  store::TemRecord selected{};
  const int32_t selectedId = SelectedBrowseRowId(dialog);
  // The participant of the selected row is offered first; without a selected or readable row the
  // value stays -1.
  if (selectedId > 0 && store::TemAccess(selectedId, store::ACCESS_READ, &selected) == 0)
    preselection = selected.PAR_ID;
  const int32_t entryId = PickTeamParticipant(list.eventId, preselection);
  ui::EnableWindow(dialog, true);
  if (entryId <= 0) return false;
  store::TemRecord& member = list.member;
  // The record may still hold the row used last, so all of it is cleared, TEM_ID included, before
  // the new links go in.
  std::memset(&member, 0, sizeof member);
  member.CTE_ID = list.teamEntryId;
  member.TEC_ID = list.teamCompetitionId;
  member.PAR_ID = entryId;
  member.TEM_STAT = kActive;
  // The participant's entry leads to both the person and the category. The records start zeroed,
  // so a failed read gives 0 for the fields taken from them and not leftover values.
  store::ParRecord entry{};
  (void)store::ParAccess(entryId, store::ACCESS_READ, &entry);
  member.PCT_ID = entry.PCT_ID;
  store::CatRecord category{};
  (void)store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category);
  member.TEM_CATTYP = category.CAT_TYPE;
  BrowseCurrentId = BROWSE_NEW_ROW;
  return true;
}

// Handles one context menu command. Set and reset share a case, and the comparison with the set
// command yields the 1 or 0 to store. An unknown id returns false without refilling the list.
bool RunMemberCommand(ui::Window* dialog, int id, int32_t teamEntryId) {
  const int32_t selected = SelectedBrowseRowId(dialog);
  switch (id) {
    case CMD_SET_QUALI_MEMBER:
    case CMD_RESET_QUALI_MEMBER:
      (void)SetQualiMemberById(selected, id == CMD_SET_QUALI_MEMBER ? 1 : 0);
      break;
    case CMD_SET_FINAL_MEMBER:
    case CMD_RESET_FINAL_MEMBER:
      (void)SetFinalMemberById(selected, id == CMD_SET_FINAL_MEMBER ? 1 : 0);
      break;
    // The commands for all members go by the team entry of the list and ignore the selected row.
    case CMD_SET_ALL_QUALI_MEMBERS:
    case CMD_RESET_ALL_QUALI_MEMBERS:
      (void)SetAllQualiMembers(id == CMD_SET_ALL_QUALI_MEMBERS ? 1 : 0, teamEntryId);
      break;
    case CMD_SET_ALL_FINAL_MEMBERS:
    case CMD_RESET_ALL_FINAL_MEMBERS:
      (void)SetAllFinalMembers(id == CMD_SET_ALL_FINAL_MEMBERS ? 1 : 0, teamEntryId);
      break;
    default:
      return false;
  }
  // A command without a member changes nothing; the rows are shown anew.
  RefillBrowseList(dialog);
  return true;
}

}  // namespace

// Checks the listed members for a conflict, writes the team entry back and asks before closing if
// needed. The write comes before any question, so it happens even when the user then stays in the
// list.
bool MayCloseTeamMemberList(ui::Window* dialog, int32_t eventId, int32_t teamEntryId) {
  std::vector<int32_t> memberIds;
  // Only rows with a positive id stand for a stored member.
  for (const BrowseRows::Row& row : CurrentBrowseRows().rows)
    if (row.id > 0) memberIds.push_back(row.id);
  // Null means no conflict; otherwise the text becomes the end of the message below.
  const char* tail = FindTeamMemberConflict(memberIds);
  // The team entry is written back as it was read, so the peer instance gets
  // it once more.
  store::CteRecord entry{};
  if (store::CteAccess(teamEntryId, store::ACCESS_READ, &entry) == 0)
    (void)store::CteAccess(teamEntryId, store::ACCESS_WRITE, &entry);
  // Zeroed first, so an event that cannot be read does not count as Olympic and the list closes
  // without a question.
  store::EvtRecord event{};
  (void)store::EvtAccess(eventId, store::ACCESS_READ, &event);
  // The warning needs both a conflict and an Olympic event; other events may close with the same
  // conflict.
  if (tail == nullptr || event.EVT_CMPTYP != kOlympicCompetition) return true;
  const std::string text =
      std::string("There are more than one team member participating in the same category ") + tail;
  // OK closes the list in spite of the conflict, Cancel keeps it open for correction.
  return ui::ShowMessageBox(dialog, text, "Team Members", ui::kBoxOkCancel) == ui::kIdOk;
}

intptr_t BrowseTeamMembers() {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t teamCompetitionId = block::Live->LoadedTeamCompetitionId;
  int32_t teamEntryId = block::Live->SelectedTeamEntryId;
  // The loaded event, competition and team go in as the starting choice and come back as the
  // chosen ones. On cancel the shared ids stay as they were.
  if (SelectTeam(&eventId, &teamCompetitionId, &teamEntryId, SelectionCaption) != 1)
    return ui::kIdCancel;
  block::Live->LoadedEventId = BrowseEventId = eventId;
  block::Live->LoadedTeamCompetitionId = BrowseTeamCompetitionId = teamCompetitionId;
  block::Live->SelectedTeamEntryId = BrowseTeamEntryId = teamEntryId;
  BrowseCurrentId = BROWSE_NO_ROW;
  // The callbacks and the table binding refer to this object, so it has to live until
  // RunBrowseList returns.
  auto list = std::make_unique<MemberList>(MemberList{eventId, teamCompetitionId, teamEntryId});
  MemberList& l = *list;
  BrowseTable table;
  table.caption = "Working with Team Members";
  BindBrowseTable(table, &store::TemTable, "TEM_ID", store::TemAccess, &l.member,
                  &store::TemRecord::TEM_ID, store::LastTemId);
  // A new member comes from a pick that can be cancelled, so this callback reports whether there
  // is a row to add.
  table.appendNew = [&l](ui::Window* dialog) { return AssignMember(dialog, l); };
  table.edit = [&l] { return static_cast<intptr_t>(EditTeamMember(&l.member)); };
  table.deleteCaption = "Team Member";
  table.columns = TEAM_MEMBER_LIST_COLUMNS;
  // The same limit at which FillTeamMemberRows stops adding rows.
  table.rowCapacity = TEAM_MEMBER_LIST_ROWS;
  table.itemCount = TEAM_MEMBER_LIST_ROWS;
  // The team entry id is captured by value, so the list keeps to its team even if the shared ids
  // change while it is open.
  table.fillRows = [teamEntryId](BrowseRows& rows) { FillTeamMemberRows(rows, teamEntryId); };
  table.contextMenu = "TEM_BROWSE";
  table.command = [teamEntryId](ui::Window* dialog, int id, int) {
    return RunMemberCommand(dialog, id, teamEntryId);
  };
  table.opened = [](ui::Window* dialog) { SetUpAssignButtons(dialog, true); };
  table.mayClose = [eventId, teamEntryId](ui::Window* dialog) {
    return MayCloseTeamMemberList(dialog, eventId, teamEntryId);
  };
  return RunBrowseList("PAR_BROWSE", table);
}

}  // namespace skx::setup
