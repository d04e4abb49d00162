/*
 * Builds dialogs, main windows and message windows, runs modal dialogs, and takes windows down
 * again. A dialog goes through BuildDialog, which makes the widgets without showing them, then
 * through its init message, and only then onto the screen, so its procedure can fill it in or end
 * it unseen. A modal run keeps its result in a ModalState on its own stack, found through the
 * ModalStates map; EndDialog and DestroyWindow use that map to stop the loop. Procedures may
 * destroy windows while they run, so liveness is checked again after calls into them.
 */
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "platform/os/cp1252.h"
#include "platform/ui/app.h"
#include "platform/ui/images.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_impl.h"
#include "platform/ui/messaging.h"
#include "platform/ui/test_hooks.h"
#include "platform/ui/timers.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

namespace skx::ui {
namespace {

DialogOpenedHook& OpenedHook() {
  static DialogOpenedHook hook;
  return hook;
}

// Where a modal loop keeps its result; it outlives the dialog's record.
struct ModalState {
  // Kept apart from loop because a dialog can end before its loop exists.
  bool ended = false;
  intptr_t code = 0;
  // Set only around the run of the loop; null means there is nothing to exit.
  QEventLoop* loop = nullptr;
};

std::unordered_map<Window*, ModalState*>& ModalStates() {
  static std::unordered_map<Window*, ModalState*> states;
  return states;
}

QString FontFamilyFor(const std::string& family) {
  // The design's fixed-pitch font names map to the pinned fixed-pitch font;
  // every other name to the pinned dialog font.
  std::string lower = os::LowerCase1252(family);
  // "courier" and "mono" match anywhere in the name, so "Courier New" is fixed-pitch; the other
  // two must be the whole name.
  if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
      lower == "fixedsys" || lower == "terminal")
    return QStringLiteral("DejaVu Sans Mono");
  return DialogFontFamily();
}

// The widget that child windows are placed in. A tab control holds its pages itself; a window with
// a menu bar or title strip has a separate client below it.
QWidget* ClientOf(Window* owner) {
  if (!owner) return nullptr;
  if (owner->type == WindowType::Control && owner->kind == ControlKind::TabControl)
    return owner->widget;
  return owner->client ? owner->client : owner->widget;
}

void AnnounceOpened(Window* d) {
  if (!OpenedHook()) return;
  // The serial identifies this very dialog, so the hook is not called if d has gone by the time
  // the lambda runs.
  uint64_t serial = d->serial;
  RunOnUiThread(
      [d, serial] {
        if (AliveWithSerial(d, serial) && OpenedHook()) {
          // Called through a copy, so the hook may replace itself through SetDialogOpenedHook
          // while it runs.
          DialogOpenedHook hook = OpenedHook();
          hook(d);
        }
      },
      false);
}

// Returns the dialog hidden and before its init message; both callers send that next. An owner
// that is no longer alive is treated as none.
Window* BuildDialog(const DialogTemplate& t, Window* owner, Procedure proc) {
  if (!UiStarted()) StartUiDefault();
  if (owner && !Alive(owner)) owner = nullptr;
  Window* d = NewWindow(WindowType::Dialog);
  d->templateName = t.name;
  d->style = t.style;
  d->owner = owner;
  d->proc = std::move(proc);
  d->rawText = t.caption;
  // The child style alone is not enough: without an owner that has a widget to hold it, the dialog
  // becomes a top-level window.
  bool child = (t.style & kStyleChild) && owner && ClientOf(owner);
  QWidget* parentWidget = nullptr;
  Qt::WindowFlags flags = Qt::Widget;
  if (child) {
    parentWidget = ClientOf(owner);
    d->parent = owner;
  } else {
    // No Qt parent: a disabled owner must not disable its owned windows
    // (the design disables callers around nested dialogs). The owner only
    // places the dialog and keeps it above (transient parent).
    parentWidget = nullptr;
    flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (!(t.style & kStyleNoCloseBox)) flags |= Qt::WindowCloseButtonHint;
    if (t.style & kStyleMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    if (t.style & kStyleToolWindow) flags |= Qt::Tool;
  }
  auto* widget = new DialogWidget(parentWidget, flags);
  BindWidget(d, widget);
  QWidget* ownerTop = owner && owner->widget ? owner->widget->window() : nullptr;
  if (!child && ownerTop) {
    // Asking for the id makes Qt create the native window; until then windowHandle is null and no
    // transient parent can be set.
    widget->winId();
    if (widget->windowHandle() && ownerTop->windowHandle())
      widget->windowHandle()->setTransientParent(ownerTop->windowHandle());
  }
  QFont font(FontFamilyFor(t.fontFamily));
  font.setPixelSize(PointsToPixels(t.fontPoints > 0 ? t.fontPoints : 8));
  widget->setFont(font);
  // Uses the same family and the same 8-point fallback as the font set above, so the base units
  // fit the text shown.
  BaseUnits(font.family(), t.fontPoints > 0 ? t.fontPoints : 8, &d->baseX, &d->baseY);
  widget->setWindowTitle(ToQ(t.caption));

  int menuHeight = 0;
  d->client = widget;
  if (!t.menu.empty()) {
    if (Menu* m = LoadMenu(t.menu)) {
      auto* bar = new QMenuBar(widget);
      d->client = new QWidget(widget);
      SetWindowMenu(d, m);
      AttachMenuBar(d, bar);
      menuHeight = bar->sizeHint().height();
    }
  }
  if (child && !t.caption.empty()) {
    // A child window with a caption shows it as a title strip.
    auto* strip = new QLabel(ToQ(t.caption), widget);
    strip->setObjectName(QStringLiteral("skxCaption"));
    // A label does not paint its background by default, so the Window colour below would not show.
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, QColor(0xdd, 0xe4, 0xee));
    pal.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x48));
    strip->setPalette(pal);
    QFont bold = strip->font();
    bold.setBold(true);
    strip->setFont(bold);
    strip->setContentsMargins(4, 0, 4, 0);
    menuHeight = QFontMetrics(bold).height() + 4;
    d->client = new QWidget(widget);
    // The width is provisional; it is set again once the template's size is known in pixels.
    strip->setGeometry(0, 0, 100, menuHeight);
  }
  // Comes after the menu and the strip, when d->client has its final value.
  for (const ControlTemplate& c : t.controls) CreateControl(d, c);

  Rect px = DialogUnitsToPixels(d, Rect{t.x, t.y, t.x + t.cx, t.y + t.cy});
  // The template's height covers the client only, and the bar or strip is added on top: 200 pixels
  // of client under a 22-pixel bar make a window 222 high with the client at y 22.
  int width = px.Width(), height = px.Height() + menuHeight;
  if (d->client != widget) {
    d->client->setGeometry(0, menuHeight, width, px.Height());
    if (auto* bar = widget->findChild<QMenuBar*>()) bar->setGeometry(0, 0, width, menuHeight);
    if (auto* strip = widget->findChild<QLabel*>(QStringLiteral("skxCaption")))
      strip->setGeometry(0, 0, width, menuHeight);
  }
  if (child) {
    widget->setGeometry(px.left, px.top, width, height);
  } else {
    if (t.style & kStyleResizable)
      widget->resize(width, height);
    else
      widget->setFixedSize(width, height);
    // Placed at its position relative to the owner, or centred on it.
    QRect area =
        ownerTop ? ownerTop->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    // A position of 0,0 means centred. With an owner frame from x 100 to 499 the centre is 299, so
    // a dialog 200 wide goes to x 199. Without an owner the free area of the primary screen takes
    // its place.
    if (t.x != 0 || t.y != 0)
      widget->move(area.left() + px.left, area.top() + px.top);
    else
      widget->move(area.center().x() - width / 2, area.center().y() - height / 2);
  }
  return d;
}

