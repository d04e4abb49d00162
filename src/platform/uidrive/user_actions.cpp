/*
 * Turns calls addressed by dialog and control id into Qt events, widget calls or posted commands,
 * and reads widget state back. An action on a control gets its record through Reachable, acts on
 * the widget, then calls Pump so that queued work has run before it returns. Readers skip the
 * hidden and disabled checks, so a greyed control can still be read. Handlers run by an event may
 * destroy the control, which is why several methods ask IsWindow halfway through. Faults go to the
 * reporter given at construction.
 */
#include "platform/uidrive/user_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_impl.h"
#include "platform/ui/messaging.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

namespace skx::ui::drive {
namespace {

// Builds the press event for a key code of the ui layer. Tab with shift becomes Backtab, the key
// Qt itself reports for that combination. Space also carries its character, because text widgets
// insert the event's text and not its key. A code without a case yields key 0 and no text.
QKeyEvent MakeKey(int key, bool shift) {
  int q = 0;
  QString text;
  switch (key) {
    case kKeyBack:
      q = Qt::Key_Backspace;
      break;
    case kKeyTab:
      q = shift ? Qt::Key_Backtab : Qt::Key_Tab;
      break;
    case kKeyReturn:
      q = Qt::Key_Return;
      break;
    case kKeyEscape:
      q = Qt::Key_Escape;
      break;
    case kKeySpace:
      q = Qt::Key_Space;
      text = " ";
      break;
    case kKeyPageUp:
      q = Qt::Key_PageUp;
      break;
    case kKeyPageDown:
      q = Qt::Key_PageDown;
      break;
    case kKeyEnd:
      q = Qt::Key_End;
      break;
    case kKeyHome:
      q = Qt::Key_Home;
      break;
    case kKeyLeft:
      q = Qt::Key_Left;
      break;
    case kKeyUp:
      q = Qt::Key_Up;
      break;
    case kKeyRight:
      q = Qt::Key_Right;
      break;
    case kKeyDown:
      q = Qt::Key_Down;
      break;
    case kKeyInsert:
      q = Qt::Key_Insert;
      break;
    case kKeyDelete:
      q = Qt::Key_Delete;
      break;
    default:
      // The twelve function keys are consecutive in both numberings, so the offset carries over:
      // kKeyF1 + 4 gives Qt::Key_F1 + 4, which is F5.
      if (key >= kKeyF1 && key < kKeyF1 + 12) q = Qt::Key_F1 + (key - kKeyF1);
      break;
  }
  return QKeyEvent(QEvent::KeyPress, q, shift ? Qt::ShiftModifier : Qt::NoModifier, text);
}

// Where keys go: the line edit inside an editable combo, else the widget.
QWidget* KeyTarget(Window* c) {
  if (c->kind == ControlKind::ComboBox) {
    auto* combo = static_cast<QComboBox*>(c->widget);
    // A combo that is not editable has no line edit, so its keys go to the combo itself.
    if (combo->lineEdit()) return combo->lineEdit();
  }
  return c->widget;
}

// The item of command in menu or its popups, with whether it can be chosen
// (neither it nor a popup above it greyed); null when there is none.
MenuItem* FindMenuItem(Menu* menu, int command, bool* usable) {
  for (MenuItem& m : menu->items) {
    // Popups are searched depth first and the first match wins. The innermost call sets usable
    // from the item, and each popup level on the way out can only turn it false: an enabled item
    // inside a greyed popup comes back as true, then becomes false here.
    if (m.popup) {
      if (MenuItem* inner = FindMenuItem(m.popup, command, usable)) {
        *usable = *usable && !m.grayed;
        return inner;
      }
    } else if (!m.separator && m.id == command) {
      *usable = !m.grayed;
      return &m;
    }
  }
  // usable is left as the caller had it when nothing matches.
  return nullptr;
}

}  // namespace

std::string UserActions::Describe(Window* dialog, int id) {
  std::string name = WindowTemplateName(dialog);
  return (name.empty() ? std::string("window") : name) + " control " + std::to_string(id);
}

// Returns false so that a caller can report and fail in one statement. An empty reporter is
// skipped, since calling an empty std::function throws.
bool UserActions::Fault(const std::string& fault) {
  if (report_) report_(fault);
  return false;
}

// Finds the control and reports when it is missing, but accepts hidden and disabled ones. Callers
// still have to check for null.
Window* UserActions::Existing(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c) Fault("no control " + Describe(dialog, id));
  return c;
}

