// The list view: a table view over a model whose rows hold stored texts or
// ask the owner for texts and images when they are shown.
#include <QHeaderView>
#include <QKeyEvent>

#include "platform/ui/widgets.h"

namespace skx::ui {

// A valid parent is a cell, and cells of a table have no children, hence 0. Qt's table model
// contract asks for this.
int ListViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

// Stored rows answer from their texts, where a missing column reads as empty. Callback rows send
// kListViewGetDispInfo to the dialog each time, so nothing is cached and the owner's answer is
// always the current one.
std::string ListViewModel::CellText(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return {};
  const Row& r = rows[row];
  if (!r.callback)
    return column < static_cast<int>(r.texts.size()) ? r.texts[column] : std::string();
  Window* w = WindowOfWidget(view_);
  if (!w) return {};
  // The owner must write into this buffer: it is what gets returned, even if the owner points
  // info.text elsewhere. Zeroing it makes an unanswered request an empty text.
  char buffer[1024] = {0};
  ListViewDisplayInfo info;
  info.header.code = kListViewGetDispInfo;
  info.item = row;
  info.subItem = column;
  info.itemData = r.data;
  info.wantText = true;
  info.text = buffer;
  info.textMax = sizeof buffer;
  NotifyDialog(w, &info.header);
  // Ends the text even if the owner filled the whole buffer, so at most 1023 characters come back.
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

// The result is an index into images, not checked here; data() drops one that is out of range.
int ListViewModel::CellImage(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return -1;
  const Row& r = rows[row];
  if (!r.callback) return r.image;
  Window* w = WindowOfWidget(view_);
  if (!w) return -1;
  ListViewDisplayInfo info;
  info.header.code = kListViewGetDispInfo;
  info.item = row;
  info.itemData = r.data;
  info.wantImage = true;
  NotifyDialog(w, &info.header);
  return info.image;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQ(CellText(index.row(), index.column()));
    case Qt::DecorationRole: {
      // Only the first column carries an image. Testing for an empty image list first also spares
      // the owner a request whose answer could not be shown.
      if (index.column() != 0 || images.empty()) return {};
      int image = CellImage(index.row());
      if (image < 0 || image >= static_cast<int>(images.size())) return {};
      return images[image];
    }
    case Qt::TextAlignmentRole: {
      ColumnAlign a = index.column() < static_cast<int>(columns.size())
                          ? columns[index.column()].align
                          : ColumnAlign::Left;
      int h = a == ColumnAlign::Right    ? Qt::AlignRight
              : a == ColumnAlign::Center ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
      return QVariant(h | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

// Called when an in-place edit is committed. The owner sees the new text first and accepts it with
// a nonzero result; on zero the row stays as it was.
bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != 0) return false;
  Window* w = WindowOfWidget(view_);
  if (!w) return false;
  std::string text = FromQ(value.toString());
  ListViewLabelEdit edit;
  edit.header.code = kListViewEndLabelEdit;
  edit.item = index.row();
  // Points into the local string, so the owner may read it only during the notification and must
  // copy what it keeps.
  edit.text = text.c_str();
  if (!NotifyDialog(w, &edit.header)) return false;
  // Looked up only after the owner has answered, since a reference taken before the call would
  // dangle if the owner changed the rows.
  Row& r = rows[index.row()];
  // A callback row stores no text. The dataChanged below makes the view ask for it again, so the
  // owner must have kept the new label itself.
  if (!r.callback) {
    if (r.texts.empty()) r.texts.resize(1);
    r.texts[0] = text;
  }
  emit dataChanged(index, index);
  return true;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size())) return {};
  if (role == Qt::DisplayRole) return columns[section].text;
  if (role == Qt::TextAlignmentRole) {
    ColumnAlign a = columns[section].align;
    return QVariant((a == ColumnAlign::Right    ? Qt::AlignRight
                     : a == ColumnAlign::Center ? Qt::AlignHCenter
                                                : Qt::AlignLeft) |
                    Qt::AlignVCenter);
  }
  return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // Both this flag and the edit triggers set in ApplyOptions are needed before a label can be
  // edited.
  if (editLabels && index.column() == 0) f |= Qt::ItemIsEditable;
  return f;
}

// A reset makes the view drop its selection and current row, so a caller that wants them kept has
// to restore them.
void ListViewModel::Reset(std::vector<Row> newRows) {
  beginResetModel();
  rows = std::move(newRows);
  endResetModel();
}

// The position must lie between 0 and the row count; the count itself appends. The begin and end
// calls must enclose the change, or the view's indexes and selection go out of step with the rows.
void ListViewModel::InsertRow(int at, Row row) {
  beginInsertRows(QModelIndex(), at, at);
  rows.insert(rows.begin() + at, std::move(row));
  endInsertRows();
}

void ListViewModel::RemoveRow(int at) {
  beginRemoveRows(QModelIndex(), at, at);
  rows.erase(rows.begin() + at);
  endRemoveRows();
}

void ListViewModel::ChangedRows(int first, int last) {
  // Without rows or columns there is no valid index to name in the signal.
  if (rows.empty() || columns.empty()) return;
  emit dataChanged(index(first, 0), index(last, static_cast<int>(columns.size()) - 1));
}

// To be called once columns has been altered; the reset makes the view read counts and headers
// afresh.
void ListViewModel::ChangedColumns() {
  beginResetModel();
  endResetModel();
}

ListViewWidget::ListViewWidget(QWidget* parent)
    : QTableView(parent), model_(new ListViewModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->hide();
  // Fixed row heights keep long lists cheap: no row is measured.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setIconSize(QSize(16, 16));
  // Must follow setModel, which gives the view a new selection model; a connection made earlier
  // would be to the old one.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& now, const QModelIndex&) {
            Window* w = WindowOfWidget(this);
            // While quiet is above zero, changes made by the program are not reported as if the
            // user had made them.
            if (!w || w->quiet > 0) return;
            ListViewItemNotify n;
            n.header.code = kListViewItemChanged;
            // An item of -1 tells the owner that no row is current any more.
            n.item = now.isValid() ? now.row() : -1;
            NotifyDialog(w, &n.header);
          });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    Window* w = WindowOfWidget(this);
    if (!w) return;
    ListViewItemNotify n;
    n.header.code = kNotifyDoubleClick;
    n.item = i.row();
    n.subItem = i.column();
    NotifyDialog(w, &n.header);
    // The owner may have ended the window while handling the double click, so the activation
    // follows only if the widget still has a live record.
    if (!WindowOfWidget(this)) return;
    ListViewItemNotify a;
    a.header.code = kListViewItemActivate;
    a.item = i.row();
    NotifyDialog(w, &a.header);
  });
  // A click on a column header tells the owner which column it was; the
  // rows keep their order and selection (the owner decides what it means).
  horizontalHeader()->setSectionsClickable(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    Window* w = WindowOfWidget(this);
    if (!w) return;
    ListViewItemNotify n;
    n.header.code = kListViewColumnClick;
    n.item = -1;
    n.subItem = column;
    NotifyDialog(w, &n.header);
  });
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    Window* w = WindowOfWidget(this);
    if (!w) return;
    ListViewItemNotify n;
    n.header.code = kNotifyClick;
    n.item = i.row();
    n.subItem = i.column();
    NotifyDialog(w, &n.header);
  });
}

// Applies the list view bits of the style word. It can be called again at any time, as each option
// is set both ways.
void ListViewWidget::ApplyOptions(uint32_t style) {
  setShowGrid(style & kStyleGridLines);
  horizontalHeader()->setVisible(!(style & kStyleNoHeader));
  model_->editLabels = style & kStyleEditLabels;
  // Editing starts with the platform's edit key or a click on an item that is already selected, so
  // a first click only selects.
  setEditTriggers(model_->editLabels
                      ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                      : QAbstractItemView::NoEditTriggers);
}

void ListViewWidget::keyPressEvent(QKeyEvent* e) {
  // Enter activates the current row and goes no further.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
    Window* w = WindowOfWidget(this);
    if (w && currentIndex().isValid()) {
      ListViewItemNotify a;
      a.header.code = kListViewItemActivate;
      a.item = currentIndex().row();
      NotifyDialog(w, &a.header);
    }
    // An Enter that travelled on to the dialog would press its default button through DialogKey.
    // It is used up even when no row is current.
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

}  // namespace skx::ui
