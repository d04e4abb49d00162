#include "platform/uitest/driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTabBar>

#include "platform/os/cp1252.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_impl.h"
#include "platform/ui/messaging.h"
#include "platform/ui/test_hooks.h"
#include "platform/ui/timers.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

namespace skx::ui::testing {
namespace {

std::string Describe(Window* dialog, int id) {
  std::string name = WindowTemplateName(dialog);
  return (name.empty() ? std::string("window") : name) + " control " + std::to_string(id);
}

// The control the user can reach, or null with a test failure.
Window* Reachable(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c) {
    ADD_FAILURE() << "no control " << Describe(dialog, id);
    return nullptr;
  }
  if (!c->widget || c->widget->isHidden()) {
    ADD_FAILURE() << Describe(dialog, id) << " is hidden";
    return nullptr;
  }
  if (!c->widget->isEnabled()) {
    ADD_FAILURE() << Describe(dialog, id) << " is disabled";
    return nullptr;
  }
  return c;
}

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
    case kKeyDelete:
      q = Qt::Key_Delete;
      break;
    default:
      if (key >= kKeyF1 && key < kKeyF1 + 12) q = Qt::Key_F1 + (key - kKeyF1);
      break;
  }
  return QKeyEvent(QEvent::KeyPress, q, shift ? Qt::ShiftModifier : Qt::NoModifier, text);
}

// Where keys go: the line edit inside an editable combo, else the widget.
QWidget* KeyTarget(Window* c) {
  if (c->kind == ControlKind::ComboBox) {
    auto* combo = static_cast<QComboBox*>(c->widget);
    if (combo->lineEdit()) return combo->lineEdit();
  }
  return c->widget;
}

bool MenuItemUsable(Menu* menu, int command, bool* found) {
  for (MenuItem& m : menu->items) {
    if (m.popup) {
      bool inner = false;
      bool ok = MenuItemUsable(m.popup, command, &inner);
      if (inner) {
        *found = true;
        return ok && !m.grayed;
      }
    } else if (!m.separator && m.id == command) {
      *found = true;
      return !m.grayed;
    }
  }
  return false;
}

}  // namespace

UiDriver::UiDriver() {
  StartUiDefault();
  UseFakeClock(true);
  SetBoxAnswerer([this](const BoxRequest& box) {
    boxes_.push_back(box);
    if (expectedBoxes_.empty()) {
      ADD_FAILURE() << "unexpected message box \"" << os::Cp1252ToUtf8(box.caption)
                    << "\": " << os::Cp1252ToUtf8(box.text);
      return DefaultBoxAnswer(box.flags);
    }
    ExpectedBox e = expectedBoxes_.front();
    expectedBoxes_.pop_front();
    EXPECT_NE(box.text.find(e.textPart), std::string::npos)
        << "box text \"" << os::Cp1252ToUtf8(box.text) << "\" lacks \"" << e.textPart << "\"";
    if (!e.caption.empty()) {
      EXPECT_EQ(box.caption, e.caption);
    }
    return e.answer;
  });
  SetDialogOpenedHook([this](Window* d) {
    auto it = scripts_.find(WindowTemplateName(d));
    if (it != scripts_.end() && !it->second.empty()) {
      auto script = std::move(it->second.front());
      it->second.pop_front();
      script(d);
      // A modal dialog its script left open would hang the test: once what
      // the script queued has run, it fails and is cancelled.
      if (IsModal(d)) {
        std::string name = WindowTemplateName(d);
        RunOnUiThread(
            [d, name] {
              if (IsWindow(d) && IsModal(d) && WindowTemplateName(d) == name) {
                ADD_FAILURE() << "modal dialog " << name << " still open after its script";
                EndDialog(d, kIdCancel);
              }
            },
            false);
      }
      return;
    }
    if (IsModal(d)) {
      ADD_FAILURE() << "unexpected modal dialog " << WindowTemplateName(d);
      EndDialog(d, kIdCancel);
    }
  });
  ChooserService s;
  s.file = [this](const FileRequest& r, std::string* path) {
    fileRequests_.push_back(r);
    if (files_.empty()) {
      ADD_FAILURE() << "unexpected file chooser \"" << os::Cp1252ToUtf8(r.title) << "\"";
      return false;
    }
    std::string p = files_.front();
    files_.pop_front();
    if (p.empty()) return false;
    *path = p;
    return true;
  };
  s.folder = [this](const FolderRequest& r, std::string* path) {
    folderRequests_.push_back(r);
    if (folders_.empty()) {
      ADD_FAILURE() << "unexpected folder chooser \"" << os::Cp1252ToUtf8(r.title) << "\"";
      return false;
    }
    std::string p = folders_.front();
    folders_.pop_front();
    if (p.empty()) return false;
    *path = p;
    return true;
  };
  s.printer = [this](Window*, PrintChoice* choice) {
    if (printers_.empty()) {
      ADD_FAILURE() << "unexpected print dialog";
      return false;
    }
    auto p = printers_.front();
    printers_.pop_front();
    if (p.first) *choice = p.second;
    return p.first;
  };
  SetChooserService(std::move(s));
  SetPopupMenuHook([this](Menu*, Window*) {
    if (popups_.empty()) {
      ADD_FAILURE() << "unexpected popup menu";
      return 0;
    }
    int c = popups_.front();
    popups_.pop_front();
    return c;
  });
}