// kMsgInitDialog; a nonzero answer asks for the focus on the first tab stop.
bool SendInit(Window* d, intptr_t initParam) {
  intptr_t r = 0;
  if (d->proc) {
    // A copy keeps the procedure valid during the call even if it destroys the dialog and its
    // record with it.
    Procedure proc = d->proc;
    r = proc(d, kMsgInitDialog, 0, initParam);
  }
  return r != 0 && Alive(d);
}

void ShowAndFocus(Window* d, bool focusFirst) {
  d->widget->show();
  // A child is only shown; activation and the first focus are for top-level windows.
  if (!d->widget->isWindow()) return;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) d->widget->raise();
  d->widget->activateWindow();
  if (focusFirst)
    if (Window* first = NextTabItem(d, nullptr, false)) first->widget->setFocus();
}

}  // namespace

DialogOpenedHook SetDialogOpenedHook(DialogOpenedHook hook) {
  DialogOpenedHook old = std::move(OpenedHook());
  OpenedHook() = std::move(hook);
  return old;
}

Window* CreateDialogFromTemplate(const DialogTemplate& t, Window* owner, Procedure proc,
                                 intptr_t initParam) {
  Window* d = BuildDialog(t, owner, std::move(proc));
  bool focus = SendInit(d, initParam);
  // The procedure may have destroyed the dialog during init; the caller then gets null, as for an
  // unknown template name.
  if (!Alive(d)) return nullptr;
  if (!(t.style & kStyleHidden)) {
    ShowAndFocus(d, focus);
    AnnounceOpened(d);
  }
  return d;
}

