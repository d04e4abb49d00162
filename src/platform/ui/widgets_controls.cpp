// Widgets of the controls, made from their templates, and the filter that
// gives every control its keys, focus, colour and context-menu messages.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <cstdlib>

#include "platform/os/cp1252.h"
#include "platform/ui/dialog.h"
#include "platform/ui/images_impl.h"
#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

// One filter for all controls.
class ControlFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override;
};

// Made on first use and never deleted, so no destructor runs at exit while widgets may still refer
// to it.
ControlFilter* Filter() {
  static ControlFilter* filter = new ControlFilter;
  return filter;
}

// Climbs from the object to the nearest one bound to a Window, so the viewport of a list or a
// multi-line edit leads to its control. The climb ends at the first bound object: if that is a
// dialog, the result is null.
Window* ControlOfObject(QObject* obj) {
  for (QObject* o = obj; o; o = o->parent()) {
    Window* w = WindowOfWidget(o);
    if (w) return w->type == WindowType::Control ? w : nullptr;
  }
  return nullptr;
}

// Returning true ends the event here; false lets the widget handle it as usual. Only a key taken
// by the key filter and a context menu taken by the dialog are stopped; focus and paint events
// pass on after the side work.
bool ControlFilter::eventFilter(QObject* obj, QEvent* e) {
  Window* c = ControlOfObject(obj);
  if (!c) return false;
  switch (e->type()) {
    case QEvent::KeyPress:
      if (c->keyFilter) {
        // The call runs on a local copy, so the filter may replace or clear c->keyFilter while it
        // is running.
        KeyFilter f = c->keyFilter;
        if (f(c, ToKeyPress(static_cast<QKeyEvent*>(e)))) return true;
      }
      return false;
    case QEvent::FocusIn:
      if (c->kind == ControlKind::Edit) NotifyCommand(c, kEditSetFocus);
      return false;
    case QEvent::FocusOut:
      if (c->kind == ControlKind::Edit) NotifyCommand(c, kEditKillFocus);
      return false;
    case QEvent::Paint:
      // Colours are applied just before the widget paints itself, so each repaint picks up the
      // current ones.
      if (c->kind == ControlKind::Edit || c->kind == ControlKind::Text) ApplyControlColors(c);
      return false;
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(e);
      // The dialog decides first; a control's own menu shows only when it
      // does not take the message.
      intptr_t handled = Deliver(c->parent, kMsgContextMenu, reinterpret_cast<uintptr_t>(c),
                                 PackPoint(ce->globalPos().x(), ce->globalPos().y()));
      return handled != 0;
    }
    default:
      return false;
  }
}

// textEdited comes only from the user's typing, not from setText, so the correction below does not
// call this slot again, and text set by the program keeps its case.
void UpperCaseEdit(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    // Upper case as Windows-1252 knows it, so accented letters follow too.
    QString upper = ToQ(os::UpperCase1252(FromQ(text)));
    if (upper != text) {
      // setText moves the cursor to the end; without putting it back, typing in the middle of the
      // field would jump there after each corrected letter.
      int pos = edit->cursorPosition();
      edit->setText(upper);
      edit->setCursorPosition(pos);
    }
  });
}