// The control the user can reach, or null with a fault.
Window* UserActions::Reachable(Window* dialog, int id) {
  Window* c = Existing(dialog, id);
  if (!c) return nullptr;
  // isHidden asks whether the control itself was hidden, so a control in a dialog that is not on
  // screen yet passes. isVisible would refuse it.
  if (!c->widget || c->widget->isHidden()) {
    Fault(Describe(dialog, id) + " is hidden");
    return nullptr;
  }
  // Qt counts a widget as disabled when its parent is, so a control in a disabled dialog fails
  // here too.
  if (!c->widget->isEnabled()) {
    Fault(Describe(dialog, id) + " is disabled");
    return nullptr;
  }
  return c;
}

bool UserActions::Click(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  auto* b = qobject_cast<QAbstractButton*>(c->widget);
  if (!b) return Fault(Describe(dialog, id) + " is not a button");
  // The click handler runs inside this call and may close the dialog, so c is not used after it.
  b->click();
  Pump();
  return true;
}

bool UserActions::Type(Window* dialog, int id, std::string_view text) {
  // The bytes are read as Windows-1252: E9 becomes é. TypeUtf8 differs only in this conversion.
  return TypeKeys(dialog, id, ToQ(text));
}

bool UserActions::TypeUtf8(Window* dialog, int id, std::string_view utf8) {
  return TypeKeys(dialog, id, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Sends one key press per character to the control, without releases. The result is true once the
// keys were sent, whether or not the widget accepted them.
bool UserActions::TypeKeys(Window* dialog, int id, const QString& text) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  c->widget->setFocus();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    // A character beyond the 16 bits of a QChar is one key with both halves.
    const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    // U+1F600 is stored as D83D DE00: both halves go into one event, and i skips the second. Half
    // a pair on its own is sent as a single unit.
    const QString s = text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    // Qt key codes for letters are those of the capitals, so 'a' and 'A' both give Key_A. The case
    // survives in the event's text, which is why no shift modifier is set.
    const char16_t up = ch.toUpper().unicode();
    int key = 0;
    if (up >= 'A' && up <= 'Z')
      key = Qt::Key_A + (up - 'A');
    else if (ch >= u'0' && ch <= u'9')
      key = Qt::Key_0 + (ch.unicode() - '0');
    else if (ch == u' ')
      key = Qt::Key_Space;
    else
      key = ch.unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
    QApplication::sendEvent(KeyTarget(c), &press);
    // A key can make the program destroy the control. The next round would read c again, so the
    // remaining characters are dropped.
    if (!IsWindow(c)) break;
  }
  Pump();
  return true;
}

bool UserActions::Replace(Window* dialog, int id, std::string_view text) {
  return ReplaceKeys(dialog, id, ToQ(text));
}

bool UserActions::ReplaceUtf8(Window* dialog, int id, std::string_view utf8) {
  return ReplaceKeys(dialog, id,
                     QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Selects the old text so that the first key typed replaces it. Line edits, including the one in
// an editable combo, are selected through Qt, and other edit controls through SelectEditText from
// 0 to -1, the whole text. Any other kind gets the keys with no selection made.
bool UserActions::ReplaceKeys(Window* dialog, int id, const QString& text) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(KeyTarget(c))) {
    edit->setFocus();
    edit->selectAll();
  } else if (c->kind == ControlKind::Edit) {
    SelectEditText(dialog, id, 0, -1);
  }
  // With no characters TypeKeys would send nothing and leave the old text selected, so Delete
  // removes it.
  if (text.isEmpty()) return Key(dialog, id, kKeyDelete);
  return TypeKeys(dialog, id, text);
}

// Sends a single press straight to the control's key target. True means that it was delivered, not
// that the widget acted on it.
bool UserActions::Key(Window* dialog, int id, int key, bool shift) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  c->widget->setFocus();
  QKeyEvent press = MakeKey(key, shift);
  QApplication::sendEvent(KeyTarget(c), &press);
  Pump();
  return true;
}

bool UserActions::Focus(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  // A real focus change, so kill-focus and set-focus notifications follow.
  c->widget->window()->activateWindow();
  // With Tab as the reason, a QLineEdit also selects its text, as when a user tabs into it.
  c->widget->setFocus(Qt::TabFocusReason);
  Pump();
  return true;
}

