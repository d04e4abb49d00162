/*
 * Keeps the records behind window handles, ties them to widgets, and carries messages to their
 * procedures. A record is entered in a mutex-guarded registry by NewWindow, leaves it through
 * Unregister, and is deleted separately by FreeRecord. Messages and notifications from the widgets
 * meet in Deliver, which uses the registry to notice that a procedure has ended its own window.
 * The remaining functions convert texts, fonts and dialog units for the rest of the interface.
 */
#include <QFont>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <mutex>

#include "platform/os/cp1252.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messaging.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

// The map holds every live record with its serial, controls included. Serials start at 1 and are
// not reused, which leaves 0 free to mean "gone".
struct Registry {
  std::mutex mutex;
  std::unordered_map<Window*, uint64_t> live;
  std::vector<Window*> order;  // creation order of top-level records
  uint64_t nextSerial = 1;
};

Registry& Reg() {
  static Registry r;
  return r;
}

constexpr const char* kWindowProperty = "skxWindow";

// The caller must hold the registry mutex; it is not recursive, so it cannot be locked again here.
// Controls go dead together with their dialog.
void MarkDead(Registry& r, Window* w) {
  w->dead = true;
  r.live.erase(w);
  for (Window* c : w->controls) MarkDead(r, c);
}

}  // namespace

Window* NewWindow(WindowType type) {
  auto* w = new Window;
  w->type = type;
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  w->serial = r.nextSerial++;
  r.live[w] = w->serial;
  if (type != WindowType::Control) r.order.push_back(w);
  return w;
}

// Looks up the pointer without following it, so it may be asked about a handle whose record is
// already freed. The dead flag can be read only while the record exists.
bool Alive(Window* w) {
  if (!w) return false;
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.live.count(w) != 0;
}

uint64_t SerialOf(Window* w) {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.live.find(w);
  return it == r.live.end() ? 0 : it->second;
}

bool AliveWithSerial(Window* w, uint64_t serial) {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.live.find(w);
  return it != r.live.end() && it->second == serial;
}

// The record stays allocated, so code still holding it can see the dead flag until FreeRecord
// runs.
void Unregister(Window* w) {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  MarkDead(r, w);
  r.order.erase(std::remove(r.order.begin(), r.order.end(), w), r.order.end());
}

std::vector<Window*> LiveWindows() {
  Registry& r = Reg();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.order;
}

// Unregister must come first: the registry is not touched here, and would otherwise keep pointers
// to freed records.
void FreeRecord(Window* w) {
  for (Window* c : w->controls) FreeRecord(c);
  delete w;
}

// Follows the pointer stored in the widget to read the dead flag, so a record must not be freed
// while its widget can still be asked.
Window* WindowOfWidget(const QObject* widget) {
  if (!widget) return nullptr;
  QVariant v = widget->property(kWindowProperty);
  if (!v.isValid()) return nullptr;
  auto* w = static_cast<Window*>(v.value<void*>());
  return w && !w->dead ? w : nullptr;
}

void BindWidget(Window* w, QWidget* widget) {
  w->widget = widget;
  widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(w)));
}

namespace {

intptr_t DefaultDialogProc(Window* w, unsigned message, uintptr_t, intptr_t) {
  if (message == kMsgClose) {
    // The close box means Cancel to a dialog.
    Window* cancel = Item(w, kIdCancel);
    // Posted instead of delivered, so the command is not run inside the handling of the close
    // message. The control is null if the dialog has no Cancel button.
    PostMessage(w, kMsgCommand, MakeCommandParam(kIdCancel, kButtonClicked),
                reinterpret_cast<intptr_t>(cancel));
  }
  return 0;
}

}  // namespace

