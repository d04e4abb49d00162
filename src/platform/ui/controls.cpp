/*
 * Reads and changes a dialog's controls through their ids, working on the Qt widget or on the
 * window record behind each one. An id is looked up afresh on each call, so a control that has
 * gone is noticed then and callers hold no widget pointers. The number functions go through the
 * text functions, and the radio function through the check function. The multi-line edit limit is
 * the one part that keeps working after its call returns: it leaves signal handlers on the edit.
 */
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

namespace skx::ui {

bool SetItemText(Window* dialog, int id, std::string_view text) {
  Window* c = Item(dialog, id);
  return c && SetWindowText(c, text);
}

std::string GetItemText(Window* dialog, int id) {
  Window* c = Item(dialog, id);
  return c ? GetWindowText(c) : std::string();
}

// The copy is cut to size - 1 characters to leave room for the terminator: with size 4, "hello"
// gives "hel" and returns 3. A missing control gives an empty string and 0, but a null buffer or a
// size below 1 writes nothing at all.
int GetItemText(Window* dialog, int id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string text = GetItemText(dialog, id);
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

bool SetItemInt(Window* dialog, int id, int32_t value, bool isSigned) {
  // The longest result, "-2147483648", takes 12 bytes with its terminator.
  char buf[16];
  if (isSigned)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
  else
    std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(value));
  return SetItemText(dialog, id, buf);
}

// Parses by hand so that the whole text must be one number: blanks, an optional sign when
// isSigned, digits, blanks. "12x", an empty text, and "-5" read as unsigned all give 0 with *ok
// false. Only *ok tells such a failure from a real 0.
int32_t GetItemInt(Window* dialog, int id, bool* ok, bool isSigned) {
  if (ok) *ok = false;
  if (!Item(dialog, id)) return 0;
  std::string text = GetItemText(dialog, id);
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+'))
    negative = text[i++] == '-';
  size_t digits = i;
  long long v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    v = v * 10 + (text[i++] - '0');
    // Stops before a long run of digits can overflow v. The value is already beyond both 32-bit
    // ranges, so the checks below refuse it whether or not digits are left.
    if (v > 0x1FFFFFFFFLL) break;
  }
  // A sign or blanks without a digit is not a number.
  if (i == digits) return 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i != text.size()) return 0;
  if (negative) v = -v;
  if (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v > UINT32_MAX)) return 0;
  if (ok) *ok = true;
  // Unsigned results travel in the same 32 bits: "4294967295" comes back as -1, and the caller
  // casts it to uint32_t.
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

bool CheckItem(Window* dialog, int id, int state) {
  Window* c = Item(dialog, id);
  if (!c || !c->widget) return false;
  if (auto* box = qobject_cast<QCheckBox*>(c->widget)) {
    // State 2 needs a tristate box; on a plain box it counts as nonzero and checks it.
    box->setCheckState(state == 2 && box->isTristate() ? Qt::PartiallyChecked
                       : state                         ? Qt::Checked
                                                       : Qt::Unchecked);
    return true;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
    // An ordinary push button has no checked state, so the call reports false for it.
    if (b->isCheckable()) {
      b->setChecked(state != 0);
      return true;
    }
  }
  return false;
}

int IsItemChecked(Window* dialog, int id) {
  Window* c = Item(dialog, id);
  if (!c || !c->widget) return 0;
  if (auto* box = qobject_cast<QCheckBox*>(c->widget)) {
    Qt::CheckState s = box->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  }
  if (auto* b = qobject_cast<QRadioButton*>(c->widget)) return b->isChecked() ? 1 : 0;
  return 0;
}

bool CheckRadioButton(Window* dialog, int first, int last, int id) {
  if (!Alive(dialog)) return false;
  // Ids in the range without a control are skipped. The range includes last, and an id outside it
  // is not checked.
  for (int i = first; i <= last; ++i)
    if (Item(dialog, i)) CheckItem(dialog, i, i == id ? 1 : 0);
  return true;
}

bool EnableItem(Window* dialog, int id, bool enable) {
  Window* c = Item(dialog, id);
  if (!c) return false;
  EnableWindow(c, enable);
  // True means that the control exists, not that its state changed.
  return true;
}

bool ShowItem(Window* dialog, int id, bool show) {
  Window* c = Item(dialog, id);
  if (!c) return false;
  ShowWindow(c, show);
  return true;
}

bool SetFocusItem(Window* dialog, int id) { return SetFocus(Item(dialog, id)); }

bool SetDefaultButton(Window* dialog, int id) {
  if (!Alive(dialog)) return false;
  // The old button gives up its default mark before the id is replaced, since defaultId is the
  // only record of which button had it.
  if (Window* old = Item(dialog, dialog->defaultId))
    if (auto* b = qobject_cast<QPushButton*>(old->widget)) b->setDefault(false);
  // The id is stored even when no push button carries it.
  dialog->defaultId = id;
  if (Window* now = Item(dialog, id))
    if (auto* b = qobject_cast<QPushButton*>(now->widget)) b->setDefault(true);
  return true;
}

int GetDefaultButton(Window* dialog) {
  if (!Alive(dialog)) return 0;
  return dialog->defaultId > 0 ? dialog->defaultId : kIdOk;
}