bool UserActions::SelectIndex(Window* dialog, int id, int index) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  const int rows = RowCount(dialog, id);
  // With 3 rows, 0 to 2 pass and 3 is refused. So is -1, which Qt would take as clearing the
  // selection. A kind without rows has a count of -1, skips this check and gets its own fault from
  // the default case below.
  if (rows >= 0 && (index < 0 || index >= rows))
    return Fault(Describe(dialog, id) + " has no row " + std::to_string(index) + " (" +
                 std::to_string(rows) + " rows)");
  switch (c->kind) {
    case ControlKind::ListBox:
      static_cast<ListBoxWidget*>(c->widget)->setCurrentRow(index,
                                                            QItemSelectionModel::ClearAndSelect);
      break;
    case ControlKind::ComboBox:
      static_cast<QComboBox*>(c->widget)->setCurrentIndex(index);
      break;
    case ControlKind::ListView: {
      auto* v = static_cast<ListViewWidget*>(c->widget);
      // The index names column 0, and the Rows flag widens the selection to the whole row.
      // ClearAndSelect drops what was selected before.
      v->selectionModel()->setCurrentIndex(
          v->model()->index(index, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      break;
    }
    case ControlKind::TabControl:
      static_cast<TabWidget*>(c->widget)->bar()->setCurrentIndex(index);
      break;
    default:
      return Fault(Describe(dialog, id) + " has no items");
  }
  Pump();
  return true;
}

bool UserActions::SelectData(Window* dialog, int id, intptr_t data) {
  // Checked first so that a missing control is reported as such and not as a missing item. Hidden
  // and disabled are tested later, in SelectIndex, so an absent item is reported before either of
  // those.
  if (!Existing(dialog, id)) return false;
  int index = ListFindData(dialog, id, data);
  if (index < 0)
    return Fault(Describe(dialog, id) + " has no item with data " + std::to_string(data));
  return SelectIndex(dialog, id, index);
}

bool UserActions::SelectText(Window* dialog, int id, std::string_view text) {
  if (!Existing(dialog, id)) return false;
  // The search uses the program's Windows-1252 text. Only the fault message is converted to UTF-8.
  int index = ListFindText(dialog, id, text, true);
  if (index < 0)
    return Fault(Describe(dialog, id) + " has no item \"" + os::Cp1252ToUtf8(text) + "\"");
  return SelectIndex(dialog, id, index);
}

bool UserActions::DoubleClick(Window* dialog, int id, int index) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  const int rows = RowCount(dialog, id);
  // A count of -1 makes each index fail here, so kinds without rows are reported as having no such
  // row. Combos and tabs do have a count and get as far as the last branch.
  if (index < 0 || index >= rows)
    return Fault(Describe(dialog, id) + " has no row " + std::to_string(index));
  if (c->kind == ControlKind::ListBox) {
    auto* l = static_cast<ListBoxWidget*>(c->widget);
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    // Changing the row runs selection handlers, which may close the dialog, so the control is
    // checked again before the signal is emitted. The signal stands in for real mouse events.
    if (IsWindow(c)) emit l->itemDoubleClicked(l->item(index));
  } else if (c->kind == ControlKind::ListView) {
    auto* v = static_cast<ListViewWidget*>(c->widget);
    QModelIndex i = v->model()->index(index, 0);
    v->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (IsWindow(c)) emit v->doubleClicked(i);
  } else {
    return Fault(Describe(dialog, id) + " cannot be double-clicked");
  }
  Pump();
  return true;
}

bool UserActions::ClickColumnHeader(Window* dialog, int id, int column) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  if (c->kind != ControlKind::ListView) return Fault(Describe(dialog, id) + " is not a list view");
  // The checks that follow keep the click on something a user could hit: a header that is shown
  // and a column it has.
  QHeaderView* header = static_cast<ListViewWidget*>(c->widget)->horizontalHeader();
  if (header->isHidden()) return Fault(Describe(dialog, id) + " shows no column headers");
  if (column < 0 || column >= header->count())
    return Fault(Describe(dialog, id) + " has no column " + std::to_string(column));
  // Pressed and released over the middle of the column's header, as a mouse does.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  // A section that starts at x 100 and is 60 wide is clicked at x 130. The point is relative to
  // the viewport, the widget inside the header that takes its mouse events.
  const QPoint global = header->viewport()->mapToGlobal(at);
  // The buttons held include the left one during the press and no longer at the release, as in the
  // events Qt makes from a mouse.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &event);
  }
  Pump();
  return true;
}

bool UserActions::DropDown(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  if (c->kind != ControlKind::ComboBox) return Fault(Describe(dialog, id) + " is not a combo box");
  auto* combo = static_cast<ComboWidget*>(c->widget);
  combo->showPopup();
  // Opening the list can run program code that destroys the combo, so the popup is closed only
  // while the control still exists.
  if (IsWindow(c)) combo->hidePopup();
  Pump();
  return true;
}

