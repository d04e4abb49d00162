/*
 * Lets the user browse, edit and delete difficulty groups through the shared browse list and
 * record dialog. BrowseDifficultyGroups owns one record buffer, which is bound to the table and
 * also handed to EditDifficultyGroup, so the dialog works on the very record the list reads and
 * writes. The edit function supplies only callbacks: one copies the record into the fields, the
 * other copies the fields back. After the list has closed, the groups used for scoring are
 * reloaded.
 */
#include "setup/masterdata/difficulty_groups.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/fields/number_fields.h"
#include "core/fields/text_fields.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/ui/controls.h"
#include "scoring/elements/element_list_load.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/masterdata/record_dialog.h"
#include "setup/masterdata/table_lines.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 40;
constexpr char kTicked = 'X';

constexpr int kAbbreviation = 3079;
constexpr int kDescription = 3080;
constexpr int kLevelCode = 2262;
constexpr int kNoLevelCode = 3086;
constexpr int kApplyShort = 2324;
constexpr int kApplyFree = 2325;
constexpr int kSort = 3082;
constexpr int kPoints = 3081;
constexpr int kLowestShort = 3085;
constexpr int kLowestFree = 3087;

// An unticked box is stored as a blank, not as a null character.
char Ticked(ui::Window* d, int id) { return ui::IsItemChecked(d, id) != 0 ? kTicked : ' '; }

}  // namespace

// Both callbacks hold the caller's pointer, so the record must outlive the dialog run. The field
// lists of open and confirm have to match, or an edit would be shown but not stored.
intptr_t EditDifficultyGroup(store::DgrRecord* group) {
  RecordDialog dialog;
  dialog.open = [group](ui::Window* d) {
    ui::SetItemText(d, kAbbreviation, group->DGR_NAME);
    ui::SetItemText(d, kDescription, group->DGR_DESC);
    ui::SetItemText(d, kLevelCode, group->DGR_CODEL);
    ui::SetItemText(d, kNoLevelCode, group->DGR_CODENL);
    ui::SetItemText(d, kApplyShort, group->DGR_APPLYS);
    ui::SetItemText(d, kApplyFree, group->DGR_APPLY);
    ui::SetItemText(d, kSort, group->DGR_SORT);
    // Points are kept as whole tenths, so 15 stands for 1.5; reading and showing must use the same
    // scale.
    SetTenthsField(d, kPoints, group->DGR_POINTS);
    // Only 'X' counts as ticked; a blank or a null character shows an empty box.
    ui::CheckItem(d, kLowestShort, group->DGR_LOWEST == kTicked ? 1 : 0);
    ui::CheckItem(d, kLowestFree, group->DGR_LOWEFP == kTicked ? 1 : 0);
  };
  // The record is written here and not while typing. No field is checked, so confirming reports
  // true for whatever was entered.
  dialog.confirm = [group](ui::Window* d) {
    ReadTextField(d, kAbbreviation, group->DGR_NAME);
    ReadTextField(d, kDescription, group->DGR_DESC);
    ReadTextField(d, kLevelCode, group->DGR_CODEL);
    ReadTextField(d, kNoLevelCode, group->DGR_CODENL);
    ReadTextField(d, kApplyShort, group->DGR_APPLYS);
    ReadTextField(d, kApplyFree, group->DGR_APPLY);
    ReadTextField(d, kSort, group->DGR_SORT);
    group->DGR_POINTS = ReadTenthsField(d, kPoints, 0);
    group->DGR_LOWEST = Ticked(d, kLowestShort);
    group->DGR_LOWEFP = Ticked(d, kLowestFree);
    return true;
  };
  return RunRecordDialog("DGR_DLG", dialog);
}

intptr_t BrowseDifficultyGroups() {
  // The current row is global to the browse lists, so an id left by another list has to be dropped
  // first.
  BrowseCurrentId = BROWSE_NO_ROW;
  // The callbacks below refer to this buffer, and it must therefore live until RunBrowseList
  // returns.
  auto group = std::make_unique<store::DgrRecord>();
  BrowseTable table;
  table.caption = "Working with Difficulty groups";
  BindRecord(table, &store::DgrTable, "DGR_ID", *group, store::DgrAccess, store::LastDgrId,
             &store::DgrRecord::DGR_ID);
  table.edit = [&group] { return EditDifficultyGroup(group.get()); };
  table.deleteQuestion = "Are You sure?";
  table.deleteCaption = "Delete difficulty group";
  table.deleteAllCaption = "Delete all difficulty groups";
  table.tabStop = kTabStop;
  table.fill = [](ui::Window* dialog) {
    // Lines follow the DGR_SORT tag, which makes the user's sort text decide the order.
    return AddTableLines(dialog, store::DgrTable, "DGR_SORT", store::DgrAccess,
                         [](const store::DgrRecord& row, std::string& line, int32_t& id) {
                           // The tab character separates abbreviation from description, which
                           // lines up at the tab stop set above.
                           line = std::string(row.DGR_NAME) + " \t" + row.DGR_DESC;
                           id = row.DGR_ID;
                           return true;
                         });
  };
  // The list's end code is kept aside because the reload comes before the return and its own
  // result is ignored.
  const intptr_t result = RunBrowseList("DBF_BROWSE", table);
  (void)scoring::LoadDifficultyGroups();  // without its tag the list stays empty
  return result;
}

}  // namespace skx::setup
