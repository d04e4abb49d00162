#include "core/logui/log_ui.h"

#include <mutex>
#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "core/util/message_box.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace skx {
namespace {

constexpr int kLogList = 2953;
constexpr int kLogExtent = 800;  // pixels the list scrolls sideways for long lines

ui::Window* g_main = nullptr;
ui::Window* g_logWindow = nullptr;
std::mutex g_handlerMutex;
CommNotifyHandler g_handler;
LogWindowTimerHandler g_timerHandler;  // under g_handlerMutex

// User-interface thread only.
ui::Window* EnsureLogWindow() {
  if (g_logWindow && ui::IsWindow(g_logWindow)) return g_logWindow;
  g_logWindow = ui::CreateDialogWindow("LOGGING_DLG", g_main, LogWindowProc);
  if (!g_logWindow) return nullptr;
  ui::ListSetHorizontalExtent(g_logWindow, kLogList, kLogExtent);
  // It fills the main window's client area as the window is made.
  if (g_main) {
    ui::Rect client = ui::GetClientRect(g_main);
    ui::MoveWindow(g_logWindow, 0, 0, client.Width(), client.Height());
  }
  return g_logWindow;
}

// Adds the lines to the list; the newest is selected, so the list shows it,
// and the list is drawn once.
void AddLines(const std::vector<std::string>& texts) {
  ui::Window* w = EnsureLogWindow();
  if (!w || texts.empty()) return;
  int index = -1;
  for (const std::string& text : texts) index = ui::ListAddItem(w, kLogList, text);
  ui::ListSetCurSel(w, kLogList, index);
  ui::RedrawWindow(ui::GetItem(w, kLogList));
}

// The log is called on any thread; the window belongs to the user-interface
// thread. There the work runs at once; elsewhere it is queued in order and
// the caller goes on (its box, by contrast, waits for the operator).
void OnUiThread(std::function<void()> work) {
  if (ui::IsUiThread())
    work();
  else
    ui::RunOnUiThread(std::move(work), false);
}

}  // namespace

intptr_t LogWindowProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgCommNotify: {
      CommNotifyHandler handler;
      {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
      }
      if (handler) handler(window, wParam, lParam);
      return 1;
    }
    case ui::kMsgTimer: {
      LogWindowTimerHandler handler;
      {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_timerHandler;
      }
      if (handler) handler(window, static_cast<int>(wParam));
      return 1;
    }
    case ui::kMsgInitDialog:
      return 1;
    case ui::kMsgSize: {
      // The list fills the window below its caption.
      ui::Point size = ui::UnpackPoint(lParam);
      ui::MoveWindow(ui::GetItem(window, kLogList), 0, 0, size.x, size.y);
      return 1;
    }
    default:
      return 0;
  }
}

CommNotifyHandler SetCommNotifyHandler(CommNotifyHandler handler) {
  std::lock_guard<std::mutex> lock(g_handlerMutex);
  CommNotifyHandler old = std::move(g_handler);
  g_handler = std::move(handler);
  return old;
}

LogWindowTimerHandler SetLogWindowTimerHandler(LogWindowTimerHandler handler) {
  std::lock_guard<std::mutex> lock(g_handlerMutex);
  std::swap(g_timerHandler, handler);
  return handler;
}

void InstallLogUi(ui::Window* mainWindow) {
  g_main = mainWindow;
  // Hooks filled here: boxes of severities 1, 2 and 4, the window's creation
  // and its lines.
  SetMessageBoxHook([](const char* text, const char* caption, BoxIcon icon) {
    unsigned flags = ui::kBoxOk | (icon == BoxIcon::Error     ? ui::kBoxIconError
                                   : icon == BoxIcon::Warning ? ui::kBoxIconWarning
                                                              : ui::kBoxIconInformation);
    ui::ShowMessageBox(g_main, text, caption, flags);
  });
  LogWindowHooks hooks;
  hooks.create = [] { OnUiThread([] { EnsureLogWindow(); }); };
  hooks.addLine = [](const char* text) {
    std::vector<std::string> lines{text};
    OnUiThread([lines] { AddLines(lines); });
  };
  hooks.addLines = [](const std::vector<std::string>& texts) {
    OnUiThread([texts] { AddLines(texts); });
  };
  SetLogWindowHooks(std::move(hooks));
}

void RemoveLogUi() {
  SetMessageBoxHook(nullptr);
  SetLogWindowHooks({});
  if (g_logWindow && ui::IsWindow(g_logWindow)) ui::DestroyWindow(g_logWindow);
  g_logWindow = nullptr;
  g_main = nullptr;
}

ui::Window* LogWindow() { return g_logWindow && ui::IsWindow(g_logWindow) ? g_logWindow : nullptr; }

}  // namespace skx