bool UserActions::ContextMenu(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  // The middle of the control stands for the mouse position. The event goes to the control's outer
  // widget, even for an editable combo.
  QPoint local(c->widget->width() / 2, c->widget->height() / 2);
  QContextMenuEvent e(QContextMenuEvent::Mouse, local, c->widget->mapToGlobal(local));
  QApplication::sendEvent(c->widget, &e);
  Pump();
  return true;
}

bool UserActions::ChooseMenu(Window* window, int command) {
  // Looks the command up first, so that one the user could not pick is refused and the fault tells
  // greyed from absent. The command itself is posted and reaches the window during Pump.
  const MenuState state = MenuStateOf(window, command);
  if (!state.found || !state.usable)
    return Fault("menu command " + std::to_string(command) +
                 (state.found ? " is greyed" : " is not in the menu"));
  PostCommand(window, command);
  Pump();
  return true;
}

bool UserActions::SendUnlistedCommand(Window* window, int command) {
  // There is no menu lookup here that could refuse the command, so the window itself has to be
  // checked before posting.
  if (!IsWindow(window)) return Fault("no window for command " + std::to_string(command));
  PostCommand(window, command);
  Pump();
  return true;
}

// Reports no fault: a window without a menu, or a command its menu lacks, gives false in all three
// fields, and the caller decides what that means.
MenuState UserActions::MenuStateOf(Window* window, int command) {
  MenuState state;
  Menu* menu = GetWindowMenu(window);
  MenuItem* item = menu ? FindMenuItem(menu, command, &state.usable) : nullptr;
  state.found = item != nullptr;
  state.checked = item && item->checked;
  if (!item) state.usable = false;
  return state;
}

bool UserActions::Close(Window* window) {
  if (!IsWindow(window) || !window->widget) return Fault("no window to close");
  // close sends a close event, which the window may refuse. True therefore means that closing was
  // requested, not that the window is gone.
  window->widget->close();
  Pump();
  return true;
}

bool UserActions::Resize(Window* window, int width, int height) {
  if (!IsWindow(window) || !window->widget) return Fault("no window to resize");
  QWidget* w = window->widget;
  // resize keeps within the minimum and maximum size, so both limits are lifted first for a
  // fixed-size window to take the new size. They stay lifted afterwards.
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->resize(width, height);
  // Qt holds back the resize event of a widget that is not visible until it is shown. Sending one
  // now lets the window's layout code run at once.
  if (!w->isVisible()) {
    QResizeEvent e(QSize(width, height), w->size());
    QApplication::sendEvent(w, &e);
  }
  Pump();
  return true;
}

bool UserActions::EditLabel(Window* dialog, int id, int row, std::string_view text) {
  Window* c = Reachable(dialog, id);
  if (!c) return false;
  if (c->kind != ControlKind::ListView) return Fault(Describe(dialog, id) + " is not a list view");
  if (row < 0 || row >= RowCount(dialog, id))
    return Fault(Describe(dialog, id) + " has no row " + std::to_string(row));
  auto* v = static_cast<ListViewWidget*>(c->widget);
  // Writes through the model in the edit role, the way an item editor commits its text, without
  // opening an editor. The model's answer is not looked at, so true does not prove that the label
  // changed.
  v->model()->setData(v->model()->index(row, 0), ToQ(text), Qt::EditRole);
  Pump();
  return true;
}

std::string UserActions::Text(Window* dialog, int id) {
  Window* c = Existing(dialog, id);
  // An empty result can also mean an empty control. Only the fault raised by Existing tells the
  // two apart.
  return c ? GetWindowText(c) : std::string();
}

std::string UserActions::ShownText(Window* dialog, int id) {
  Window* c = Existing(dialog, id);
  if (!c || !c->widget) return {};
  QString shown;
  // Reads the widget directly because GetWindowText gives program text: a typed ł has no
  // Windows-1252 code, but comes out here as the UTF-8 bytes C5 82. The first test also covers the
  // line edit of an editable combo.
  if (auto* edit = qobject_cast<QLineEdit*>(KeyTarget(c)))
    shown = edit->text();
  else if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget))
    shown = edit->toPlainText();
  else
    return os::Cp1252ToUtf8(GetWindowText(c));
  return shown.toStdString();
}

bool UserActions::Enabled(Window* dialog, int id) { return IsWindowEnabled(GetItem(dialog, id)); }

bool UserActions::Visible(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  // As in Reachable, a control counts as visible while its dialog is not yet on screen. A missing
  // control gives false without a fault.
  return c && c->widget && !c->widget->isHidden();
}