namespace {

constexpr int kNoLimit = 32767;
constexpr const char* kLimitProperty = "skxEditLimit";

// A multi-line edit keeps at most its limit: what an insertion brings past
// it is taken back from the end of what was inserted, so the text already
// there stays and nothing beyond the limit is ever read from the edit.
void LimitMultiLine(QPlainTextEdit* e, int maxChars) {
  // The property doubles as the sign that the handlers are connected. A later call only changes
  // the number, which the handlers read at each change; connecting again would trim twice. Text
  // already in the edit is not cut here, only at its next change.
  const bool watched = e->property(kLimitProperty).isValid();
  e->setProperty(kLimitProperty, maxChars > 0 ? maxChars : kNoLimit);
  if (watched) return;
  QTextDocument* document = e->document();
  // Shared by the two handlers: contentsChange notes where the inserted text ends, and textChanged
  // uses that and resets it to -1.
  auto insertEnd = std::make_shared<int>(-1);
  QObject::connect(document, &QTextDocument::contentsChange, e,
                   [insertEnd](int position, int, int added) {
                     if (added > 0) *insertEnd = position + added;
                   });
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, document, insertEnd] {
    const int limit = e->property(kLimitProperty).toInt();
    // With a limit of 10, inserting 5 characters at position 2 of an 8-character text gives 13, so
    // excess is 3 and end is 7. Positions 4 to 7 are removed, which keeps the first 2 inserted
    // characters and all 8 old ones.
    const int excess = static_cast<int>(e->toPlainText().size()) - limit;
    const int end = *insertEnd;
    *insertEnd = -1;
    // The removal below changes the text and so enters this handler again; the excess is then gone
    // and it stops here.
    if (excess <= 0) return;
    QTextCursor cut(document);
    // Without a usable insertion end the cut comes off the end of the text. characterCount
    // includes the final paragraph mark, hence the - 1.
    const int stop = end >= excess ? end : document->characterCount() - 1;
    cut.setPosition(stop - excess);
    cut.setPosition(stop, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
  });
}

}  // namespace

bool SetEditLimit(Window* dialog, int id, int maxChars) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Edit);
  if (!c) return false;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
    e->setMaxLength(maxChars > 0 ? maxChars : kNoLimit);
    return true;
  }
  if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) {
    LimitMultiLine(e, maxChars);
    return true;
  }
  return false;
}

bool SetEditReadOnly(Window* dialog, int id, bool readOnly) {
  // An Edit that is not a QLineEdit is taken to be a QPlainTextEdit by the unchecked cast below,
  // so a new edit widget type needs its own branch.
  Window* c = ItemOfKind(dialog, id, ControlKind::Edit);
  if (!c) return false;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget))
    e->setReadOnly(readOnly);
  else
    static_cast<QPlainTextEdit*>(c->widget)->setReadOnly(readOnly);
  return true;
}

bool SelectEditText(Window* dialog, int id, int from, int to) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Edit);
  if (!c) return false;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
    int len = static_cast<int>(e->text().size());
    // A negative or too large end means the end of the text, and the start is then held within
    // 0..to. In a 5-character text, 8..-1 becomes 5..5, an empty selection at the end.
    if (to < 0 || to > len) to = len;
    if (from < 0) from = 0;
    if (from > to) from = to;
    e->setSelection(from, to - from);
    return true;
  }
  if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) {
    const int len = e->document()->characterCount() - 1;
    if (to < 0 || to > len) to = len;
    from = std::clamp(from, 0, to);
    QTextCursor cursor(e->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    e->setTextCursor(cursor);
    return true;
  }
  return false;
}

// Both pointers must be valid; they stay unwritten when the function returns false.
bool GetEditSelection(Window* dialog, int id, int* from, int* to) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Edit);
  if (!c) return false;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
    *from = *to = e->cursorPosition();
    if (e->hasSelectedText()) {
      *from = e->selectionStart();
      *to = *from + static_cast<int>(e->selectedText().size());
    }
    return true;
  }
  if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) {
    const QTextCursor cursor = e->textCursor();
    *from = cursor.selectionStart();
    *to = cursor.selectionEnd();
    return true;
  }
  return false;
}

bool SetKeyFilter(Window* control, KeyFilter filter) {
  // Only controls take a filter; dialogs and main windows are refused. The new filter replaces the
  // old one.
  if (!Alive(control) || control->type != WindowType::Control) return false;
  control->keyFilter = std::move(filter);
  return true;
}

bool SetDatePickerDate(Window* dialog, int id, int year, int month, int day) {
  Window* c = ItemOfKind(dialog, id, ControlKind::DatePicker);
  if (!c) return false;
  // kNoDate stands for "no date" inside the picker and is also the lowest date accepted, so no
  // earlier date can be mistaken for it.
  const QDate date = year == 0 && month == 0 && day == 0 ? kNoDate : QDate(year, month, day);
  if (!date.isValid() || date < kNoDate) return false;
  static_cast<QDateEdit*>(c->widget)->setDate(date);
  return true;
}

// The outputs are zeroed before the lookup. True with all zeros means an empty picker, false with
// all zeros means no picker.
bool GetDatePickerDate(Window* dialog, int id, int* year, int* month, int* day) {
  Window* c = ItemOfKind(dialog, id, ControlKind::DatePicker);
  *year = *month = *day = 0;
  if (!c) return false;
  const QDate date = static_cast<QDateEdit*>(c->widget)->date();
  if (date > kNoDate) date.getDate(year, month, day);
  return true;
}

bool SetProgressRange(Window* dialog, int id, int minimum, int maximum) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Progress);
  if (!c) return false;
  static_cast<QProgressBar*>(c->widget)->setRange(minimum, maximum);
  return true;
}

bool SetProgressPos(Window* dialog, int id, int position) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Progress);
  if (!c) return false;
  static_cast<QProgressBar*>(c->widget)->setValue(position);
  return true;
}

int GetProgressPos(Window* dialog, int id) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Progress);
  // A missing bar reads as 0, the same as a bar standing at 0.
  return c ? static_cast<QProgressBar*>(c->widget)->value() : 0;
}

}  // namespace skx::ui
