/*
 * Keeps one record per window and id in a map and drives it in one of two ways: by a QTimer of its
 * own, or by a millisecond count that AdvanceFakeClock moves. Both ways end in Fire, which
 * delivers kMsgTimer to the window. SetTimer and KillTimer called on another thread carry the work
 * to the user-interface thread and return its result.
 */
#include "platform/ui/timers.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/app.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

struct Timer {
  Window* window = nullptr;
  uint64_t serial = 0;
  int id = 0;
  int interval = 0;
  int64_t due = 0;     // fake clock
  uint64_t order = 0;  // ties fire in the order the timers were set
  std::unique_ptr<QTimer> qt;
};

struct Key {
  Window* window;
  int id;
  bool operator<(const Key& o) const {
    return window != o.window ? std::less<Window*>()(window, o.window) : id < o.id;
  }
};

std::map<Key, Timer>& Timers() {
  static std::map<Key, Timer> timers;
  return timers;
}

bool g_fake = false;
int64_t g_now = 0;
uint64_t g_order = 0;

// The serial tells the window the timer was set for from a later one at the same address, which
// must not get its messages.
void Fire(Window* w, uint64_t serial, int id) {
  if (AliveWithSerial(w, serial)) Deliver(w, kMsgTimer, static_cast<uintptr_t>(id), 0);
}

void StartReal(Timer& t) {
  t.qt = std::make_unique<QTimer>();
  t.qt->setInterval(t.interval);
  Window* w = t.window;
  uint64_t serial = t.serial;
  int id = t.id;
  QObject::connect(t.qt.get(), &QTimer::timeout, [w, serial, id] { Fire(w, serial, id); });
  t.qt->start();
}

}  // namespace

bool SetTimer(Window* window, int id, int milliseconds) {
  if (!Alive(window)) return false;
  if (!UiStarted()) StartUiDefault();
  if (!IsUiThread()) {
    // Timers belong to the user-interface thread; another thread's request
    // is carried over there.
    bool ok = false;
    RunOnUiThread([&] { ok = SetTimer(window, id, milliseconds); }, true);
    return ok;
  }
  Timer& t = Timers()[Key{window, id}];
  t.window = window;
  t.serial = window->serial;
  t.id = id;
  // An interval of 0 becomes 1: at 0 the due time would never move on and the loop in
  // AdvanceFakeClock would not end.
  t.interval = milliseconds < 1 ? 1 : milliseconds;
  t.due = g_now + t.interval;
  t.order = ++g_order;
  t.qt.reset();
  if (!g_fake) StartReal(t);
  return true;
}

bool KillTimer(Window* window, int id) {
  if (UiStarted() && !IsUiThread()) {
    bool ok = false;
    RunOnUiThread([&] { ok = KillTimer(window, id); }, true);
    return ok;
  }
  return Timers().erase(Key{window, id}) != 0;
}

bool HasTimer(Window* window, int id) { return Timers().count(Key{window, id}) != 0; }

void KillWindowTimers(Window* w) {
  auto& timers = Timers();
  for (auto it = timers.begin(); it != timers.end();)
    it = it->first.window == w ? timers.erase(it) : std::next(it);
}

void UseFakeClock(bool on) {
  if (on == g_fake) return;
  g_fake = on;
  for (auto& [key, t] : Timers()) {
    if (on) {
      int remaining = t.qt ? t.qt->remainingTime() : t.interval;
      t.qt.reset();
      // A negative remaining time means the QTimer was not running, so a whole interval is taken.
      t.due = g_now + (remaining < 0 ? t.interval : remaining);
    } else {
      StartReal(t);
    }
  }
}

bool FakeClockOn() { return g_fake; }

int64_t FakeClockNow() { return g_now; }

void AdvanceFakeClock(int milliseconds) {
  int64_t target = g_now + (milliseconds > 0 ? milliseconds : 0);
  for (;;) {
    // The earliest timer due by the target; the procedure it calls may set
    // or kill timers, so look again after every one.
    const Timer* next = nullptr;
    for (auto& [key, t] : Timers())
      if (t.due <= target &&
          (!next || t.due < next->due || (t.due == next->due && t.order < next->order)))
        next = &t;
    if (!next) break;
    Timer& t = Timers()[Key{next->window, next->id}];
    // Clock and due time move before the handler runs, since it may set this timer again or erase
    // t. With an interval of 10 set at 0, a step of 25 fires at 10 and 20 and leaves due at 30.
    g_now = std::max(g_now, t.due);
    t.due += t.interval;
    Fire(t.window, t.serial, t.id);
    ProcessPendingMessages();
  }
  g_now = target;
  ProcessPendingMessages();
}

}  // namespace skx::ui
