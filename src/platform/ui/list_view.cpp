/*
 * Works report list views by editing the rows and columns held in the widget's model and then
 * telling the model what changed. Each call first checks the handle with View, and the row with
 * ValidRow where one is named. Rows either store their texts or are marked callback, in which case
 * the owner is asked for them. Inserting and removing rows, and inserting columns, happens inside
 * a Quiet scope on the window.
 */
#include "platform/ui/list_view.h"

#include <QHeaderView>

#include "platform/ui/images_impl.h"
#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

// Alive comes first because the other tests read through the handle; the kind test is what makes
// the cast valid.
ListViewWidget* View(Window* lv) {
  if (!Alive(lv) || lv->type != WindowType::Control || lv->kind != ControlKind::ListView ||
      !lv->widget)
    return nullptr;
  return static_cast<ListViewWidget*>(lv->widget);
}

// A null view counts as having no rows, so callers pass View's result straight in.
bool ValidRow(ListViewWidget* v, int item) {
  return v && item >= 0 && item < static_cast<int>(v->model()->rows.size());
}

// Raises the window's quiet count for the scope; nested scopes add up and unwind.
struct Quiet {
  Window* w;
  explicit Quiet(Window* w) : w(w) { ++w->quiet; }
  ~Quiet() { --w->quiet; }
};

}  // namespace

int ListViewInsertColumn(Window* lv, int index, std::string_view text, int width,
                         ColumnAlign align) {
  ListViewWidget* v = View(lv);
  if (!v) return -1;
  auto& cols = v->model()->columns;
  if (index < 0 || index > static_cast<int>(cols.size())) index = static_cast<int>(cols.size());
  cols.insert(cols.begin() + index, ListViewModel::Column{ToQ(text), width, align});
  Quiet q(lv);
  v->model()->ChangedColumns();
  // Inserting moves the later columns along, so all widths are set again by position: 100 and 50
  // with 30 inserted at 1 become 100, 30, 50.
  for (size_t i = 0; i < cols.size(); ++i)
    v->horizontalHeader()->resizeSection(static_cast<int>(i), cols[i].width);
  return index;
}

int ListViewColumnCount(Window* lv) {
  ListViewWidget* v = View(lv);
  return v ? static_cast<int>(v->model()->columns.size()) : 0;
}

bool ListViewSetColumnWidth(Window* lv, int column, int width) {
  ListViewWidget* v = View(lv);
  if (!v || column < 0 || column >= static_cast<int>(v->model()->columns.size())) return false;
  v->model()->columns[column].width = width;
  v->horizontalHeader()->resizeSection(column, width);
  return true;
}

int ListViewColumnWidth(Window* lv, int column) {
  ListViewWidget* v = View(lv);
  if (!v || column < 0 || column >= static_cast<int>(v->model()->columns.size())) return 0;
  // Reads the header, not the stored width, so it gives the size the section has now.
  return v->horizontalHeader()->sectionSize(column);
}

bool ListViewSetItemCount(Window* lv, int count) {
  ListViewWidget* v = View(lv);
  if (!v || count < 0) return false;
  // The new rows are built aside and handed over in one Reset, so the model never holds a partial
  // set.
  std::vector<ListViewModel::Row> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[i].callback = true;
    rows[i].data = i;
  }
  Quiet q(lv);
  v->model()->Reset(std::move(rows));
  return true;
}

int ListViewInsertItem(Window* lv, int index, std::string_view text, intptr_t data, int image) {
  ListViewWidget* v = View(lv);
  if (!v) return -1;
  int n = static_cast<int>(v->model()->rows.size());
  if (index < 0 || index > n) index = n;
  ListViewModel::Row row;
  row.data = data;
  row.image = image;
  row.texts.emplace_back(text);
  Quiet q(lv);
  v->model()->InsertRow(index, std::move(row));
  return index;
}

int ListViewInsertCallbackItem(Window* lv, int index, intptr_t data) {
  ListViewWidget* v = View(lv);
  if (!v) return -1;
  int n = static_cast<int>(v->model()->rows.size());
  if (index < 0 || index > n) index = n;
  ListViewModel::Row row;
  row.data = data;
  row.callback = true;
  Quiet q(lv);
  v->model()->InsertRow(index, std::move(row));
  return index;
}

bool ListViewSetItemText(Window* lv, int item, int subItem, std::string_view text) {
  ListViewWidget* v = View(lv);
  if (!ValidRow(v, item) || subItem < 0) return false;
  auto& row = v->model()->rows[item];
  // Callback rows get their texts from the owner, so a stored text is refused.
  if (row.callback) return false;
  // Grows the row up to subItem: a row with one text and subItem 3 gets four, with columns 1 and 2
  // empty.
  if (static_cast<int>(row.texts.size()) <= subItem) row.texts.resize(subItem + 1);
  row.texts[subItem] = std::string(text);
  v->model()->ChangedRows(item, item);
  return true;
}