// The initial text is set before textChanged is connected, so creating the control reports no
// change. Password, number, upper-case and alignment styles are applied only to the single-line
// edit.
QWidget* MakeEdit(Window* c, QWidget* parent, const ControlTemplate& t) {
  if (t.style & kStyleMultiLine) {
    auto* e = new QPlainTextEdit(parent);
    e->setPlainText(ToQ(t.text));
    e->setReadOnly(t.style & kStyleReadOnly);
    // Tab moves on to the next control, as in the other fields of a dialog, and does not insert a
    // tab character.
    e->setTabChangesFocus(true);
    QObject::connect(e, &QPlainTextEdit::textChanged, e,
                     [e] { NotifyCommand(WindowOfWidget(e), kEditChange); });
    (void)c;
    return e;
  }
  auto* e = new QLineEdit(parent);
  e->setText(ToQ(t.text));
  e->setReadOnly(t.style & kStyleReadOnly);
  if (t.style & kStylePassword) e->setEchoMode(QLineEdit::Password);
  // The pattern also accepts an empty field. Qt checks what the user enters against it, but not
  // text given to setText.
  if (t.style & kStyleNumber)
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
  if (t.style & kStyleUpperCase) UpperCaseEdit(e);
  if (t.style & kStyleAlignRight) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Comes after the right alignment, so centring wins when both styles are set.
  if (t.style & kStyleAlignCenter) e->setAlignment(Qt::AlignCenter);
  QObject::connect(e, &QLineEdit::textChanged, e,
                   [e] { NotifyCommand(WindowOfWidget(e), kEditChange); });
  return e;
}

// The slot looks its Window up when the click happens, because the widget is bound only after this
// function has returned.
QWidget* MakeButton(Window* dialog, const ControlTemplate& t, QWidget* parent) {
  QPushButton* b =
      (t.style & kStyleOwnerDraw) ? new OwnerDrawButton(parent) : new QPushButton(parent);
  b->setText(ToQ(t.text));
  // Keeps Qt from making a button the default one merely because it has the focus; the template
  // alone decides.
  b->setAutoDefault(false);
  if (t.style & kStyleDefault) {
    b->setDefault(true);
    // The first default button wins: with ids 5 and 9 both marked, defaultId stays 5. An id
    // already set on the dialog is kept too.
    if (dialog->defaultId <= 0) dialog->defaultId = t.id;
  }
  QObject::connect(b, &QPushButton::clicked, b,
                   [b] { NotifyCommand(WindowOfWidget(b), kButtonClicked); });
  return b;
}

// Auto radio buttons: a click checks this one and clears the others of its
// group, which runs from a GROUP control to the next one.
void RadioClicked(Window* c) {
  // c must be in the dialog's controls, because the search for its group starts at its index. For
  // radios A, B, C and a button D, with GROUP on A and D, a click on C walks back from 2 to 0,
  // clears A and B and stops at D. Without any GROUP before c the group starts at control 0.
  Window* d = c->parent;
  auto& list = d->controls;
  size_t at = 0;
  while (at < list.size() && list[at] != c) ++at;
  size_t first = at;
  while (first > 0 && !(list[first]->style & kStyleGroup)) --first;
  for (size_t i = first; i < list.size(); ++i) {
    if (i > first && (list[i]->style & kStyleGroup)) break;
    if (list[i]->kind == ControlKind::RadioButton && list[i] != c)
      static_cast<QRadioButton*>(list[i]->widget)->setChecked(false);
  }
  // With autoExclusive off, Qt unchecks a checked radio button that is clicked again; this puts
  // the check back. setChecked does not emit clicked, so there is no recursion.
  static_cast<QRadioButton*>(c->widget)->setChecked(true);
  NotifyCommand(c, kButtonClicked);
}

