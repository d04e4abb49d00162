/*
 * Shows the elements of one group in the shared browse list and edits or deletes them. The
 * callbacks cooperate through a local ElementList: the fill callback stores the dialog there, and
 * the callbacks for new records and deletion later read the group from that dialog's combo. A
 * change of group is remembered, the current row is dropped and the list is filled again. Once the
 * list closes, element list, checksums and detail list are renewed in that order.
 */
#include "setup/masterdata/element_browser.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/setup_lists.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/xbase/field.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/masterdata/element_dialog.h"
#include "setup/masterdata/element_groups.h"
#include "setup/masterdata/element_levels.h"
#include "setup/masterdata/table_lines.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;

// Outlives the list window, so reopening the list in the same program run starts with the group
// last chosen.
char RememberedGroup = DEFAULT_ELEMENT_GROUP;

struct ElementList {
  ui::Window* dialog = nullptr;
  // The line that becomes current at the next filling (-1: the frame's rule).
  int currentLine = -1;
};

char ChosenGroup(ui::Window* dialog) {
  return static_cast<char>(GetComboSelection(dialog, BROWSE_COMBO_ID, DEFAULT_ELEMENT_GROUP));
}

// Returns 0 after filling, or -1 when the table is not open or its sort tag cannot be selected.
int FillElements(ui::Window* dialog, ElementList& list) {
  // The filter is filled on the list's first filling, with the group last chosen.
  if (ui::ListCount(dialog, BROWSE_COMBO_ID) == 0)
    FillComboEntries(dialog, BROWSE_COMBO_ID, ELEMENT_LIST_GROUPS, RememberedGroup);
  // The group can be read only now, because an empty combo would have nothing but the default to
  // offer.
  const char group = ChosenGroup(dialog);
  // Taking the value resets it to -1, so a deletion affects one filling and later ones follow the
  // frame's rule.
  const int currentLine = std::exchange(list.currentLine, -1);
  xbase::Table* rows = store::ElmTable;
  if (rows == nullptr || store::SelectTag(rows, "ELM_SORT") < 0) return -1;
  // Lines are gathered before they are shown, because the id at the wanted position must be known
  // and made current before the first line is added.
  std::vector<std::pair<std::string, int32_t>> lines;
  auto element = std::make_unique<store::ElmRecord>();
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    (void)store::ElmAccess(-1, store::ACCESS_READ, element.get());
    // The sort tag covers all groups, so the whole table is walked and other groups are passed
    // over.
    if (element->ELM_GROUP != group) continue;
    std::string line = std::string(1, element->ELM_GROUP) + " " + element->ELM_NAME + " \t";
    // Elements whose code names no pattern dance give null here and keep an empty second column.
    if (const char* dance = CompulsoryDanceName(element->ELM_CALCGR)) line += dance;
    lines.emplace_back(std::move(line), element->ELM_ID);
  }
  if (currentLine >= 0 && currentLine < static_cast<int>(lines.size()))
    BrowseCurrentId = lines[static_cast<size_t>(currentLine)].second;
  for (const auto& [text, id] : lines) AddBrowseLine(dialog, text.c_str(), id);
  return 0;
}

// Deleting all elements spares those of the other groups.
bool OtherGroup(ui::Window* dialog) {
  xbase::Field* group = store::ElmTable->FieldByName("ELM_GROUP");
  // If the field cannot be found, the row counts as foreign and is spared rather than deleted.
  return group == nullptr || group->Char() != ChosenGroup(dialog);
}

}  // namespace

intptr_t BrowseElements() {
  BrowseCurrentId = BROWSE_NO_ROW;
  auto element = std::make_unique<store::ElmRecord>();
  ElementList list;
  BrowseTable table;
  table.caption = "Elements - Scale of Values";
  BindRecord<store::ElmRecord>(table, &store::ElmTable, "ELM_ID", *element, store::ElmAccess,
                               store::LastElmId, &store::ElmRecord::ELM_ID,
                               [&list](store::ElmRecord& fresh) {
                                 // A new element starts in the group on display, so it appears in
                                 // this list once saved.
                                 fresh.ELM_GROUP = ChosenGroup(list.dialog);
                                 fresh.ELM_TYPE = ' ';
                               });
  table.edit = [&element] { return EditElement(element.get()); };
  table.deleteQuestion = "Are You sure?";
  table.deleteCaption = "Delete element";
  // The line above a deleted element becomes current.
  table.deleteDependents = [&list](int32_t id) {
    // The selection must be read while the deleted line is still in the list.
    list.currentLine = ui::ListCurSel(list.dialog, BROWSE_LIST_ID) - 1;
    (void)DeleteElementLevels(id, nullptr);  // without the tag the details stay
  };
  table.deleteAllCaption = "Delete all elements";
  table.deleteAllSkipsRow = [&list] { return OtherGroup(list.dialog); };
  table.tabStop = kTabStop;
  table.fill = [&list](ui::Window* dialog) {
    // The other callbacks use this pointer, which is null until the first filling.
    list.dialog = dialog;
    return FillElements(dialog, list);
  };
  table.opened = [](ui::Window* dialog) { ui::ShowItem(dialog, BROWSE_COMBO_ID, true); };
  table.command = [](ui::Window* dialog, int id, int code) {
    // Commands of other controls are reported as not handled.
    if (id != BROWSE_COMBO_ID) return false;
    if (code == ui::kComboSelChange) {
      // The choice is stored and the current row cleared before refilling, since the filling works
      // with both.
      RememberedGroup = ChosenGroup(dialog);
      // The current row of the group left behind is no line of this one.
      BrowseCurrentId = BROWSE_NO_ROW;
      RefillBrowseList(dialog);
    }
    return true;
  };
  const intptr_t result = RunBrowseList("DBF_BROWSE", table);
  // The lists in memory were stale while the list was open.
  (void)scoring::LoadElementList();
  (void)RefreshElementChecksums();
  (void)scoring::LoadElementDetailList();
  return result;
}

}  // namespace skx::setup
