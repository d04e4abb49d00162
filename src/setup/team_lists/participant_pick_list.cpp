/*
 * Shows the entries of an event's team categories in the shared browse dialog and hands back the
 * id of the one picked. A PickList on the caller's stack travels with the init message, stays with
 * the window as a property and carries the choice out, so the dialog's end code is not needed.
 * Each list line holds its PAR_ID as item data, which is what a selection is turned into.
 */
#include "setup/team_lists/participant_pick_list.h"

#include <cstdio>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_table.h"
#include "setup/rows/rows_by_key.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 200;
constexpr size_t kLineChars = 127;
constexpr char kSingles = 'S';

// Must outlive the dialog, which keeps only a pointer to it. The choice starts at -1, so a dialog
// that ends without one reports no entry.
struct PickList {
  int32_t eventId;
  int32_t preselection;
  int32_t chosen = -1;
};

// The entries of the category in the order of the tag CATNAT.
std::vector<store::ParRecord> CategoryEntries(int32_t categoryId) {
  std::vector<store::ParRecord> entries;
  xbase::Table* rows = store::ParTable;
  // The key is the id right-aligned in eight characters: 42 becomes six spaces and "42".
  char key[16];
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(categoryId));
  // A seek result other than 0 counts as no entries, and the category simply adds no lines.
  if (rows == nullptr ||
      store::SeekByTagKey(rows, "CATNAT", "CAT_ID", "=", key, nullptr, nullptr, nullptr) != 0)
    return entries;
  for (; !rows->Eof(); rows->Skip(1)) {
    store::ParRecord entry{};
    store::ParAccess(-1, store::ACCESS_READ, &entry);
    // The seek only finds the start of the category; the first row of another category ends the
    // run, which relies on the tag keeping a category's rows together.
    if (entry.CAT_ID != categoryId) break;
    entries.push_back(entry);
  }
  return entries;
}

// The line's id is read before the dialog is ended, while the list box can still be asked. With no
// line selected the choice is -1, and the dialog closes all the same.
void Choose(ui::Window* dialog, PickList& list) {
  const int line = ui::ListCurSel(dialog, BROWSE_LIST_ID);
  list.chosen =
      line < 0 ? -1 : static_cast<int32_t>(ui::ListItemData(dialog, BROWSE_LIST_ID, line));
  ui::EndDialog(dialog, BROWSE_CLOSE_ID);
}

// The property is set during the init message; until then the pointer is null and commands are
// left unhandled.
intptr_t PickListProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  auto* list = reinterpret_cast<PickList*>(ui::GetProp(dialog, "PAR_PICK"));
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, "PAR_PICK", lParam);
    list = reinterpret_cast<PickList*>(lParam);
    ui::SetWindowText(dialog, "List of Participants");
    // The browse template is built for editing a table. Here its editing buttons are hidden and
    // its close button is relabelled, which is why the close id below means a choice and not a
    // cancel.
    for (int id : {BROWSE_NEW_ID, BROWSE_EDIT_ID, BROWSE_DELETE_ID})
      ui::ShowItem(dialog, id, false);
    ui::SetItemText(dialog, BROWSE_CLOSE_ID, "Select");
    FillParticipantPickList(dialog, list->eventId, list->preselection);
    return 1;
  }
  if (message != ui::kMsgCommand || list == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  if (id == BROWSE_LIST_ID) {
    if (ui::CommandCode(wParam) == ui::kListDoubleClick) Choose(dialog, *list);
    return 1;
  }
  // The edit id chooses as well, although its button is hidden.
  if (id == BROWSE_CLOSE_ID || id == BROWSE_EDIT_ID) {
    Choose(dialog, *list);
    return 1;
  }
  if (id == ui::kIdCancel) {
    list->chosen = -1;
    ui::EndDialog(dialog, ui::kIdCancel);
    return 1;
  }
  return 0;
}

}  // namespace

// The tab separates the person from the category and meets the tab stop set by the fill.
std::string ParticipantPickLine(const store::ParRecord& entry, const store::CatRecord& category) {
  store::PctRecord person{};
  if (store::PctAccess(entry.PCT_ID, store::ACCESS_READ, &person) < 0)
    return "Competitor not found";
  // "%-5.5s" pads and cuts the nation to five characters, so "GER" takes five columns and the
  // names line up.
  char head[128];
  std::snprintf(head, sizeof head, "%-5.5s %s\t%s", person.PCT_NAT, person.PCT_CNAME,
                category.CAT_NAME);
  std::string line = std::string(head) + " (" + CategoryTypeName(category.CAT_TYPE, 0);
  if (category.CAT_TYPE == kSingles)
    line += std::string(" - ") + GenderName(category.CAT_GENDER, 0);
  line += ")";
  // The cut can take the closing bracket with it: a head that already fills its 127 characters
  // leaves no room for the type at all.
  if (line.size() > kLineChars) line.resize(kLineChars);
  return line;
}

// The list is emptied before the event is checked, so an event id of -1 leaves it empty. A
// preselected entry that is not among the lines leaves selected at 0, and the first line is
// highlighted.
void FillParticipantPickList(ui::Window* dialog, int32_t eventId, int32_t preselection) {
  ui::ListSetTabStops(dialog, BROWSE_LIST_ID, &kTabStop, 1);
  ui::ListClear(dialog, BROWSE_LIST_ID);
  if (eventId == -1) return;
  std::vector<store::CatRecord> categories;
  (void)ReadRowsByNumber(store::CatTable, "EVT_ID", &store::CatRecord::EVT_ID, eventId,
                         store::CatAccess, categories);
  int selected = 0;
  for (const store::CatRecord& category : categories) {
    // Only categories that belong to a team competition have a positive TEC_ID.
    if (category.TEC_ID <= 0) continue;
    for (const store::ParRecord& entry : CategoryEntries(category.CAT_ID)) {
      // Without a preselection the first entry listed takes its place, and the comparison below
      // then matches that entry.
      if (preselection <= 0) preselection = entry.PAR_ID;
      const int line = ui::ListAddItem(dialog, BROWSE_LIST_ID,
                                       ParticipantPickLine(entry, category).c_str(), entry.PAR_ID);
      if (entry.PAR_ID == preselection && selected == 0) selected = line;
    }
  }
  if (ui::ListCount(dialog, BROWSE_LIST_ID) > 0)
    ui::ListSetCurSel(dialog, BROWSE_LIST_ID, selected);
  // The reading above goes through other tags, so both tables are set back to their id tags at the
  // end.
  store::SelectTag(store::ParTable, "PAR_ID");
  store::SelectTag(store::CatTable, "CAT_ID");
}

// The result of the modal run is ignored, because the choice comes back in the struct.
int32_t PickTeamParticipant(int32_t eventId, int32_t preselection) {
  PickList list{eventId, preselection};
  (void)ui::RunModalDialog("DBF_BROWSE", ShellMainWindow(), PickListProc,
                           reinterpret_cast<intptr_t>(&list));
  return list.chosen;
}

}  // namespace skx::setup