Window* CreateDialogWindow(std::string_view name, Window* owner, Procedure proc,
                           intptr_t initParam) {
  const DialogTemplate* t = FindDialogTemplate(name);
  return t ? CreateDialogFromTemplate(*t, owner, std::move(proc), initParam) : nullptr;
}

// Blocks until the dialog is ended or destroyed and returns the code given to EndDialog, or 0 if
// there was none.
intptr_t RunModalDialogFromTemplate(const DialogTemplate& t, Window* owner, Procedure proc,
                                    intptr_t initParam) {
  Window* d = BuildDialog(t, owner, std::move(proc));
  d->modal = true;
  ModalState state;
  // Registered before init, so an EndDialog(d, 5) from the init message is recorded: the dialog is
  // never shown and 5 is returned.
  ModalStates()[d] = &state;
  bool focus = SendInit(d, initParam);
  bool disabledOwner = false;
  if (!state.ended && Alive(d)) {
    // An owner that was already disabled is left alone, so that this run does not enable a window
    // which something else had disabled.
    if (d->owner && IsWindowEnabled(d->owner)) {
      EnableWindow(d->owner, false);
      disabledOwner = true;
    }
    ShowAndFocus(d, focus);
    AnnounceOpened(d);
    QEventLoop loop;
    state.loop = &loop;
    // Showing the dialog can run code that ends it. An exit before exec has no effect on the loop,
    // so ended must be checked here.
    if (!state.ended) loop.exec(QEventLoop::DialogExec);
    state.loop = nullptr;
  }
  // Removed before the destruction below, and before state, which the map only points to, goes out
  // of scope.
  ModalStates().erase(d);
  // The owner comes back before the dialog goes, so the focus returns to it.
  if (disabledOwner && Alive(d->owner)) EnableWindow(d->owner, true);
  if (Alive(d)) DestroyWindow(d);
  return state.code;
}

intptr_t RunModalDialog(std::string_view name, Window* owner, Procedure proc, intptr_t initParam) {
  const DialogTemplate* t = FindDialogTemplate(name);
  // An unknown name gives -1, which a dialog's own result can equal too.
  return t ? RunModalDialogFromTemplate(*t, owner, std::move(proc), initParam) : -1;
}

bool EndDialog(Window* dialog, intptr_t result) {
  if (!Alive(dialog) || dialog->type != WindowType::Dialog) return false;
  auto it = ModalStates().find(dialog);
  if (it != ModalStates().end()) {
    ModalState* s = it->second;
    // For a modal dialog this only records the result, stops the loop and hides the window. The
    // record stays alive until RunModalDialogFromTemplate destroys it, so the calling procedure
    // can still use the dialog.
    s->ended = true;
    s->code = result;
    if (s->loop) s->loop->exit(0);
    dialog->widget->hide();
    return true;
  }
  // A modeless dialog is marked and hidden but not destroyed; that remains for DestroyWindow.
  dialog->ended = true;
  dialog->endCode = result;
  dialog->widget->hide();
  return true;
}