bool ListViewSetItemImage(Window* lv, int item, int image) {
  ListViewWidget* v = View(lv);
  if (!ValidRow(v, item)) return false;
  v->model()->rows[item].image = image;
  v->model()->ChangedRows(item, item);
  return true;
}

bool ListViewDeleteItem(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  if (!ValidRow(v, item)) return false;
  Quiet q(lv);
  v->model()->RemoveRow(item);
  return true;
}

bool ListViewDeleteAllItems(Window* lv) {
  ListViewWidget* v = View(lv);
  if (!v) return false;
  Quiet q(lv);
  v->model()->Reset({});
  return true;
}

int ListViewItemCount(Window* lv) {
  ListViewWidget* v = View(lv);
  return v ? static_cast<int>(v->model()->rows.size()) : 0;
}

std::string ListViewItemText(Window* lv, int item, int subItem) {
  ListViewWidget* v = View(lv);
  return ValidRow(v, item) ? v->model()->CellText(item, subItem) : std::string();
}

int ListViewItemImage(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  return ValidRow(v, item) ? v->model()->CellImage(item) : -1;
}

intptr_t ListViewItemData(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  return ValidRow(v, item) ? v->model()->rows[item].data : -1;
}

int ListViewSelected(Window* lv) {
  ListViewWidget* v = View(lv);
  if (!v) return -1;
  QModelIndexList rows = v->selectionModel()->selectedRows();
  // With several rows selected this is the first the selection model lists, not necessarily the
  // topmost.
  return rows.isEmpty() ? -1 : rows.first().row();
}

bool ListViewSelect(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  if (!v) return false;
  if (item < 0) {
    v->selectionModel()->clearSelection();
    return true;
  }
  if (!ValidRow(v, item)) return false;
  QModelIndex i = v->model()->index(item, 0);
  // Moves the current row along with the selection; the clearing branch above leaves the current
  // row alone.
  v->selectionModel()->setCurrentIndex(
      i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

bool ListViewEnsureVisible(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  if (!ValidRow(v, item)) return false;
  v->scrollTo(v->model()->index(item, 0));
  return true;
}

int ListViewTopIndex(Window* lv) {
  ListViewWidget* v = View(lv);
  if (!v) return 0;
  int row = v->rowAt(0);
  return row < 0 ? 0 : row;
}

void ListViewRefresh(Window* lv, int first, int last) {
  ListViewWidget* v = View(lv);
  if (!v) return;
  int n = static_cast<int>(v->model()->rows.size());
  if (n == 0) return;
  // Clamps to the rows there are: with 10 rows, 3..50 and 3..-1 both become 3..9, and a first of
  // 12 does nothing.
  if (last < 0 || last >= n) last = n - 1;
  if (first < 0) first = 0;
  if (first > last) return;
  v->model()->ChangedRows(first, last);
}

bool ListViewSetImages(Window* lv, const int* ids, int count) {
  ListViewWidget* v = View(lv);
  if (!v) return false;
  v->model()->images.clear();
  // A missing resource still adds a null pixmap, so later images keep their positions.
  for (int i = 0; i < count; ++i) v->model()->images.push_back(ResourcePixmap(ids[i], 16));
  ListViewRefresh(lv);
  return true;
}

void ListViewSetOptions(Window* lv, uint32_t bits, bool on) {
  ListViewWidget* v = View(lv);
  if (!v) return;
  // The merged style is kept on the window and applied whole, so options set earlier stay.
  lv->style = on ? (lv->style | bits) : (lv->style & ~bits);
  v->ApplyOptions(lv->style);
}

int ListViewMode(Window* lv) { return View(lv) ? lv->listViewMode : -1; }

bool ListViewSetMode(Window* lv, int mode) {
  if (!View(lv) || mode < 0 || mode > 3) return false;
  lv->listViewMode = mode;
  return true;
}

bool ListViewEditLabel(Window* lv, int item) {
  ListViewWidget* v = View(lv);
  if (!ValidRow(v, item)) return false;
  bool was = v->model()->editLabels;
  // edit() opens an editor just for items the model calls editable, so the flag is raised for this
  // call and then put back, leaving the list's own setting as it was.
  v->model()->editLabels = true;
  QModelIndex i = v->model()->index(item, 0);
  v->setCurrentIndex(i);
  v->edit(i);
  v->model()->editLabels = was;
  return true;
}

}  // namespace skx::ui