// Makes the bare Qt widget and connects its signals. The slots find the Window through the widget
// when they run, so CreateControl has to bind the two afterwards. Geometry, visibility and focus
// policy are left to CreateControl as well.
QWidget* MakeWidget(Window* d, Window* c, const ControlTemplate& t, QWidget* parent) {
  switch (t.kind) {
    case ControlKind::PushButton:
      return MakeButton(d, t, parent);
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(ToQ(t.text), parent);
      b->setTristate(t.style & kStyleThreeState);
      QObject::connect(b, &QCheckBox::clicked, b,
                       [b] { NotifyCommand(WindowOfWidget(b), kButtonClicked); });
      return b;
    }
    case ControlKind::RadioButton: {
      auto* b = new QRadioButton(ToQ(t.text), parent);
      // Otherwise Qt would treat all radio buttons with the same parent as one group and ignore
      // the GROUP borders that RadioClicked follows.
      b->setAutoExclusive(false);
      QObject::connect(b, &QRadioButton::clicked, b, [b] {
        if (Window* w = WindowOfWidget(b)) RadioClicked(w);
      });
      return b;
    }
    case ControlKind::GroupBox: {
      auto* g = new QGroupBox(WithoutMnemonic(t.text), parent);
      g->setFocusPolicy(Qt::NoFocus);
      // The controls inside the frame are its siblings, not its children, so the box must let
      // mouse events through to them.
      g->setAttribute(Qt::WA_TransparentForMouseEvents);
      return g;
    }
    case ControlKind::Text: {
      auto* l = new QLabel(WithoutMnemonic(t.text), parent);
      Qt::Alignment a = Qt::AlignLeft;
      if (t.style & kStyleAlignRight) a = Qt::AlignRight;
      if (t.style & kStyleAlignCenter) a = Qt::AlignHCenter;
      l->setAlignment(a | Qt::AlignTop);
      l->setTextFormat(Qt::PlainText);
      if (t.style & kStyleBorder) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      // Wraps when the template gives room for two lines or more. With baseY 16, a cy of 16 gives
      // 32 pixels and wraps, while a cy of 8 gives 16 and stays on one line.
      l->setWordWrap(t.cy * d->baseY / 8 >= 2 * d->baseY);
      return l;
    }
    case ControlKind::Picture: {
      auto* l = new QLabel(parent);
      l->setAlignment(Qt::AlignCenter);
      // Text that does not start with a number gives 0, which leaves the label empty for an image
      // set later.
      int res = std::atoi(t.text.c_str());
      if (res > 0) l->setPixmap(ResourcePixmap(res, 0));
      return l;
    }
    case ControlKind::Edit:
      return MakeEdit(c, parent, t);
    case ControlKind::ListBox: {
      auto* l = new ListBoxWidget(parent);
      l->sorted = t.style & kStyleSort;
      if (t.style & kStyleFixedFont) {
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(l->font().pixelSize());
        l->setFont(f);
      }
      // A horizontal dialog unit is a quarter of baseX, so a baseX of 8 gives a tab distance of 64
      // pixels.
      l->defaultTab = 32 * d->baseX / 4;
      QObject::connect(l, &QListWidget::currentRowChanged, l,
                       [l](int) { NotifyCommand(WindowOfWidget(l), kListSelChange); });
      QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l](QListWidgetItem*) {
        NotifyCommand(WindowOfWidget(l), kListDoubleClick);
      });
      return l;
    }
    case ControlKind::ComboBox: {
      auto* cb = new ComboWidget(parent);
      cb->sorted = t.style & kStyleSort;
      // Has to come before the lineEdit() test below: a combo that is not editable has no line
      // edit, so it gets neither kComboEditChange nor upper-casing.
      cb->setEditable(t.style & kStyleDropDown);
      cb->setMaxVisibleItems(12);
      QObject::connect(cb, &QComboBox::currentIndexChanged, cb,
                       [cb](int) { NotifyCommand(WindowOfWidget(cb), kComboSelChange); });
      if (cb->lineEdit()) {
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [cb](const QString&) {
          NotifyCommand(WindowOfWidget(cb), kComboEditChange);
        });
        if (t.style & kStyleUpperCase) UpperCaseEdit(cb->lineEdit());
      }
      return cb;
    }
    case ControlKind::ListView: {
      auto* v = new ListViewWidget(parent);
      v->ApplyOptions(t.style);
      return v;
    }
    case ControlKind::TabControl: {
      auto* tw = new TabWidget(parent);
      QObject::connect(tw->bar(), &QTabBar::currentChanged, tw, [tw](int) {
        Window* w = WindowOfWidget(tw);
        // A quiet count above 0 marks changes that must not be told to the dialog.
        if (!w || w->quiet > 0) return;
        // The header lives on the stack, so the dialog may use the pointer only while it handles
        // the message.
        NotifyHeader h;
        h.code = kTabSelChange;
        NotifyDialog(w, &h);
      });
      return tw;
    }
    case ControlKind::DatePicker: {
      auto* d = new QDateEdit(parent);
      d->setCalendarPopup(true);
      d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
      // The least date stands for "no date" and shows as an empty field.
      d->setMinimumDate(kNoDate);
      // Qt shows this text in place of the minimum date. It has to be a space, since an empty
      // special text turns the feature off.
      d->setSpecialValueText(QStringLiteral(" "));
      d->setDate(kNoDate);
      return d;
    }
    case ControlKind::Progress: {
      auto* p = new QProgressBar(parent);
      p->setTextVisible(false);
      p->setRange(0, 100);
      p->setValue(0);
      return p;
    }
  }
  // Each kind has a case that returns, so only a value outside the enumeration gets here.
  return new QWidget(parent);
}

}  // namespace

