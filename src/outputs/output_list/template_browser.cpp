/*
 * Runs a modal list of the OOU rows whose EVT_ID is -1 and lets the user add, change or delete
 * them. BrowseOutputDefinitions opens the table, clears the selection and starts the dialog; the
 * dialog procedure turns list and button events into a new Selection and then calls Edit or
 * deletes the row. After an edit or a deletion the list is filled again from the table. Selection
 * and Working are shared by the whole file, so the code serves one open browser at a time.
 */
#include "outputs/output_list/template_browser.h"

#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_list/definition_editor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

namespace {

enum : int {
  kList = 2206,
  kNew = 2207,
  kDelete = 1108,
  kEdit = 1109,
  kDeleteAll = 1110,
  kClose = 2208,
  kCombo = 2313,
};

int32_t Selection = -1;  // OOU_ID worked on: -1 none, 0 a new template
store::OouRecord Working{};

void Refill(ui::Window* dialog) {
  (void)FillOutputDefinitionList(dialog);
  ui::RedrawWindow(dialog);
}

void Edit(ui::Window* dialog) {
  // A new template has no row to read yet, so Working keeps what the New command put there. If an
  // existing row cannot be read, the editor does not open.
  if (Selection != 0 && store::OouAccess(Selection, store::ACCESS_READ, &Working) != 0) return;
  // The editor gets this dialog's parent as its owner, so the dialog itself has to be disabled by
  // hand while the editor is open.
  ui::EnableWindow(dialog, false);
  const intptr_t result =
      EditOutputDefinition(ui::GetParentWindow(dialog), Working, EditorUse::TemplateBrowser);
  ui::EnableWindow(dialog, true);
  if (result == ui::kIdOk) {
    // The id of the appended row becomes the selection, so the refill below highlights the new
    // entry.
    if (Selection == 0)
      Selection = AppendOutputDefinition(Working);
    else
      (void)store::OouAccess(Selection, store::ACCESS_WRITE, &Working);
  }
  ui::SetFocus(ui::GetItem(dialog, kList));
  Refill(dialog);
}

}  // namespace

int FillOutputDefinitionList(ui::Window* dialog) {
  static const int kStops[] = {25, 90, 120};
  ui::ListSetTabStops(dialog, kList, kStops, 3);
  ui::ListClear(dialog, kList);
  xbase::Table* table = store::OouTable;
  if (table == nullptr || store::SelectTag(table, "OOU_SORT") != 0) return -1;
  store::OouRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (store::OouAccess(-1, store::ACCESS_READ, &row) != 0 || row.EVT_ID != -1) continue;
    char line[128];
    std::snprintf(line, sizeof line, "%s\t%s\t%s", row.OOU_SORT, row.OOU_ORISID, row.OOU_NAME);
    ui::ListAddItem(dialog, kList, line, row.OOU_ID);
    // With nothing selected, as after opening or deleting, the first listed row becomes the
    // selection. The 0 of a new template is left alone.
    if (Selection < 0) Selection = row.OOU_ID;
    (void)store::SelectTag(table, "OOU_SORT");
  }
  ui::ListSetCurSel(dialog, kList, ui::ListFindData(dialog, kList, Selection));
  return 0;
}

intptr_t OutputDefinitionBrowseProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t) {
  if (message == ui::kMsgInitDialog) {
    ui::SetWindowText(dialog, "Working with Messages");
    ui::ShowWindow(ui::GetItem(dialog, kCombo), false);
    ui::ShowWindow(ui::GetItem(dialog, kDeleteAll), false);
    Refill(dialog);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  const int code = ui::CommandCode(wParam);
  switch (id) {
    case kList:
      if (code == ui::kListSelChange) {
        const int index = ui::ListCurSel(dialog, kList);
        if (index >= 0) Selection = static_cast<int32_t>(ui::ListItemData(dialog, kList, index));
      } else if (code == ui::kListDoubleClick && Selection != 0) {
        Edit(dialog);
      }
      return 1;
    case kEdit:
      if (Selection != 0 && Selection > 0) Edit(dialog);
      return 1;
    case kNew:
      Working = NewTemplateDefinition();
      Selection = 0;
      Edit(dialog);
      return 1;
    case kDelete:
      // Covers both -1 and 0, since neither names a stored row.
      if (Selection < 1) return 1;
      if (ui::ShowMessageBox(dialog, "Are you sure ?", "Question",
                             ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
        return 1;
      (void)DeleteOutputDefinition(Selection);
      Selection = -1;
      Refill(dialog);
      return 1;
    case kClose:
    case ui::kIdCancel:
      ui::EndDialog(dialog, id);
      return 1;
    default:
      return 0;
  }
}

int BrowseOutputDefinitions(ui::Window* owner) {
  if (OpenOutputDefinitions() != 0) return -1;
  Selection = -1;
  (void)ui::RunModalDialog("DBF_BROWSE", owner, OutputDefinitionBrowseProc);
  return 0;
}

}  // namespace skx::outputs
