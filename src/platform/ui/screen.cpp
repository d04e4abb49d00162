/*
 * Answers screen size, scroll bar and dialog DPI queries, and drives the wait cursor and the beep.
 * Sizes come from the override when one is set, otherwise from Qt's primary screen, and are 0
 * until the user interface has started.
 */
#include "platform/ui/screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <utility>

#include "platform/ui/test_hooks.h"

#include "platform/ui/app.h"

namespace skx::ui {
namespace {

bool g_override = false;
int g_width = 0, g_height = 0;
Rect g_virtual;
int g_waitDepth = 0;
constexpr int kDefaultDpi = 96;
int g_dpi = kDefaultDpi;

}  // namespace

int VerticalScrollBarWidth() {
  return UiStarted() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}

int PrimaryScreenWidth() {
  if (g_override) return g_width;
  QScreen* s = UiStarted() ? QGuiApplication::primaryScreen() : nullptr;
  return s ? s->geometry().width() : 0;
}

int PrimaryScreenHeight() {
  if (g_override) return g_height;
  QScreen* s = UiStarted() ? QGuiApplication::primaryScreen() : nullptr;
  return s ? s->geometry().height() : 0;
}

Rect VirtualScreenRect() {
  if (g_override) return g_virtual;
  QScreen* s = UiStarted() ? QGuiApplication::primaryScreen() : nullptr;
  if (!s) return {};
  QRect r = s->virtualGeometry();
  // QRect::right() is left + width - 1, so the exclusive edges are computed from the size: left 0
  // and width 1920 give right 1920, not 1919.
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void SetScreenOverride(int primaryWidth, int primaryHeight, Rect virtualRect) {
  g_override = primaryWidth > 0;
  g_width = primaryWidth;
  g_height = primaryHeight;
  g_virtual = virtualRect;
}

int ScreenDpi() { return g_dpi; }

void SetScreenDpi(int dotsPerInch) { g_dpi = dotsPerInch > 0 ? dotsPerInch : kDefaultDpi; }

// Only the first push and the last pop touch Qt, so nested waits use one entry of its cursor
// stack.
void PushWaitCursor() {
  if (++g_waitDepth == 1 && UiStarted()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PopWaitCursor() {
  // An extra pop is ignored, which keeps the count from going negative.
  if (g_waitDepth == 0) return;
  if (--g_waitDepth == 0 && UiStarted()) QApplication::restoreOverrideCursor();
}

bool WaitCursorShown() { return g_waitDepth > 0; }

namespace {
BeepHook& Beeps() {
  static BeepHook hook;
  return hook;
}
}  // namespace

BeepHook SetBeepHook(BeepHook hook) {
  BeepHook previous = std::move(Beeps());
  Beeps() = std::move(hook);
  return previous;
}

void WarningBeep() {
  // The hook runs in addition to the real beep, and also without a screen.
  if (Beeps()) Beeps()();
  if (UiStarted()) QApplication::beep();
}

}  // namespace skx::ui
