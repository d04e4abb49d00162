/*
 * Implements the operations on windows by translating between handles and the Qt widgets bound to
 * them. A function that reads the record behind a handle it was passed asks Alive first, so a null
 * or ended window yields false, 0, an empty value or the unchanged point. The record's type
 * separates controls from dialogs and main windows, and for controls the kind decides which Qt
 * class the widget is cast to. State such as enabled, visible and most geometry is read from the
 * widget, while texts with mnemonics, properties and style bits live in the record.
 */
#include "platform/ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/widgets.h"

namespace skx::ui {

bool IsWindow(Window* window) { return Alive(window); }

uint64_t WindowSerial(Window* window) { return SerialOf(window); }

bool IsWindowWithSerial(Window* window, uint64_t serial) { return AliveWithSerial(window, serial); }

Window* GetItem(Window* dialog, int id) { return Item(dialog, id); }

int GetItemId(Window* control) {
  return Alive(control) && control->type == WindowType::Control ? control->id : -1;
}

Window* GetParentWindow(Window* window) {
  if (!Alive(window)) return nullptr;
  // A child dialog reports its parent; the owner counts only when there is no parent.
  return window->parent ? window->parent : window->owner;
}

bool SetWindowText(Window* w, std::string_view text) {
  if (!Alive(w) || !w->widget) return false;
  // Group boxes and labels show the text without its mnemonic mark, so the original is kept for
  // GetWindowText: "&Name" is shown as "Name" but read back as "&Name".
  w->rawText = std::string(text);
  QWidget* q = w->widget;
  if (w->type != WindowType::Control) {
    q->setWindowTitle(ToQ(text));
    // A window may also show its title in a label of its own, which has to follow the window
    // title.
    if (auto* strip =
            q->findChild<QLabel*>(QStringLiteral("skxCaption"), Qt::FindDirectChildrenOnly))
      strip->setText(ToQ(text));
    return true;
  }
  switch (w->kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      static_cast<QAbstractButton*>(q)->setText(ToQ(text));
      return true;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(q)->setTitle(WithoutMnemonic(text));
      return true;
    case ControlKind::Text:
      static_cast<QLabel*>(q)->setText(WithoutMnemonic(text));
      return true;
    case ControlKind::Edit:
      // An edit control is either a single-line or a multi-line widget, so the actual class is
      // tested before the cast.
      if (auto* e = qobject_cast<QLineEdit*>(q)) {
        e->setText(ToQ(text));
      } else {
        static_cast<QPlainTextEdit*>(q)->setPlainText(ToQ(text));
      }
      return true;
    case ControlKind::DatePicker: {
      // "d.M.yyyy"; an empty text is no date.
      const QDate date = text.empty() ? kNoDate : QDate::fromString(ToQ(text), "d.M.yyyy");
      // A text that is no real date, such as "31.2.2024", or one before kNoDate leaves the picker
      // unchanged.
      if (!date.isValid() || date < kNoDate) return false;
      static_cast<QDateEdit*>(q)->setDate(date);
      return true;
    }
    case ControlKind::ComboBox: {
      auto* c = static_cast<QComboBox*>(q);
      // The combo box emits change signals for changes made in code too. The raised count makes
      // NotifyCommand drop them, and being a count it can be nested.
      ++w->quiet;
      if (c->isEditable()) {
        c->setEditText(ToQ(text));
      } else {
        // A drop-down list selects the item of that text, or shows the text
        // as a prompt with nothing selected.
        int i = c->findText(ToQ(text), Qt::MatchFixedString);
        // MatchFixedString ignores case, so "berlin" selects an item "Berlin". If nothing matches,
        // the index is -1, which clears the selection.
        c->setCurrentIndex(i);
        if (i < 0) c->setPlaceholderText(ToQ(text));
      }
      --w->quiet;
      return true;
    }
    default:
      return false;
  }
}

std::string GetWindowText(Window* w) {
  if (!Alive(w) || !w->widget) return {};
  QWidget* q = w->widget;
  if (w->type != WindowType::Control) return FromQ(q->windowTitle());
  switch (w->kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return FromQ(static_cast<QAbstractButton*>(q)->text());
    case ControlKind::GroupBox:
    case ControlKind::Text:
      return w->rawText;
    case ControlKind::Edit:
      if (auto* e = qobject_cast<QLineEdit*>(q)) return FromQ(e->text());
      return FromQ(static_cast<QPlainTextEdit*>(q)->toPlainText());
    case ControlKind::DatePicker: {
      const QDate date = static_cast<QDateEdit*>(q)->date();
      // kNoDate stands for no date and reads back as an empty text, matching what SetWindowText
      // does with one.
      return date > kNoDate ? FromQ(date.toString("d.M.yyyy")) : std::string();
    }
    case ControlKind::ComboBox: {
      auto* c = static_cast<QComboBox*>(q);
      // In a drop-down list with nothing selected the prompt is not a value, so the result is
      // empty.
      if (c->isEditable() || c->currentIndex() >= 0) return FromQ(c->currentText());
      return {};
    }
    default:
      return {};
  }
}

bool EnableWindow(Window* w, bool enable) {
  if (!Alive(w) || !w->widget) return false;
  // Read before the change, since the result tells the earlier state. Qt also counts a control as
  // disabled while its parent is.
  bool wasDisabled = !w->widget->isEnabled();
  w->widget->setEnabled(enable);
  return wasDisabled;
}

bool IsWindowEnabled(Window* w) { return Alive(w) && w->widget && w->widget->isEnabled(); }

bool ShowWindow(Window* w, bool show) {
  if (!Alive(w) || !w->widget) return false;
  bool was = IsWindowVisible(w);
  w->widget->setVisible(show);
  return was;
}

bool IsWindowVisible(Window* w) {
  if (!Alive(w) || !w->widget) return false;
  return w->widget->isVisible();
}

bool MoveWindow(Window* w, int x, int y, int width, int height) {
  if (!Alive(w) || !w->widget) return false;
  QWidget* q = w->widget;
  if (q->isWindow()) {
    q->move(x, y);
    // Equal minimum and maximum sizes mark a window of fixed size. A plain resize would be held to
    // the old limits, so the limits are moved along with it.
    if (q->minimumSize() == q->maximumSize())
      q->setFixedSize(width, height);
    else
      q->resize(width, height);
  } else {
    q->setGeometry(x, y, width, height);
  }
  return true;
}

Rect GetWindowRect(Window* w) {
  if (!Alive(w) || !w->widget) return {};
  QWidget* q = w->widget;
  // Top-level windows include their frame; others have their corner mapped to the screen.
  QRect r = q->isWindow() ? q->frameGeometry() : QRect(q->mapToGlobal(QPoint(0, 0)), q->size());
  // Right and bottom are exclusive. QRect::right() would be one less: left 10 and width 100 give
  // 110 here, but 109 there.
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect GetClientRect(Window* w) {
  if (!Alive(w) || !w->widget) return {};
  // Windows with a separate client widget measure from that, so menu bar and caption are left out.
  // The two point conversions below choose the same widget and must stay in step with this.
  QWidget* q = w->client ? w->client : w->widget;
  return Rect{0, 0, q->width(), q->height()};
}

Point ScreenToClient(Window* w, Point p) {
  if (!Alive(w) || !w->widget) return p;
  QWidget* q = w->client ? w->client : w->widget;
  QPoint r = q->mapFromGlobal(QPoint(p.x, p.y));
  return Point{r.x(), r.y()};
}

Point ClientToScreen(Window* w, Point p) {
  if (!Alive(w) || !w->widget) return p;
  QWidget* q = w->client ? w->client : w->widget;
  QPoint r = q->mapToGlobal(QPoint(p.x, p.y));
  return Point{r.x(), r.y()};
}

bool SetFocus(Window* w) {
  if (!Alive(w) || !w->widget) return false;
  w->widget->setFocus(Qt::OtherFocusReason);
  return true;
}

// The focus often sits on an inner widget without a record, such as the line edit of a combo box,
// so the search climbs to the nearest one that has a live record.
Window* GetFocus() {
  for (QWidget* q = QApplication::focusWidget(); q; q = q->parentWidget())
    if (Window* w = WindowOfWidget(q)) return w;
  return nullptr;
}

void RedrawWindow(Window* w) {
  if (!Alive(w) || !w->widget) return;
  // Colours are applied before repaint(), which draws at once rather than queueing; the other
  // order would show the old ones.
  if (w->type == WindowType::Control) ApplyControlColors(w);
  for (Window* c : w->controls) ApplyControlColors(c);
  w->widget->repaint();
}

bool SetProp(Window* w, std::string_view name, intptr_t value) {
  if (!Alive(w)) return false;
  w->props[std::string(name)] = value;
  return true;
}

// A stored 0 cannot be told from a name that was never set.
intptr_t GetProp(Window* w, std::string_view name) {
  if (!Alive(w)) return 0;
  auto it = w->props.find(name);
  return it == w->props.end() ? 0 : it->second;
}

intptr_t RemoveProp(Window* w, std::string_view name) {
  if (!Alive(w)) return 0;
  auto it = w->props.find(name);
  if (it == w->props.end()) return 0;
  intptr_t v = it->second;
  w->props.erase(it);
  return v;
}

uint32_t GetWindowStyle(Window* w) {
  if (!Alive(w)) return 0;
  // The stored hidden and disabled bits may be out of date, because ShowWindow and EnableWindow
  // change only the widget. They are replaced by its present state.
  uint32_t s = w->style & ~(kStyleHidden | kStyleDisabled);
  // isHidden() looks at the widget's own state, so a control is not reported hidden merely because
  // its dialog is not on screen.
  if (w->widget && w->widget->isHidden()) s |= kStyleHidden;
  if (w->widget && !w->widget->isEnabled()) s |= kStyleDisabled;
  return s;
}

void SetWindowStyle(Window* w, uint32_t style) {
  if (!Alive(w)) return;
  w->style = style;
  if (!w->widget) return;
  w->widget->setEnabled(!(style & kStyleDisabled));
  w->widget->setVisible(!(style & kStyleHidden));
  // The cast holds only for a list view control, so both type and kind are tested.
  if (w->kind == ControlKind::ListView && w->type == WindowType::Control)
    static_cast<ListViewWidget*>(w->widget)->ApplyOptions(style);
}

std::vector<Window*> DialogControls(Window* dialog) {
  if (!Alive(dialog)) return {};
  // A copy of the list, so a caller can loop over it while the dialog's own list changes. The
  // pointers in it can still go dead.
  return dialog->controls;
}

Window* NextTabItem(Window* dialog, Window* from, bool previous) {
  if (!Alive(dialog)) return nullptr;
  const auto& list = dialog->controls;
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  // Stays -1 if from is null or not in the list; the search then begins at the first control, or
  // at the last when going backwards.
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[i] == from) start = i;
  // Up to n steps, so the last one returns to from itself, which is the result when no other
  // control qualifies.
  for (int step = 1; step <= n; ++step) {
    // The added n keeps the index from going negative: with 4 controls, one step back from 0 gives
    // -1 % 4 = -1, then (-1 + 4) % 4 = 3.
    int i = start < 0 ? (previous ? n - step : step - 1)
                      : ((start + (previous ? -step : step)) % n + n) % n;
    Window* c = list[i];
    if (c->style & kStyleNoTabStop) continue;
    if (!c->widget || c->widget->isHidden() || !c->widget->isEnabled()) continue;
    return c;
  }
  return nullptr;
}

}  // namespace skx::ui