UiDriver::~UiDriver() {
  for (const ExpectedBox& e : expectedBoxes_)
    ADD_FAILURE() << "expected box \"" << e.textPart << "\" was not shown";
  for (auto& [name, list] : scripts_)
    if (!list.empty()) ADD_FAILURE() << "expected dialog " << name << " did not open";
  if (!files_.empty()) ADD_FAILURE() << "expected file chooser did not open";
  if (!folders_.empty()) ADD_FAILURE() << "expected folder chooser did not open";
  if (!printers_.empty()) ADD_FAILURE() << "expected print dialog did not open";
  if (!popups_.empty()) ADD_FAILURE() << "expected popup menu did not open";
  for (Window* w : LiveWindows())
    if (IsWindow(w)) DestroyWindow(w);
  ProcessPendingMessages();
  SetBoxAnswerer(nullptr);
  SetDialogOpenedHook(nullptr);
  SetChooserService({});
  SetPopupMenuHook(nullptr);
  UseFakeClock(false);
}

void UiDriver::ExpectBox(std::string textPart, int answer, std::string caption) {
  expectedBoxes_.push_back({std::move(textPart), std::move(caption), answer});
}

void UiDriver::OnDialog(std::string name, std::function<void(Window*)> script) {
  scripts_[std::move(name)].push_back(std::move(script));
}

void UiDriver::ExpectFile(std::string path) { files_.push_back(std::move(path)); }
void UiDriver::ExpectFolder(std::string path) { folders_.push_back(std::move(path)); }
void UiDriver::ExpectPrinter(bool ok, PrintChoice choice) { printers_.emplace_back(ok, choice); }
void UiDriver::ExpectPopup(int command) { popups_.push_back(command); }

void UiDriver::Click(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  auto* b = qobject_cast<QAbstractButton*>(c->widget);
  if (!b) {
    ADD_FAILURE() << Describe(dialog, id) << " is not a button";
    return;
  }
  b->click();
  Pump();
}

void UiDriver::Type(Window* dialog, int id, std::string_view text) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  c->widget->setFocus();
  for (char ch : text) {
    QString s = ToQ(std::string_view(&ch, 1));
    int key = 0;
    char up = os::ToUpper1252(ch);
    if (up >= 'A' && up <= 'Z')
      key = Qt::Key_A + (up - 'A');
    else if (ch >= '0' && ch <= '9')
      key = Qt::Key_0 + (ch - '0');
    else if (ch == ' ')
      key = Qt::Key_Space;
    else
      key = s.isEmpty() ? 0 : s.at(0).unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
    QApplication::sendEvent(KeyTarget(c), &press);
    if (!IsWindow(c)) break;
  }
  Pump();
}

void UiDriver::Key(Window* dialog, int id, int key, bool shift) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  c->widget->setFocus();
  QKeyEvent press = MakeKey(key, shift);
  QApplication::sendEvent(KeyTarget(c), &press);
  Pump();
}

void UiDriver::Focus(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  // A real focus change, so kill-focus and set-focus notifications follow.
  c->widget->window()->activateWindow();
  c->widget->setFocus(Qt::TabFocusReason);
  Pump();
}

void UiDriver::SelectIndex(Window* dialog, int id, int index) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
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
      v->selectionModel()->setCurrentIndex(
          v->model()->index(index, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      break;
    }
    case ControlKind::TabControl:
      static_cast<TabWidget*>(c->widget)->bar()->setCurrentIndex(index);
      break;
    default:
      ADD_FAILURE() << Describe(dialog, id) << " has no items";
  }
  Pump();
}

void UiDriver::SelectData(Window* dialog, int id, intptr_t data) {
  int index = ListFindData(dialog, id, data);
  if (index < 0) {
    ADD_FAILURE() << Describe(dialog, id) << " has no item with data " << data;
    return;
  }
  SelectIndex(dialog, id, index);
}

