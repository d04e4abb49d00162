// The dialog and main-window widgets: close box, size, keys, context menu.
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

// The control of the dialog that holds (or is) the widget.
Window* ControlOf(QWidget* widget, Window* dialog) {
  // Climbs from the widget to the nearest record that is a control of this very dialog. Inner
  // parts of a control, such as an editor inside a view, have no record of their own and are
  // passed over. The climb ends at the dialog itself, so a hit on its bare surface gives null.
  for (QWidget* p = widget; p; p = p->parentWidget()) {
    Window* w = WindowOfWidget(p);
    if (w && w->type == WindowType::Control && w->parent == dialog) return w;
    if (w == dialog) break;
  }
  return nullptr;
}

// A disabled button only beeps. An id with no control is still delivered, with a null control, so
// Escape reaches the procedure as Cancel in a dialog that has no such button.
void PressCommand(Window* dialog, int id) {
  Window* control = Item(dialog, id);
  if (control && control->widget && !control->widget->isEnabled()) {
    WarningBeep();
    return;
  }
  Deliver(dialog, kMsgCommand, MakeCommandParam(id, kButtonClicked),
          reinterpret_cast<intptr_t>(control));
}

// True means the key is used up. False lets event() pass it on to QWidget.
bool DialogKey(Window* dialog, QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (key->key() == Qt::Key_Escape) {
    PressCommand(dialog, kIdCancel);
    return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Enter presses the focused push button, else the default button.
    Window* focus = ControlOf(QApplication::focusWidget(), dialog);
    if (focus && focus->kind == ControlKind::PushButton) {
      PressCommand(dialog, focus->id);
      return true;
    }
    PressCommand(dialog, dialog->defaultId > 0 ? dialog->defaultId : kIdOk);
    return true;
  }
  return false;
}

// The message carries the control under the pointer, or the dialog when none is there, and the
// position in screen coordinates.
bool ContextMenu(Window* w, QWidget* self, QContextMenuEvent* e) {
  QWidget* hit = self->childAt(e->pos());
  Window* target = hit ? ControlOf(hit, w) : nullptr;
  Deliver(w, kMsgContextMenu, reinterpret_cast<uintptr_t>(target ? target : w),
          PackPoint(e->globalPos().x(), e->globalPos().y()));
  return true;
}

}  // namespace

bool DialogWidget::event(QEvent* e) {
  Window* w = WindowOfWidget(this);
  if (!w) return QWidget::event(e);
  switch (e->type()) {
    case QEvent::Close:
      // Ignoring the event keeps Qt from closing the widget; the procedure decides what happens.
      // This comes before Deliver, as the procedure may end the window.
      e->ignore();
      Deliver(w, kMsgClose, 0, 0);
      return true;
    case QEvent::Resize: {
      QWidget::event(e);
      QSize s = static_cast<QResizeEvent*>(e)->size();
      if (w->client && w->client != this) {
        // The client area starts below the bars at the top and takes what is left: with a height
        // of 400 and a client y of 24 it gets 376.
        w->client->resize(s.width(), s.height() - w->client->y());
        for (QWidget* top : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
          if (top != w->client) top->resize(s.width(), top->height());  // menu bar, caption
      }
      QSize c = w->client ? w->client->size() : s;
      Deliver(w, kMsgSize, 0, PackPoint(c.width(), c.height()));
      return true;
    }
    case QEvent::KeyPress:
      if (DialogKey(w, static_cast<QKeyEvent*>(e))) return true;
      break;
    case QEvent::ContextMenu:
      return ContextMenu(w, this, static_cast<QContextMenuEvent*>(e));
    default:
      break;
  }
  return QWidget::event(e);
}

bool MainWidget::event(QEvent* e) {
  Window* w = WindowOfWidget(this);
  if (!w) return QMainWindow::event(e);
  switch (e->type()) {
    case QEvent::Close:
      e->ignore();
      Deliver(w, kMsgClose, 0, 0);
      return true;
    case QEvent::Resize: {
      bool r = QMainWindow::event(e);
      // The size reported is that of the central widget, without menu or status bars, and that of
      // the whole window only if there is no central widget.
      QSize c = centralWidget() ? centralWidget()->size() : size();
      Deliver(w, kMsgSize, 0, PackPoint(c.width(), c.height()));
      return r;
    }
    default:
      break;
  }
  return QMainWindow::event(e);
}

}  // namespace skx::ui
