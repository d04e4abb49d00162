/*
 * Runs the list dialog of one table and its New, Edit, Delete and Close flows. RunBrowseList puts
 * an OpenList on a stack and routes the dialog's messages to Open, Command, Notify and Layout,
 * which reach the table through the callbacks of its BrowseTable. A list box keeps each row's id
 * as item data, whereas a list view asks for its texts, which the frame holds in BrowseRows.
 * BrowseCurrentId carries the current row between list, edit dialog and callbacks, and after an
 * edit or a delete the list is filled again from the table.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/fields/shared_fillers.h"
#include "core/store/field_transfer.h"
#include "core/store/row_delete.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

// Layout of the list-view lists, in pixels of the dialog's window.
constexpr int kViewLeft = 1;
// Also the top of the button column, so the first button lines up with the view.
constexpr int kViewTop = 30;
constexpr int kViewWidthMargin = 80;
constexpr int kViewHeightMargin = 70;
constexpr int kButtonGap = 4;
constexpr int kButtonStep = 30;
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 24;
constexpr const char* kShortcutMenu = "SHORTCUT_MENU";

// State of one running list, owned by RunBrowseList's stack frame. pendingNew tells Edit to keep
// BrowseCurrentId instead of taking the selected item's id. rememberedLine is the list-box line of
// the current row, -1 until AddBrowseLine meets it.
struct OpenList {
  BrowseTable* table = nullptr;
  int viewId = 0;  // 0 for a list-box list
  BrowseRows rows;
  bool pendingNew = false;
  int rememberedLine = -1;
  bool ListView() const { return viewId != 0; }
};

// The open lists, innermost last (a list may open from an edit dialog).
std::vector<OpenList*>& OpenLists() {
  static std::vector<OpenList*> lists;
  return lists;
}

ui::Window* View(ui::Window* dialog, const OpenList& list) {
  return ui::GetItem(dialog, list.viewId);
}

// The id of the selected item's row; below 1 when none is selected or the
// row is empty.
int32_t SelectedRowId(ui::Window* dialog, const OpenList& list) {
  // Item n shows row n, so the item number serves directly as the row index.
  const int item = ui::ListViewSelected(View(dialog, list));
  if (item < 0 || item >= static_cast<int>(list.rows.rows.size())) return -1;
  return list.rows.rows[static_cast<size_t>(item)].id;
}

void SelectRowWithId(ui::Window* dialog, const OpenList& list, int32_t id) {
  // Rows past the item count are held but have no list item to select.
  for (size_t i = 0; i < list.rows.rows.size() && static_cast<int>(i) < list.rows.items; ++i) {
    // Empty rows carry id -1, the same value as "no current row". Without the test for id > 0 an
    // empty row would be selected.
    if (list.rows.rows[i].id == id && id > 0) {
      ui::ListViewSelect(View(dialog, list), static_cast<int>(i));
      ui::ListViewEnsureVisible(View(dialog, list), static_cast<int>(i));
      return;
    }
  }
}

void Fill(ui::Window* dialog, OpenList& list) {
  BrowseTable& table = *list.table;
  if (list.ListView()) {
    // Add fills the first empty row it finds, so the old rows must be emptied before the filler
    // runs. The refresh then makes the view ask Notify for the new texts.
    list.rows.Clear();
    if (table.fillRows) table.fillRows(list.rows);
    ui::ListViewRefresh(View(dialog, list));
    return;
  }
  if (table.showSelection) ui::SetItemText(dialog, BROWSE_CAPTION_ID, SelectionCaption);
  if (table.tabStop > 0) ui::ListSetTabStops(dialog, BROWSE_LIST_ID, &table.tabStop, 1);
  ui::ListClear(dialog, BROWSE_LIST_ID);
  // Reset before the filler runs, because AddBrowseLine sets it again while lines are added.
  list.rememberedLine = -1;
  if (table.fill) table.fill(dialog);
  if (list.rememberedLine >= 0)
    ui::ListSetCurSel(dialog, BROWSE_LIST_ID, list.rememberedLine);
  else if (table.selectFirstWhenUnmatched && ui::ListCount(dialog, BROWSE_LIST_ID) > 0)
    ui::ListSetCurSel(dialog, BROWSE_LIST_ID, 0);
}

// The current row is found again by its id, since it may stand on another line after the fill.
// Fill does this itself for a list box.
void Refill(ui::Window* dialog, OpenList& list) {
  Fill(dialog, list);
  if (list.ListView()) SelectRowWithId(dialog, list, BrowseCurrentId);
  ui::RedrawWindow(dialog);
}

void Layout(ui::Window* dialog, const OpenList& list) {
  const ui::Rect window = ui::GetWindowRect(dialog);
  // A window 600 wide and 400 high gives a view of 520 by 330, with the buttons starting at x = 1
  // + 520 + 4 = 525.
  const int width = window.Width() - kViewWidthMargin;
  ui::MoveWindow(View(dialog, list), kViewLeft, kViewTop, width,
                 window.Height() - kViewHeightMargin);
  // The buttons of the list stand in one column beside it: the shared ones,
  // then Import where the dialog has it and Delete All where it is offered.
  int y = kViewTop;
  // y advances only for a button that is placed, so a missing one leaves no gap. Without Import,
  // the first four stand at 30, 60, 90 and 120, and Delete All follows at 150.
  for (int id : {BROWSE_NEW_ID, BROWSE_DELETE_ID, BROWSE_EDIT_ID, BROWSE_CLOSE_ID, BROWSE_IMPORT_ID,
                 BROWSE_DELETE_ALL_ID}) {
    ui::Window* button = ui::GetItem(dialog, id);
    if (button == nullptr) continue;
    if (id == BROWSE_DELETE_ALL_ID && list.table->deleteAllCaption == nullptr) continue;
    ui::MoveWindow(button, kViewLeft + width + kButtonGap, y, kButtonWidth, kButtonHeight);
    y += kButtonStep;
  }
}

void Open(ui::Window* dialog, OpenList& list) {
  BrowseTable& table = *list.table;
  if (table.caption != nullptr) ui::SetWindowText(dialog, table.caption);
  if (table.deleteAllCaption != nullptr) ui::ShowItem(dialog, BROWSE_DELETE_ALL_ID, true);
  if (list.ListView()) {
    ui::Window* view = View(dialog, list);
    ui::ListViewSetMode(view, 1);
    ui::ListViewSetOptions(view,
                           ui::kStyleSingleSel | ui::kStyleShowSelAlways | ui::kStyleFullRowSelect |
                               ui::kStyleGridLines,
                           true);
    int column = 0;
    for (const BrowseColumn& c : table.columns)
      ui::ListViewInsertColumn(view, column++, c.header, c.width, c.align);
    // Sized to full capacity before the first fill, because Add reuses empty rows and never
    // appends one.
    list.rows.rows.assign(static_cast<size_t>(table.rowCapacity), {});
    list.rows.items = std::min(table.itemCount, table.rowCapacity);
    // Each item stores its own index as item data, which Notify later uses to find the row.
    for (int item = 0; item < list.rows.items; ++item)
      ui::ListViewInsertCallbackItem(view, item, item);
    Fill(dialog, list);
    ui::ListViewSelect(view, 0);
    Layout(dialog, list);
  } else {
    Fill(dialog, list);
  }
  // Called last so that the table's own setup finds the columns and rows in place.
  if (table.opened) table.opened(dialog);
}

void Edit(ui::Window* dialog, OpenList& list) {
  BrowseTable& table = *list.table;
  if (list.ListView()) {
    // A new record has no selected item yet; BrowseCurrentId was set by New. The flag is used up
    // here so that the next Edit follows the selection again.
    if (list.pendingNew) {
      list.pendingNew = false;
    } else {
      const int32_t id = SelectedRowId(dialog, list);
      if (id < 1) return;
      BrowseCurrentId = id;
    }
  }
  // An existing row is read into the buffer first, and a failed read ends the edit. Id 0 skips the
  // read and keeps what prepareNew put there; a negative id means there is nothing to edit.
  if (BrowseCurrentId > 0) {
    if (table.access(BrowseCurrentId, store::ACCESS_READ) != 0) return;
  } else if (BrowseCurrentId < 0) {
    return;
  }
  // The edit dialog is modal over the main window, not over this list, so the list is disabled by
  // hand while it runs.
  ui::EnableWindow(dialog, false);
  // A table without an edit dialog counts as cancelled, so nothing is written.
  const intptr_t result = table.edit ? table.edit() : intptr_t{ui::kIdCancel};
  ui::EnableWindow(dialog, true);
  if (result == ui::kIdOk) {
    if (BrowseCurrentId == BROWSE_NEW_ROW) {
      // The highest id, the appended row and its write belong together.
      xbase::Table* rows = *table.table;
      (void)rows->LockAppend();  // appends lock for themselves anyway
      // Taken under the append lock: with 41 as the highest id the new row gets 42. The id goes
      // into the buffer before the write so that the row is stored with it.
      const int32_t id = table.lastId() + 1;
      table.setBufferId(id);
      // Id -1 writes to the current row, the one just appended. It cannot be sought by its id
      // before this write.
      if (rows->AppendBlank() == xbase::kOk) table.access(-1, store::ACCESS_WRITE);
      (void)rows->UnlockAppend();
      BrowseCurrentId = id;
    }
    table.access(BrowseCurrentId, store::ACCESS_WRITE);
  }
  ui::SetFocus(dialog);
  // Runs after a cancel as well.
  Refill(dialog, list);
}

void New(ui::Window* dialog, OpenList& list) {
  if (list.table->appendNew) {
    // The row it made current is edited, not the selected item's.
    if (!list.table->appendNew(dialog)) return;
    // Set before Edit, or a list view would swap the new row for the selected one.
    list.pendingNew = true;
    Edit(dialog, list);
    return;
  }
  // The defaults must be in the buffer before Edit, which reads no row for id 0 and passes the
  // buffer to the dialog as it is.
  if (list.table->prepareNew) list.table->prepareNew();
  BrowseCurrentId = BROWSE_NEW_ROW;
  list.pendingNew = true;
  Edit(dialog, list);
}

bool Ask(ui::Window* dialog, const char* question, const char* caption) {
  // The second button, No, is the default, so pressing Enter at once deletes nothing.
  return ui::ShowMessageBox(dialog, question, caption,
                            ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes;
}

// Positions the table on the row of the id; false when there is none.
bool SeekRow(xbase::Table* rows, const char* idTag, int32_t id) {
  char key[16];
  // The id is right-aligned to eight characters: 42 becomes six blanks and "42". Sixteen bytes
  // hold even the longest 32-bit value with its sign.
  std::snprintf(key, sizeof key, "%8d", id);
  return store::SeekByTagKey(rows, idTag, idTag, "=", key, nullptr, nullptr, nullptr) == 0;
}

void DeleteRow(const BrowseTable& table, int32_t id) {
  xbase::Table* rows = *table.table;
  if (!SeekRow(rows, table.idTag, id)) return;
  if (table.deleteDependents) {
    table.deleteDependents(id);
    // DeleteCurrentRecord works on the current row, so the row is sought again in case removing
    // the dependents moved the table. If it is gone, nothing more is deleted.
    if (!SeekRow(rows, table.idTag, id)) return;
  }
  (void)store::DeleteCurrentRecord(rows, 0, id, 0);
}

void Delete(ui::Window* dialog, OpenList& list) {
  if (list.ListView()) {
    // A list view takes the row from its selection here; in a list box, Command already set
    // BrowseCurrentId when the selection changed.
    const int32_t id = SelectedRowId(dialog, list);
    if (id < 1) return;
    BrowseCurrentId = id;
  }
  if (!Ask(dialog, list.table->deleteQuestion, list.table->deleteCaption)) return;
  if (BrowseCurrentId > 0) DeleteRow(*list.table, BrowseCurrentId);
  if (list.table->packAfterDelete) (void)(*list.table->table)->Pack();  // else stays marked
  // The deleted id must not stay current. In a list box, the refill then makes the first line
  // added the current row.
  BrowseCurrentId = BROWSE_NO_ROW;
  Refill(dialog, list);
}

void DeleteAll(ui::Window* dialog, OpenList& list) {
  BrowseTable& table = *list.table;
  if (!Ask(dialog, "Are You sure?", table.deleteAllCaption)) return;
  BeginWaitCursor();
  xbase::Table* rows = *table.table;
  // The ids first: a deleted row leaves the order being walked.
  std::vector<int32_t> ids;
  // The id field bears the same name as the tag. Without that field the walk collects nothing and
  // no row is deleted.
  xbase::Field* idField = rows->FieldByName(table.idTag);
  for (rows->Top(); idField != nullptr && !rows->Eof(); rows->Skip(1)) {
    // The callback takes no id and judges the table's current row, so it is asked during the walk
    // and not in the delete loop.
    if (table.deleteAllSkipsRow && table.deleteAllSkipsRow()) continue;
    ids.push_back(idField->Int());
  }
  // Going through DeleteRow removes the dependents of each row too.
  for (int32_t id : ids) DeleteRow(table, id);
  (void)rows->Pack();  // a pack that fails leaves the deleted rows marked
  BrowseCurrentId = BROWSE_NO_ROW;
  Open(dialog, list);
  ui::RedrawWindow(dialog);
  EndWaitCursor();
}

void ShowContextMenu(ui::Window* dialog, const OpenList& list, intptr_t screenPoint) {
  const ui::Point at = ui::UnpackPoint(screenPoint);
  const ui::Point inside = ui::ScreenToClient(dialog, at);
  const ui::Rect client = ui::GetClientRect(dialog);
  // A click outside the client area, such as on the title bar, opens no menu.
  if (inside.x < 0 || inside.y < 0 || inside.x >= client.right || inside.y >= client.bottom) return;
  ui::Menu* menu = ui::LoadMenu(kShortcutMenu);
  if (menu == nullptr) return;
  for (int i = 0; i < ui::MenuItemCount(menu); ++i) {
    // The submenu is found by its caption, so the text in the resource must match the table's
    // contextMenu. The popup takes the screen point, not the client point used for the test above.
    if (ui::GetMenuText(menu, i, ui::By::Position) == list.table->contextMenu) {
      ui::TrackPopupMenu(ui::GetSubMenu(menu, i), at.x, at.y, dialog);
      break;
    }
  }
  ui::DestroyMenu(menu);
}

intptr_t Notify(ui::Window* dialog, OpenList& list, intptr_t lParam) {
  auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
  // Other controls may notify the dialog too; only the list view is served.
  if (header->id != list.viewId) return 0;
  if (header->code == ui::kListViewGetDispInfo) {
    auto* info = reinterpret_cast<ui::ListViewDisplayInfo*>(lParam);
    // The item data is the row index given when the item was inserted in Open.
    const size_t row = static_cast<size_t>(info->itemData);
    if (!info->wantText || row >= list.rows.rows.size()) return 1;
    const BrowseRows::Row& r = list.rows.rows[row];
    // An empty row, or a column beyond the row's texts, leaves the text unset. textMax limits the
    // copy to the control's buffer.
    if (r.id > 0 && info->subItem < static_cast<int>(r.texts.size()))
      CopyText(info->text, static_cast<size_t>(info->textMax),
               r.texts[static_cast<size_t>(info->subItem)].c_str());
    return 1;
  }
  if (header->code == ui::kListViewItemActivate) {
    // Activating an empty row does nothing.
    if (SelectedRowId(dialog, list) > 0) Edit(dialog, list);
    return 1;
  }
  return 0;
}

intptr_t Command(ui::Window* dialog, OpenList& list, uintptr_t wParam) {
  const int id = ui::CommandId(wParam);
  const int code = ui::CommandCode(wParam);
  if (id == BROWSE_LIST_ID && !list.ListView()) {
    const int line = ui::ListCurSel(dialog, BROWSE_LIST_ID);
    // Keeps BrowseCurrentId on the chosen line, which is where Edit and Delete of a list box take
    // their row from.
    if (code == ui::kListSelChange && line >= 0)
      BrowseCurrentId = static_cast<int32_t>(ui::ListItemData(dialog, BROWSE_LIST_ID, line));
    if (code == ui::kListDoubleClick) Edit(dialog, list);
    return 1;
  }
  switch (id) {
    case BROWSE_EDIT_ID:
      Edit(dialog, list);
      return 1;
    case BROWSE_NEW_ID:
      New(dialog, list);
      return 1;
    case BROWSE_DELETE_ID:
      Delete(dialog, list);
      return 1;
    case BROWSE_DELETE_ALL_ID:
      DeleteAll(dialog, list);
      return 1;
    case BROWSE_CLOSE_ID:
    case ui::kIdCancel:
      // mayClose can still refuse, so it comes before closing, which runs only when the dialog
      // really ends. The command id becomes the result of RunBrowseList.
      if (list.table->mayClose && !list.table->mayClose(dialog)) return 1;
      if (list.table->closing) list.table->closing(dialog);
      ui::EndDialog(dialog, id);
      return 1;
    default:
      // Returning 0 for a command the table does not handle leaves it to the dialog's default
      // handling.
      return list.table->command && list.table->command(dialog, id, code) ? 1 : 0;
  }
}

}  // namespace

void BrowseRows::Clear() {
  // The rows stay in the vector and only become empty, so its size remains the capacity.
  for (Row& row : rows) {
    row.texts.clear();
    row.id = -1;
  }
}

bool BrowseRows::Add(std::vector<std::string> texts, int32_t id) {
  for (Row& row : rows) {
    // An id below 1 marks a free row, so a row added with such an id would be overwritten by the
    // next Add.
    if (row.id >= 1) continue;
    row.texts = std::move(texts);
    row.id = id;
    return true;
  }
  return false;
}

void AddBrowseLine(ui::Window* dialog, const char* text, int32_t id) {
  // With no current row, the first line added becomes current and is then remembered below.
  if (BrowseCurrentId == BROWSE_NO_ROW) BrowseCurrentId = id;
  const int line = ui::ListAddItem(dialog, BROWSE_LIST_ID, text, id);
  if (!OpenLists().empty() && OpenLists().back()->rememberedLine < 0 && id == BrowseCurrentId)
    OpenLists().back()->rememberedLine = line;
}

BrowseRows& CurrentBrowseRows() {
  // Stands in when no list is open. It has no rows, so Add on it returns false.
  static BrowseRows none;
  return OpenLists().empty() ? none : OpenLists().back()->rows;
}

int32_t SelectedBrowseRowId(ui::Window* dialog) {
  if (OpenLists().empty() || !OpenLists().back()->ListView()) return -1;
  return SelectedRowId(dialog, *OpenLists().back());
}

void RefillBrowseList(ui::Window* dialog) {
  if (!OpenLists().empty()) Refill(dialog, *OpenLists().back());
}

intptr_t RunBrowseList(const char* resource, BrowseTable& table) {
  const ui::DialogTemplate* dialog = ui::FindDialogTemplate(resource);
  if (dialog == nullptr) return -1;
  OpenList list;
  list.table = &table;
  // The template decides the kind of list: without a list-view control viewId stays 0 and the
  // list-box paths are used.
  for (const ui::ControlTemplate& control : dialog->controls) {
    if (control.kind == ui::ControlKind::ListView) list.viewId = control.id;
  }
  // Must precede the dialog, because its opening already fills the list and AddBrowseLine looks
  // for the innermost open list.
  OpenLists().push_back(&list);
  const intptr_t result = ui::RunModalDialog(
      resource, ShellMainWindow(),
      [&list](ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
        switch (message) {
          case ui::kMsgInitDialog:
            Open(window, list);
            return 1;
          case ui::kMsgCommand:
            return Command(window, list, wParam);
          case ui::kMsgNotify:
            return Notify(window, list, lParam);
          case ui::kMsgSize:
            if (list.ListView()) Layout(window, list);
            return 1;
          case ui::kMsgContextMenu:
            if (list.table->contextMenu == nullptr) return 0;
            ShowContextMenu(window, list, lParam);
            return 1;
          default:
            return 0;
        }
      });
  // Makes the outer list, if there is one, the current one again.
  OpenLists().pop_back();
  return result;
}

}  // namespace skx::setup
