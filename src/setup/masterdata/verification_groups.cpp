/*
 * Lists the verification groups, edits one and removes its rules with it. BrowseVerificationGroups
 * owns the record buffer that EditVerificationGroup works on. OK and the rules button both read
 * the controls through CopyFields; the button then goes on to ListRules, which writes the group
 * and opens its rule list. Deleting a group reaches DeleteRules through the list's
 * deleteDependents callback.
 */
#include "setup/masterdata/verification_groups.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/fields/shared_fillers.h"
#include "core/fields/text_fields.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "platform/xbase/field.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/events/combo_tables.h"
#include "setup/masterdata/record_dialog.h"
#include "setup/masterdata/table_lines.h"
#include "setup/masterdata/verification_rules.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 20;
constexpr size_t kLineChars = 63;
// One letter serves both combos: it is the default category type and also the segment type "Short
// Program/Dance".
constexpr char kDefaultType = 'S';

constexpr int kName = 3128;
constexpr int kExternalRef = 3131;
constexpr int kRegNo = 3132;
constexpr int kCategoryType = 2027;
constexpr int kSegmentType = 2259;
constexpr int kRules = 3;

constexpr ComboEntry kSegmentTypes[] = {{"Short Program/Dance", 'S'}, {"Free Skating/Dance", 'F'}};

void CopyFields(ui::Window* d, store::WbgRecord& group) {
  ReadTextField(d, kName, group.WBG_NAME);
  ReadTextField(d, kExternalRef, group.WBG_EXTDT);
  ReadTextField(d, kRegNo, group.WBG_REGNO);
  group.CAT_TYPE = static_cast<char>(GetComboSelection(d, kCategoryType, kDefaultType));
  group.SCP_TYPE = static_cast<char>(GetComboSelection(d, kSegmentType, kDefaultType));
}

// Needs a stored group, since the row is written by its id. A Cancel in the dialog afterwards does
// not take this write back.
void ListRules(ui::Window* d, store::WbgRecord& group) {
  // Copied first, so that the row and the rule list get the types now chosen in the combos, not
  // those the dialog opened with.
  CopyFields(d, group);
  (void)store::WbgAccess(group.WBG_ID, store::ACCESS_WRITE, &group);
  // The dialog takes no input while the rule list runs, so the group cannot be changed or closed
  // underneath it.
  ui::EnableWindow(d, false);
  (void)BrowseVerificationRules(group.WBG_ID, group.CAT_TYPE, group.SCP_TYPE);
  ui::EnableWindow(d, true);
}

// The group's rules go first, and the rule table is packed.
void DeleteRules(int32_t groupId) {
  BeginWaitCursor();
  xbase::Table* rules = store::WbpTable;
  xbase::Field* id = rules->FieldByName("WBP_ID");
  xbase::Field* owner = rules->FieldByName("WBP_WBG_ID");
  // The ids are gathered before anything is deleted, because the seeks below move the table's
  // current row and would upset this walk.
  std::vector<int32_t> ids;
  // If either field is missing, the loop does not run and no rule is deleted.
  for (rules->Top(); id != nullptr && owner != nullptr && !rules->Eof(); rules->Skip(1)) {
    if (owner->Int() == groupId) ids.push_back(id->Int());
  }
  // The rule table has no id of its own among the synchronised tables, so
  // each rule is sought here before it is deleted.
  char key[16];
  for (int32_t rule : ids) {
    // The key is the id right-aligned to 8 places: rule 42 becomes six blanks and "42". Even the
    // longest 32-bit number, 11 characters with its sign, fits the buffer.
    std::snprintf(key, sizeof key, "%8d", rule);
    if (store::SeekByTagKey(rules, "WBP_ID", "WBP_ID", "=", key, nullptr, nullptr, nullptr) == 0)
      (void)store::DeleteCurrentRecord(rules, 0, rule, 0);
  }
  (void)rules->Pack();  // a pack that fails leaves the deleted rows marked
  EndWaitCursor();
}

}  // namespace

intptr_t EditVerificationGroup(store::WbgRecord* group) {
  RecordDialog dialog;
  dialog.open = [group](ui::Window* d) {
    ui::SetItemText(d, kName, group->WBG_NAME);
    ui::SetItemText(d, kExternalRef, group->WBG_EXTDT);
    ui::SetItemText(d, kRegNo, group->WBG_REGNO);
    FillComboEntries(d, kCategoryType, CATEGORY_TYPE_ENTRIES, group->CAT_TYPE);
    FillComboEntries(d, kSegmentType, kSegmentTypes, group->SCP_TYPE);
    // A new group still has the id 0 from BindRecord's clearing, and rules are tied to their group
    // by its id.
    ui::EnableItem(d, kRules, group->WBG_ID != 0);
  };
  dialog.confirm = [group](ui::Window* d) {
    CopyFields(d, *group);
    return true;
  };
  dialog.command = [group](ui::Window* d, int id, int) {
    if (id != kRules) return false;
    ListRules(d, *group);
    return true;
  };
  return RunRecordDialog("WBG_DLG", dialog);
}

intptr_t BrowseVerificationGroups() {
  BrowseCurrentId = BROWSE_NO_ROW;
  auto group = std::make_unique<store::WbgRecord>();
  BrowseTable table;
  table.caption = "Working with Program Verification Groups";
  // LastWbgId is at least 2: new groups count from 3.
  BindRecord<store::WbgRecord>(table, &store::WbgTable, "WBG_ID", *group, store::WbgAccess,
                               store::LastWbgId, &store::WbgRecord::WBG_ID,
                               [](store::WbgRecord& fresh) {
                                 // Runs after the record is cleared; without it both types would
                                 // be '\0', which is no entry of kSegmentTypes.
                                 fresh.CAT_TYPE = kDefaultType;
                                 fresh.SCP_TYPE = kDefaultType;
                               });
  table.edit = [&group] { return EditVerificationGroup(group.get()); };
  table.deleteQuestion = "Are You sure?";
  table.deleteCaption = "Delete verification group";
  table.deleteDependents = DeleteRules;
  table.tabStop = kTabStop;
  table.fill = [](ui::Window* dialog) {
    return AddTableLines(dialog, store::WbgTable, "WBG_ID", store::WbgAccess,
                         [](const store::WbgRecord& row, std::string& line, int32_t& id) {
                           // Three columns split by tabs; the two separators take 4 of the 63
                           // characters, and a long name is what gets cut.
                           line =
                               CutLine(std::string(CategoryTypeName(row.CAT_TYPE, 1)) + " \t" +
                                           SegmentTypeName(row.SCP_TYPE, 1) + " \t" + row.WBG_NAME,
                                       kLineChars);
                           id = row.WBG_ID;
                           return true;
                         });
  };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