// Builds the Window record, then the widget, and binds them before geometry and states are
// applied. Controls have to be created in template order: dialog->controls keeps that order, and
// RadioClicked reads its groups from it.
void CreateControl(Window* dialog, const ControlTemplate& t) {
  Window* c = NewWindow(WindowType::Control);
  c->kind = t.kind;
  c->id = t.id;
  c->style = t.style;
  c->parent = dialog;
  c->rawText = t.text;
  QWidget* parent = dialog->client ? dialog->client : dialog->widget;
  QWidget* w = MakeWidget(dialog, c, t, parent);
  BindWidget(c, w);
  Rect px = DialogUnitsToPixels(dialog, Rect{t.x, t.y, t.x + t.cx, t.y + t.cy});
  int height = px.Height();
  // A combo takes the height Qt wants for its closed field; the template's cy has no effect on it.
  if (t.kind == ControlKind::ComboBox) height = w->sizeHint().height();
  w->setGeometry(px.left, px.top, px.Width(), height);
  // A control that normally takes the focus can still get it by a click, only not by Tab. Labels,
  // pictures, frames and progress bars take none at all.
  if (t.style & kStyleNoTabStop)
    w->setFocusPolicy(t.kind == ControlKind::Text || t.kind == ControlKind::Picture ||
                              t.kind == ControlKind::GroupBox || t.kind == ControlKind::Progress
                          ? Qt::NoFocus
                          : Qt::ClickFocus);
  if (t.style & kStyleHidden) w->setVisible(false);
  if (t.style & kStyleDisabled) w->setEnabled(false);
  // Puts the frame behind the siblings created before it, which it would otherwise cover.
  if (t.kind == ControlKind::GroupBox) w->lower();
  w->installEventFilter(Filter());
  // In a scroll area the viewport, not the widget, receives paint and context-menu events, so it
  // needs the filter too. ControlOfObject climbs from it to the control.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    area->viewport()->installEventFilter(Filter());
  dialog->controls.push_back(c);
  // Controls with id -1 cannot be looked up, and for a duplicate id the first control stays the
  // one found.
  if (t.id != -1 && !dialog->byId.count(t.id)) dialog->byId[t.id] = c;
}

