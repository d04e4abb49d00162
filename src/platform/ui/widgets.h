// Inside the ui layer only: the Qt widgets that stand for dialogs and
// controls.
#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/list_view.h"
#include "platform/ui/window_impl.h"

class QPainter;
class QTabBar;

namespace skx::ui {

// What a date picker holds when it shows no date.
inline const QDate kNoDate{1752, 9, 14};

// OwnerDrawButton builds one on the stack for kMsgDrawItem, so its pointers hold only until that
// message returns.
struct Canvas {
  QPainter* painter = nullptr;
  QWidget* widget = nullptr;
};

class DialogWidget : public QWidget {
 public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
  bool event(QEvent* e) override;
};

class MainWidget : public QMainWindow {
 public:
  MainWidget() = default;
  bool event(QEvent* e) override;
};

// List box: items with data, tab stops in pixels, a horizontal extent.
class ListBoxWidget : public QListWidget {
 public:
  explicit ListBoxWidget(QWidget* parent);
  std::vector<int> tabStops;  // pixels; empty: every defaultTab
  // Spacing used past the explicit stops or when there are none; MakeWidget sets it to 32 dialog
  // units in pixels.
  int defaultTab = 32;
  // Least row width in pixels: TabDelegate takes the wider of this and the measured text, so 0
  // leaves the text to decide.
  int extent = 0;
  // Set from kStyleSort. It does not turn on Qt's own sorting, so code that inserts items has to
  // look at it.
  bool sorted = false;
  // Pixel offset from the start of the text at which the part after a tab begins. For afterX of 0
  // or more the result lies beyond afterX, so parts do not overlap.
  int TabX(int column, int afterX) const;

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// Draws a row's text part by part at the tab stops. It is a Qt child of the list it points to, so
// the list deletes it.
class TabDelegate : public QStyledItemDelegate {
 public:
  explicit TabDelegate(ListBoxWidget* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListBoxWidget* list_;
};

class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}
  void showPopup() override;
  void hidePopup() override;
  bool sorted = false;

 private:
  // Set when the list drops and cleared when it closes, so that kComboCloseUp is sent once per
  // drop.
  bool open_ = false;
};

class ListViewModel : public QAbstractTableModel {
 public:
  // Owned by its view, which deletes it with itself.
  explicit ListViewModel(QWidget* view) : QAbstractTableModel(view), view_(view) {}
  struct Column {
    QString text;
    int width = 100;
    ColumnAlign align = ColumnAlign::Left;
  };
  struct Row {
    intptr_t data = 0;
    bool callback = false;
    std::vector<std::string> texts;
    int image = -1;
  };
  std::vector<Column> columns;
  std::vector<Row> rows;
  std::vector<QPixmap> images;
  bool editLabels = false;

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  std::string CellText(int row, int column) const;
  int CellImage(int row) const;
  void Reset(std::vector<Row> newRows);
  void InsertRow(int at, Row row);
  void RemoveRow(int at);
  void ChangedRows(int first, int last);
  void ChangedColumns();

 private:
  QWidget* view_;
};

class ListViewWidget : public QTableView {
 public:
  explicit ListViewWidget(QWidget* parent);
  // Hides the view's own model(), which is not virtual, to give the concrete type; a call through
  // QTableView* still gets the plain Qt model.
  ListViewModel* model() const { return model_; }
  void ApplyOptions(uint32_t style);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  ListViewModel* model_;
};

class TabWidget : public QWidget {
 public:
  explicit TabWidget(QWidget* parent);
  QTabBar* bar() const { return bar_; }
  // The area below the bar in this widget's own coordinates, inset from the frame; its width and
  // height do not go below 0.
  QRect DisplayRect() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QTabBar* bar_;
};

// Each paint asks the parent dialog to draw through kMsgDrawItem. An answer of 0, or no parent,
// gives the normal button.
class OwnerDrawButton : public QPushButton {
 public:
  explicit OwnerDrawButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Creates the widget of a control from its template, inside the dialog.
void CreateControl(Window* dialog, const ControlTemplate& control);

// Turns a key event into the design's key record.
struct KeyPress;
// ch holds the typed character and key the key itself: A with and without Shift differ in ch but
// share the key 'A'.
KeyPress ToKeyPress(const class QKeyEvent* e);

}  // namespace skx::ui