int UserActions::Checked(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c || !c->widget) return 0;
  // Check boxes come before the general button case, because isChecked has only two answers and
  // would lose the indeterminate state.
  if (auto* b = qobject_cast<QCheckBox*>(c->widget))
    return b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::PartiallyChecked ? 2 : 0;
  auto* b = qobject_cast<QAbstractButton*>(c->widget);
  return b && b->isChecked() ? 1 : 0;
}

Colors UserActions::ColorsOf(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c || !c->widget) return {};
  // Asks the dialog's procedure for the colours again, so the palette read below matches the
  // program's present state. This read therefore runs program code.
  ApplyControlColors(c);
  // Edits paint with the Text and Base roles, other controls with WindowText and Window. Reading
  // the wrong pair would miss the colours that are shown.
  bool edit = c->kind == ControlKind::Edit;
  QPalette pal = c->widget->palette();
  QColor text = pal.color(edit ? QPalette::Text : QPalette::WindowText);
  QColor back = pal.color(edit ? QPalette::Base : QPalette::Window);
  return Colors{Rgb(text.red(), text.green(), text.blue()),
                Rgb(back.red(), back.green(), back.blue())};
}

std::string UserActions::Cell(Window* dialog, int id, int row, int column) {
  Window* c = Existing(dialog, id);
  if (!c) return {};
  const int rows = RowCount(dialog, id);
  // A kind without rows has a count of -1, so each row is refused, and the message gives that
  // count as 0.
  if (row < 0 || row >= rows) {
    Fault(Describe(dialog, id) + " has no row " + std::to_string(row) + " (" +
          std::to_string(rows < 0 ? 0 : rows) + " rows)");
    return {};
  }
  // The column goes to the model unchecked. For the other kinds, only column 0 gets past the test
  // below.
  if (c->kind == ControlKind::ListView)
    return static_cast<ListViewWidget*>(c->widget)->model()->CellText(row, column);
  if (column != 0) {
    Fault(Describe(dialog, id) + " has one column only");
    return {};
  }
  return ListItemText(dialog, id, row);
}

bool UserActions::ShowsWholeText(Window* dialog, int id, int row, int column) {
  // Room the frame and padding of a button or a header section take.
  constexpr int kPadding = 8;
  Window* c = Existing(dialog, id);
  if (!c || !c->widget) return false;
  const QFontMetrics metrics = c->widget->fontMetrics();
  if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
    QString text = button->text();
    // The mnemonic marks are not drawn as characters, so they must not add to the measured width.
    text.remove(QLatin1Char('&'));
    // A caption 72 pixels wide needs 80: it passes on a button of width 80 and fails at 79.
    return metrics.horizontalAdvance(text) + kPadding <= button->width();
  }
  if (auto* label = qobject_cast<QLabel*>(c->widget)) {
    // contentsRect already leaves out the label's frame, so no padding is added.
    return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
  }
  if (c->kind != ControlKind::ListView) return Fault(Describe(dialog, id) + " shows no such text");
  auto* view = static_cast<ListViewWidget*>(c->widget);
  // A negative row selects the column's header text. Header and cells are then measured against
  // the same section width.
  const QString text =
      row < 0 ? view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
              : ToQ(view->model()->CellText(row, column));
  return metrics.horizontalAdvance(text) + kPadding <=
         view->horizontalHeader()->sectionSize(column);
}

// Raises no fault: -1 stands for a missing control as well as for a kind without rows, while 0 is
// an empty list. Callers that compare against the count have to allow for -1.
int UserActions::RowCount(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c) return -1;
  switch (c->kind) {
    case ControlKind::ListView:
      return ListViewItemCount(c);
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
      return ListCount(dialog, id);
    case ControlKind::TabControl:
      return static_cast<TabWidget*>(c->widget)->bar()->count();
    default:
      return -1;
  }
}

bool UserActions::Focused(Window* dialog, int id) {
  // Runs first so that queued work which moves the focus, or destroys the control, has happened
  // before the lookup.
  Pump();
  Window* c = GetItem(dialog, id);
  return c && c->widget && QApplication::focusWidget() == c->widget;
}

void UserActions::Pump() { ProcessPendingMessages(); }

bool UserActions::Screenshot(Window* window, const std::string& path) {
  if (!IsWindow(window) || !window->widget) return false;
  QWidget* top = window->widget->window();
  // The whole top-level window is shown, and the Pump after it handles what showing queued. The
  // picture covers only this window's own widget.
  if (!top->isVisible()) top->show();
  Pump();
  return window->widget->grab().save(QString::fromUtf8(os::NativePath(path)), "PNG");
}

}  // namespace skx::ui::drive