void UiDriver::DoubleClick(Window* dialog, int id, int index) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  if (c->kind == ControlKind::ListBox) {
    auto* l = static_cast<ListBoxWidget*>(c->widget);
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    if (IsWindow(c)) emit l->itemDoubleClicked(l->item(index));
  } else if (c->kind == ControlKind::ListView) {
    auto* v = static_cast<ListViewWidget*>(c->widget);
    QModelIndex i = v->model()->index(index, 0);
    v->selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (IsWindow(c)) emit v->doubleClicked(i);
  } else {
    ADD_FAILURE() << Describe(dialog, id) << " cannot be double-clicked";
  }
  Pump();
}

void UiDriver::DropDown(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c || c->kind != ControlKind::ComboBox) return;
  auto* combo = static_cast<ComboWidget*>(c->widget);
  combo->showPopup();
  if (IsWindow(c)) combo->hidePopup();
  Pump();
}

void UiDriver::ContextMenu(Window* dialog, int id) {
  Window* c = Reachable(dialog, id);
  if (!c) return;
  QPoint local(c->widget->width() / 2, c->widget->height() / 2);
  QContextMenuEvent e(QContextMenuEvent::Mouse, local, c->widget->mapToGlobal(local));
  QApplication::sendEvent(c->widget, &e);
  Pump();
}

void UiDriver::ChooseMenu(Window* window, int command) {
  Menu* menu = GetWindowMenu(window);
  bool found = false;
  if (!menu || !MenuItemUsable(menu, command, &found)) {
    ADD_FAILURE() << "menu command " << command << (found ? " is greyed" : " is not in the menu");
    return;
  }
  PostCommand(window, command);
  Pump();
}

void UiDriver::Close(Window* window) {
  if (!IsWindow(window) || !window->widget) {
    ADD_FAILURE() << "no window to close";
    return;
  }
  window->widget->close();
  Pump();
}

void UiDriver::Resize(Window* window, int width, int height) {
  if (!IsWindow(window) || !window->widget) return;
  QWidget* w = window->widget;
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->resize(width, height);
  if (!w->isVisible()) {
    QResizeEvent e(QSize(width, height), w->size());
    QApplication::sendEvent(w, &e);
  }
  Pump();
}

void UiDriver::EditLabel(Window* dialog, int id, int row, std::string_view text) {
  Window* c = Reachable(dialog, id);
  if (!c || c->kind != ControlKind::ListView) return;
  auto* v = static_cast<ListViewWidget*>(c->widget);
  v->model()->setData(v->model()->index(row, 0), ToQ(text), Qt::EditRole);
  Pump();
}

std::string UiDriver::Text(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c) ADD_FAILURE() << "no control " << Describe(dialog, id);
  return c ? GetWindowText(c) : std::string();
}

bool UiDriver::Enabled(Window* dialog, int id) { return IsWindowEnabled(GetItem(dialog, id)); }

bool UiDriver::Visible(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  return c && c->widget && !c->widget->isHidden();
}

int UiDriver::Checked(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c || !c->widget) return 0;
  if (auto* b = qobject_cast<QCheckBox*>(c->widget))
    return b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::PartiallyChecked ? 2 : 0;
  auto* b = qobject_cast<QAbstractButton*>(c->widget);
  return b && b->isChecked() ? 1 : 0;
}

Colors UiDriver::ColorsOf(Window* dialog, int id) {
  Window* c = GetItem(dialog, id);
  if (!c || !c->widget) return {};
  ApplyControlColors(c);
  bool edit = c->kind == ControlKind::Edit;
  QPalette pal = c->widget->palette();
  QColor text = pal.color(edit ? QPalette::Text : QPalette::WindowText);
  QColor back = pal.color(edit ? QPalette::Base : QPalette::Window);
  return Colors{Rgb(text.red(), text.green(), text.blue()),
                Rgb(back.red(), back.green(), back.blue())};
}

std::string UiDriver::Cell(Window* dialog, int id, int row, int column) {
  Window* c = GetItem(dialog, id);
  if (!c || c->kind != ControlKind::ListView) return {};
  return static_cast<ListViewWidget*>(c->widget)->model()->CellText(row, column);
}

bool UiDriver::Focused(Window* dialog, int id) {
  Pump();
  Window* c = GetItem(dialog, id);
  return c && c->widget && QApplication::focusWidget() == c->widget;
}

void UiDriver::Advance(int milliseconds) { AdvanceFakeClock(milliseconds); }

void UiDriver::Pump() { ProcessPendingMessages(); }

bool UiDriver::Screenshot(Window* window, const std::string& path) {
  if (!IsWindow(window) || !window->widget) return false;
  QWidget* top = window->widget->window();
  if (!top->isVisible()) top->show();
  Pump();
  return window->widget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace skx::ui::testing