KeyPress ToKeyPress(const QKeyEvent* e) {
  KeyPress k;
  k.shift = e->modifiers() & Qt::ShiftModifier;
  k.control = e->modifiers() & Qt::ControlModifier;
  k.alt = e->modifiers() & Qt::AltModifier;
  std::string text = FromQ(e->text());
  // Only a single printable byte becomes a character. Ctrl+A yields the text 0x01, so ch is not
  // set, while key still becomes 'A' below.
  if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7F)
    k.ch = text[0];
  int q = e->key();
  switch (q) {
    case Qt::Key_Backspace:
      k.key = kKeyBack;
      k.ch = 0;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      k.key = kKeyTab;
      k.ch = 0;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      k.key = kKeyReturn;
      k.ch = 0;
      break;
    case Qt::Key_Escape:
      k.key = kKeyEscape;
      k.ch = 0;
      break;
    case Qt::Key_PageUp:
      k.key = kKeyPageUp;
      break;
    case Qt::Key_PageDown:
      k.key = kKeyPageDown;
      break;
    case Qt::Key_End:
      k.key = kKeyEnd;
      break;
    case Qt::Key_Home:
      k.key = kKeyHome;
      break;
    case Qt::Key_Left:
      k.key = kKeyLeft;
      break;
    case Qt::Key_Up:
      k.key = kKeyUp;
      break;
    case Qt::Key_Right:
      k.key = kKeyRight;
      break;
    case Qt::Key_Down:
      k.key = kKeyDown;
      break;
    case Qt::Key_Insert:
      k.key = kKeyInsert;
      break;
    case Qt::Key_Delete:
      k.key = kKeyDelete;
      k.ch = 0;
      break;
    default:
      if (q >= Qt::Key_F1 && q <= Qt::Key_F12) {
        // Relies on the F keys being numbered in sequence on both sides: F5 gives kKeyF1 + 4.
        k.key = kKeyF1 + (q - Qt::Key_F1);
      } else if (q >= Qt::Key_A && q <= Qt::Key_Z) {
        k.key = 'A' + (q - Qt::Key_A);
      } else if (q >= Qt::Key_0 && q <= Qt::Key_9) {
        k.key = '0' + (q - Qt::Key_0);
      } else if (q == Qt::Key_Space) {
        k.key = kKeySpace;
      } else {
        // Other keys are known by their character. The cast keeps bytes above 0x7F positive: 0xE4
        // gives 228, where a signed char would give -28.
        k.key = static_cast<unsigned char>(k.ch);
      }
  }
  return k;
}

// List box with tab stops.

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TabDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Qt may measure one row for all; this fits because the height from TabDelegate depends on the
  // list's font alone.
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// A list box without a current row keeps none when it gets the focus: the
// selection is the user's or the program's choice, never a side effect of
// the focus (which the view would otherwise set on its first row, and tell).
void ListBoxWidget::focusInEvent(QFocusEvent* e) {
  Window* w = WindowOfWidget(this);
  const bool none = currentRow() < 0;
  // A counter rather than a flag, so nested quiet sections work. It stays raised while the row is
  // set and reset, which covers both changes of the current row.
  if (w) ++w->quiet;
  QListWidget::focusInEvent(e);
  if (none && currentRow() >= 0) {
    clearSelection();
    setCurrentRow(-1);
  }
  if (w) --w->quiet;
}

int ListBoxWidget::TabX(int column, int afterX) const {
  // Explicit stops first; past the last one (or with one repeating
  // distance) the next multiple of the distance.
  if (tabStops.size() > 1 && column < static_cast<int>(tabStops.size())) {
    for (int stop : tabStops)
      if (stop > afterX) return stop;
  }
  int step = tabStops.size() == 1 ? tabStops[0] : defaultTab;
  // Guards the division below against a distance of 0 or less.
  if (step <= 0) step = 1;
  // Text that ends exactly on a multiple moves on to the next one: with a step of 50, both 100 and
  // 120 give 150.
  return (afterX / step + 1) * step;
}

namespace {

// Measures and draws with the same arithmetic, so the size hint matches what is painted. The
// result is the right end of the text relative to r. With draw false, p may be null. With a tab
// distance of 64, a first part 70 pixels wide puts the second at 128.
int DrawTabbed(QPainter* p, const ListBoxWidget* list, const QRect& r, const QString& text,
               bool draw) {
  const QFontMetrics& fm = list->fontMetrics();
  QStringList parts = text.split(QLatin1Char('\t'));
  int x = 0;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0) x = list->TabX(i - 1, x);
    if (draw)
      p->drawText(QRect(r.left() + x, r.top(), 100000, r.height()),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    x += fm.horizontalAdvance(parts[i]);
  }
  return x;
}

}  // namespace

void TabDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QString text = opt.text;
  // With the text removed, the style draws only the background, selection and focus; the text
  // follows in DrawTabbed, which knows the tab stops.
  opt.text.clear();
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
  p->save();
  p->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                 : QPalette::Text));
  // Comes last, so a disabled row gets the disabled colour even when it is selected.
  if (!(opt.state & QStyle::State_Enabled))
    p->setPen(opt.palette.color(QPalette::Disabled, QPalette::Text));
  DrawTabbed(p, list_, opt.rect.adjusted(2, 0, 0, 0), text, true);
  p->restore();
}

QSize TabDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QString text = index.data(Qt::DisplayRole).toString();
  // The 4 pixels are the left inset of 2 used in paint and as much on the right. Text of 90 pixels
  // asks for 94, or for 200 if extent is 200.
  int width = DrawTabbed(nullptr, list_, QRect(), text, false) + 4;
  int height = list_->fontMetrics().height() + 2;
  (void)option;
  return QSize(std::max(width, list_->extent), height);
}

// Combo boxes tell the dialog before their list drops and after it closes.

void ComboWidget::showPopup() {
  // Sent before Qt opens the list, so items the dialog adds in response are already there when it
  // shows.
  if (Window* w = WindowOfWidget(this)) NotifyCommand(w, kComboDropDown);
  open_ = true;
  QComboBox::showPopup();
}

void ComboWidget::hidePopup() {
  QComboBox::hidePopup();
  // Qt also hides a list that never dropped (when the dialog hides).
  if (!open_) return;
  // Cleared before the dialog is told, so another hide during its handler sends no second
  // kComboCloseUp.
  open_ = false;
  if (Window* w = WindowOfWidget(this)) NotifyCommand(w, kComboCloseUp);
}

// Tab control: a tab bar above a framed display area.

TabWidget::TabWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  // The line below the tabs is left out because paintEvent draws a frame around the whole display
  // area.
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
}

QRect TabWidget::DisplayRect() const {
  int top = bar_->sizeHint().height();
  // Leaves 2 pixels on each side for the frame. At 300 by 200 with a bar 24 high, this gives x 2,
  // y 26, width 296 and height 172.
  return QRect(2, top + 2, std::max(0, width() - 4), std::max(0, height() - top - 4));
}

void TabWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  // The frame starts one pixel above the lower edge of the bar, so the two join without a gap.
  opt.rect =
      QRect(0, bar_->sizeHint().height() - 1, width(), height() - bar_->sizeHint().height() + 1);
  opt.shape = QTabBar::RoundedNorth;
  opt.tabBarSize = bar_->sizeHint();
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

void TabWidget::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

// Owner-drawn push button: the dialog paints it on kMsgDrawItem.

void OwnerDrawButton::paintEvent(QPaintEvent* e) {
  Window* w = WindowOfWidget(this);
  if (w && w->parent) {
    bool handled = false;
    {
      QPainter p(this);
      Canvas canvas{&p, this};
      DrawItemInfo info;
      info.control = w;
      info.id = w->id;
      info.canvas = &canvas;
      info.rect = Rect{0, 0, width(), height()};
      info.pressed = isDown();
      info.focused = hasFocus();
      info.disabled = !isEnabled();
      // info and canvas are locals, so the dialog must finish drawing before it returns. A
      // non-zero answer means that it has drawn the button.
      handled = Deliver(w->parent, kMsgDrawItem, static_cast<uintptr_t>(w->id),
                        reinterpret_cast<intptr_t>(&info)) != 0;
    }
    if (handled) return;
  }
  QPushButton::paintEvent(e);
}

}  // namespace skx::ui
