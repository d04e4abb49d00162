#include "platform/ui/app.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QStyleFactory>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ui/window_impl.h"

// The toolkit's event queue hands work from one thread to the other under
// its own locks, which the thread sanitizer does not see (the toolkit is
// not built with it); the work's hand-over is told to it here instead.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#define SKX_HANDOVER_RELEASE(address) __tsan_release(address)
#define SKX_HANDOVER_ACQUIRE(address) __tsan_acquire(address)
#else
#define SKX_HANDOVER_RELEASE(address) ((void)(address))
#define SKX_HANDOVER_ACQUIRE(address) ((void)(address))
#endif

namespace skx::ui {
namespace {

const QEvent::Type kWorkEvent = static_cast<QEvent::Type>(QEvent::User + 17);

// Wakes a waiting thread once the work ran, or once it was dropped (the
// application ended before it got to it), so no thread waits forever.
struct Waiter {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  void Finish() {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    done.notify_all();
  }
};

class WorkEvent : public QEvent {
 public:
  WorkEvent(std::function<void()> work, std::shared_ptr<Waiter> waiter)
      : QEvent(kWorkEvent), work_(std::move(work)), waiter_(std::move(waiter)) {
    SKX_HANDOVER_RELEASE(this);
  }
  ~WorkEvent() override {
    SKX_HANDOVER_ACQUIRE(this);
    if (waiter_) waiter_->Finish();
  }
  void Run() {
    SKX_HANDOVER_ACQUIRE(this);
    if (work_) work_();
  }

 private:
  std::function<void()> work_;
  std::shared_ptr<Waiter> waiter_;
};

class Dispatcher : public QObject {
 public:
  bool event(QEvent* e) override {
    // Before the event is read at all: a work event was made on the thread
    // that posted it.
    SKX_HANDOVER_ACQUIRE(e);
    if (e->type() == kWorkEvent) {
      static_cast<WorkEvent*>(e)->Run();
      return true;
    }
    return QObject::event(e);
  }
};

QApplication* g_app = nullptr;
Dispatcher* g_dispatcher = nullptr;
std::thread::id g_uiThread;
int g_defaultArgc = 1;
char g_defaultName[] = "qevskorix";
char* g_defaultArgv[] = {g_defaultName, nullptr};

}  // namespace

void StartUi(int* argc, char** argv) {
  if (g_dispatcher) return;
  if (!QApplication::instance()) g_app = new QApplication(*argc, argv);
  g_uiThread = std::this_thread::get_id();
  g_dispatcher = new Dispatcher;
  // One style and one pinned font, so dialog units and screenshots are the
  // same on every machine.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(DialogFontFamily());
  font.setPixelSize(PointsToPixels(8));
  QApplication::setFont(font);
  QApplication::setQuitOnLastWindowClosed(false);
}

void StartUiDefault() { StartUi(&g_defaultArgc, g_defaultArgv); }

bool UiStarted() { return g_dispatcher != nullptr; }

bool IsUiThread() { return g_dispatcher && std::this_thread::get_id() == g_uiThread; }

int RunMessageLoop() { return g_dispatcher ? QApplication::exec() : 0; }

void QuitMessageLoop(int code) {
  RunOnUiThread([code] { QApplication::exit(code); }, false);
}

void ProcessPendingMessages() {
  if (!IsUiThread()) return;
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void RunOnUiThread(std::function<void()> work, bool wait) {
  if (!g_dispatcher || IsUiThread()) {
    if (!g_dispatcher || wait) {
      work();
      return;
    }
    QCoreApplication::postEvent(g_dispatcher, new WorkEvent(std::move(work), nullptr));
    return;
  }
  std::shared_ptr<Waiter> waiter = wait ? std::make_shared<Waiter>() : nullptr;
  QCoreApplication::postEvent(g_dispatcher, new WorkEvent(std::move(work), waiter));
  if (waiter) {
    std::unique_lock<std::mutex> lock(waiter->mutex);
    waiter->done.wait(lock, [&] { return waiter->finished; });
  }
}

}  // namespace skx::ui