intptr_t Deliver(Window* w, unsigned message, uintptr_t wParam, intptr_t lParam) {
  const uint64_t serial = SerialOf(w);
  if (serial == 0) return 0;  // a message to a window that is gone is dropped
  // The procedure may replace itself or end the window, which frees its
  // record: nothing of the record is read once it has run unless the same
  // window is still alive.
  const bool dialog = w->type == WindowType::Dialog;
  intptr_t result = 0;
  if (w->proc) {
    // Copied first, as the procedure may replace w->proc while it runs.
    Procedure proc = w->proc;
    result = proc(w, message, wParam, lParam);
  }
  // A result of 0 means the procedure did not handle the message. The serial is compared because a
  // new window could have taken the same address.
  if (dialog && result == 0 && AliveWithSerial(w, serial))
    result = DefaultDialogProc(w, message, wParam, lParam);
  return result;
}

// Silent while quiet is above zero. NotifyDialog has no such test, so its callers check quiet
// themselves where it matters.
void NotifyCommand(Window* control, int code) {
  if (!control || control->dead || control->quiet > 0 || !control->parent) return;
  Deliver(control->parent, kMsgCommand, MakeCommandParam(control->id, code),
          reinterpret_cast<intptr_t>(control));
}

// Fills in the sender; the caller sets only the code and its own fields. The header usually lies
// on the caller's stack, so it is valid only during the call, and the owner's answers come back in
// it.
intptr_t NotifyDialog(Window* control, NotifyHeader* header) {
  if (!control || control->dead || !control->parent) return 0;
  header->from = control;
  header->id = control->id;
  return Deliver(control->parent, kMsgNotify, static_cast<uintptr_t>(control->id),
                 reinterpret_cast<intptr_t>(header));
}

Window* Item(Window* dialog, int id) {
  if (!Alive(dialog)) return nullptr;
  auto it = dialog->byId.find(id);
  return it == dialog->byId.end() || it->second->dead ? nullptr : it->second;
}

Window* ItemOfKind(Window* dialog, int id, ControlKind kind) {
  Window* c = Item(dialog, id);
  return c && c->kind == kind && c->widget ? c : nullptr;
}

QString DialogFontFamily() { return QStringLiteral("DejaVu Sans"); }

// Adding half of 72 rounds to the nearest pixel: 8 points at 96 dpi give (768 + 36) / 72 = 11.
int PointsToPixels(int points) { return (points * ScreenDpi() + 36) / 72; }

void BaseUnits(const QString& family, int points, int* baseX, int* baseY) {
  QFont font(family);
  font.setPixelSize(PointsToPixels(points));
  QFontMetrics fm(font);
  // The average width of the 52 letters, rounded, as dialog units expect.
  int width =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  *baseX = std::max(1, (width + 26) / 52);
  *baseY = std::max(1, fm.height());
}

QString ToQ(std::string_view text) {
  std::string utf8 = os::Cp1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  return os::Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// Drops single marks and turns a doubled one into a literal character: "Save && E&xit" becomes
// "Save & Exit".
QString WithoutMnemonic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') out.push_back('&'), ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return ToQ(out);
}

Rect DialogUnitsToPixels(Window* dialog, Rect units) {
  // Used when the dialog is not alive, so the conversion still gives a plausible size.
  int bx = 6, by = 13;
  if (Alive(dialog)) {
    // Base units belong to the dialog, so a control borrows those of its parent.
    Window* d = dialog->type == WindowType::Control ? dialog->parent : dialog;
    bx = d->baseX;
    by = d->baseY;
  }
  // Horizontal units are quarters of baseX, vertical ones eighths of baseY. The sign of the added
  // half rounds negative values like positive ones: with a base of 6, 7 gives 44 / 4 = 11 and -7
  // gives -11.
  auto sx = [bx](int v) { return (v * bx + (v >= 0 ? 2 : -2)) / 4; };
  auto sy = [by](int v) { return (v * by + (v >= 0 ? 4 : -4)) / 8; };
  return Rect{sx(units.left), sy(units.top), sx(units.right), sy(units.bottom)};
}

}  // namespace skx::ui