bool IsModal(Window* dialog) {
  if (!Alive(dialog)) return false;
  auto it = ModalStates().find(dialog);
  // False as soon as the dialog has ended, even while its window still exists.
  return it != ModalStates().end() && !it->second->ended;
}

// The window is returned without being shown. A menu name that loads nothing leaves it without a
// bar, and an icon number of 0 or less leaves the icon unset.
Window* CreateMainWindow(const MainWindowSpec& spec) {
  if (!UiStarted()) StartUiDefault();
  Window* w = NewWindow(WindowType::Main);
  w->proc = spec.proc;
  w->rawText = spec.title;
  auto* widget = new MainWidget;
  BindWidget(w, widget);
  auto* central = new QWidget(widget);
  central->setAutoFillBackground(true);
  QPalette pal = central->palette();
  pal.setColor(QPalette::Window, Qt::white);
  central->setPalette(pal);
  widget->setCentralWidget(central);
  w->client = central;
  widget->setWindowTitle(ToQ(spec.title));
  if (!spec.menu.empty()) {
    if (Menu* m = LoadMenu(spec.menu)) {
      SetWindowMenu(w, m);
      AttachMenuBar(w, widget->menuBar());
    }
  }
  if (spec.largeIcon > 0) SetWindowIcon(w, spec.largeIcon);
  widget->resize(spec.width, spec.height);
  return w;
}

Window* CreateMessageWindow(Procedure proc) {
  // Has a procedure but no widget, which is why DestroyWindow tests for one.
  Window* w = NewWindow(WindowType::Message);
  w->proc = std::move(proc);
  return w;
}

bool DestroyWindow(Window* window) {
  // Controls are refused here; they go together with the window that holds them.
  if (!Alive(window) || window->type == WindowType::Control) return false;
  // Owned and child windows go first, as they would with their owner; so do
  // pages placed in one of its controls (a tab control's pages).
  auto within = [window](Window* w) {
    return w == window || (w && w->type == WindowType::Control && w->parent == window);
  };
  for (Window* o : LiveWindows())
    if (o != window && Alive(o) && (within(o->owner) || within(o->parent))) DestroyWindow(o);
  // Destroying the others, and the message below, run procedures that may destroy this window too.
  // The work is then already done, which counts as success.
  if (!Alive(window)) return true;
  Deliver(window, kMsgDestroy, 0, 0);
  if (!Alive(window)) return true;
  auto it = ModalStates().find(window);
  if (it != ModalStates().end()) {
    // Ends the modal loop of a dialog destroyed without EndDialog; its code is left as it was.
    it->second->ended = true;
    if (it->second->loop) it->second->loop->exit(0);
  }
  KillWindowTimers(window);
  DropWindowMenu(window);
  Unregister(window);
  if (window->widget) {
    // Unbind first: nothing the widgets emit while they go reaches a record.
    std::vector<Window*> stack{window};
    while (!stack.empty()) {
      Window* w = stack.back();
      stack.pop_back();
      if (w->widget) w->widget->setProperty("skxWindow", QVariant());
      for (Window* c : w->controls) stack.push_back(c);
    }
    window->widget->hide();
    // Deferred to the event loop, since this call may come from inside one of the widget's own
    // event handlers. The record is freed at once, which is why the links to it were cleared
    // first.
    window->widget->deleteLater();
  }
  FreeRecord(window);
  return true;
}

intptr_t DefaultWindowProc(Window* window, unsigned message, uintptr_t, intptr_t) {
  // Closing destroys the window unless its procedure handles the message itself; other messages
  // are answered with 0.
  if (message == kMsgClose) DestroyWindow(window);
  return 0;
}

std::string WindowTemplateName(Window* window) {
  return Alive(window) ? window->templateName : std::string();
}

// The name must match exactly, including case. When several dialogs share a template, the first in
// LiveWindows order is returned.
Window* FindDialogByTemplate(std::string_view name) {
  for (Window* w : LiveWindows())
    if (w->type == WindowType::Dialog && w->templateName == name && Alive(w)) return w;
  return nullptr;
}

}  // namespace skx::ui
