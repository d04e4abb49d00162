// Posting and sending messages to windows, from any thread.
#pragma once

#include "platform/ui/messages.h"

namespace skx::ui {

// Queues the message for the window's procedure on the user-interface
// thread and returns at once. False when the window is gone. A message to a
// window that is destroyed before it is handled is dropped.
bool PostMessage(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// Calls the window's procedure and returns its result. From another thread
// the call waits until the user-interface thread has handled it (also
// while a modal dialog runs there). 0 when the window is gone.
intptr_t SendMessage(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// Shorthands for commands.
bool PostCommand(Window* window, int id, int code = 0, intptr_t lParam = 0);
intptr_t SendCommand(Window* window, int id, int code = 0, intptr_t lParam = 0);

}  // namespace skx::ui
