#include "platform/ui/messaging.h"

#include "platform/ui/app.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {

bool PostMessage(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  uint64_t serial = SerialOf(window);
  if (serial == 0 || !UiStarted()) return false;
  // Always queued, also on the user-interface thread: a posted message is
  // handled after the current one, as the design expects. The serial keeps
  // a message for a destroyed window from reaching a new one at its address.
  RunOnUiThread(
      [=] {
        if (AliveWithSerial(window, serial)) Deliver(window, message, wParam, lParam);
      },
      false);
  return true;
}

intptr_t SendMessage(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (IsUiThread() || !UiStarted()) return Deliver(window, message, wParam, lParam);
  uint64_t serial = SerialOf(window);
  if (serial == 0) return 0;
  intptr_t result = 0;
  RunOnUiThread(
      [&] {
        if (AliveWithSerial(window, serial)) result = Deliver(window, message, wParam, lParam);
      },
      true);
  return result;
}

bool PostCommand(Window* window, int id, int code, intptr_t lParam) {
  return PostMessage(window, kMsgCommand, MakeCommandParam(id, code), lParam);
}

intptr_t SendCommand(Window* window, int id, int code, intptr_t lParam) {
  return SendMessage(window, kMsgCommand, MakeCommandParam(id, code), lParam);
}

}  // namespace skx::ui
