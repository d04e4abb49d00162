/*
 * Lists the members of one team and edits them one at a time. BrowseRoster sets the team and the
 * caption, then runs the general browse list on a table description whose callbacks fill the list,
 * prepare a new member and open the member dialog. They all share RosterTeamId and a single static
 * member buffer, so the team must be set before the list opens and only one roster can be in use
 * at a time.
 */
#include "setup/persons/roster.h"

#include <string>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_search.h"
#include "setup/rows/rows_by_key.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {

// Selects the rows that FillRosterList reads and is stamped on each new member; it keeps its value
// after the roster closes.
int32_t RosterTeamId = 0;

namespace {

constexpr int kHeadlineId = 2233;
constexpr char kMemberProperty[] = "MOT_EDIT";
constexpr char kDefaultFunction = '2';

struct Function {
  const char* text;
  char code;
};
constexpr Function kFunctions[] = {{"Captain", '1'}, {"Member", '2'}, {"Substitute Member", '3'}};

// The member the dialog edits.
store::MotRecord& MemberBuffer() {
  // Static because the browse table holds its address and the callbacks use it long after
  // RosterTable has returned.
  static store::MotRecord member;
  return member;
}

std::string MemberLine(const store::MotRecord& member) {
  store::PctRecord person{};
  // An id of 0 or less is not looked up at all, and a person that cannot be read gives the same
  // text, so the member still has a line that can be selected. The tab separates name and
  // function.
  if (member.PCT_ID <= 0 || store::PctAccess(member.PCT_ID, store::ACCESS_READ, &person) != 0)
    return "Member not assigned";
  return std::string(person.PCT_CNAME) + "\t" + TeamMemberFunctionText(member.MOT_TYPE);
}

BrowseTable RosterTable() {
  BrowseTable table;
  table.caption = "Working with Team Members";
  BindBrowseTable(table, &store::MotTable, "MOT_ID", store::MotAccess, &MemberBuffer(),
                  &store::MotRecord::MOT_ID, store::LastMotId);
  table.prepareNew = [] {
    // Emptying the whole record keeps the person and id of the member edited before out of the new
    // one.
    MemberBuffer() = {};
    MemberBuffer().TEAM_ID = RosterTeamId;
    MemberBuffer().MOT_TYPE = kDefaultFunction;
  };
  table.edit = [] {
    return ui::RunModalDialog("MOT_DLG", ShellMainWindow(), RosterMemberDialogProc,
                              reinterpret_cast<intptr_t>(&MemberBuffer()));
  };
  table.deleteQuestion = " Are You sure?";
  table.deleteCaption = "Delete team member";
  table.tabStop = ROSTER_TAB_STOP;
  table.showSelection = true;
  table.selectFirstWhenUnmatched = true;
  table.fill = FillRosterList;
  return table;
}

// Both ways out pass through here, so the link attached at the start is always detached before the
// dialog ends. The chosen person must be read from the link before this call.
void EndMember(ui::Window* dialog, int result) {
  DetachPersonLink(dialog, ROSTER_SKATER_ID);
  ui::RemoveProp(dialog, kMemberProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

int FillRosterList(ui::Window* dialog) {
  std::vector<store::MotRecord> members;
  // Rows are collected first and turned into lines afterwards, so the person lookups in MemberLine
  // do not run in the middle of the walk through the team's rows.
  const int found = ReadRowsByNumber(store::MotTable, "TEAM_ID", &store::MotRecord::TEAM_ID,
                                     RosterTeamId, store::MotAccess, members);
  for (const store::MotRecord& member : members)
    AddBrowseLine(dialog, MemberLine(member).c_str(), member.MOT_ID);
  // The read went by TEAM_ID, while the browse list is bound to MOT_ID, so that tag is selected
  // again before returning. A closed table or missing tag gives -1, even if lines were added.
  if (store::MotTable == nullptr || store::SelectTag(store::MotTable, "MOT_ID") < 0) return -1;
  return found;
}

intptr_t BrowseRoster(int32_t teamId, const char* teamName) {
  // Must be set before the list runs, since filling it reads this id. The caption set next also
  // serves as the headline of the member dialog.
  RosterTeamId = teamId;
  CopyText(SelectionCaption, sizeof SelectionCaption, teamName);
  // The roster may open from an edit dialog of another list: that list's
  // current row comes back when the roster closes.
  const int32_t outerRow = BrowseCurrentId;
  BrowseCurrentId = BROWSE_NO_ROW;
  BrowseTable table = RosterTable();
  const intptr_t result = RunBrowseList("DBF_BROWSE", table);
  BrowseCurrentId = outerRow;
  return result;
}

intptr_t RosterMemberDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* member = reinterpret_cast<store::MotRecord*>(lParam);
    ui::SetProp(dialog, kMemberProperty, lParam);
    (void)AttachPersonLink(dialog, ROSTER_SKATER_ID, member->PCT_ID);
    ResetCombo(dialog, ROSTER_TYPE_ID);
    for (const Function& function : kFunctions)
      AddComboItem(dialog, ROSTER_TYPE_ID, function.text, function.code);
    SelectComboItem(dialog, ROSTER_TYPE_ID, member->MOT_TYPE);
    ui::SetItemText(dialog, kHeadlineId, SelectionCaption);
    return 1;
  }
  // Painting needs only the draw data, so it is handled before the check for a member.
  if (message == ui::kMsgDrawItem)
    return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
  auto* member = reinterpret_cast<store::MotRecord*>(ui::GetProp(dialog, kMemberProperty));
  if (message != ui::kMsgCommand || member == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case ROSTER_SKATER_ID:
      (void)SearchPersonLink(dialog, ROSTER_SKATER_ID, "PER", "CMP");
      return 1;
    case ui::kIdOk:
      // The buffer changes only on OK, so Cancel leaves the member as it was opened. With no
      // function selected, the member gets '2'.
      member->MOT_TYPE =
          static_cast<char>(GetComboSelection(dialog, ROSTER_TYPE_ID, kDefaultFunction));
      member->PCT_ID = GetPersonLink(dialog, ROSTER_SKATER_ID);
      EndMember(dialog, ui::kIdOk);
      return 1;
    case ui::kIdCancel:
      EndMember(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::setup
