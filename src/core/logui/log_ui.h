// The log's boxes and its window "Info" (LOGGING_DLG) on the ui kit. The log
// itself (core/log) only knows its seams; start-up fills them here once the
// main window exists, and tests fill them with their own main window.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/messages.h"

namespace skx {

// Fills the seams: error and warning boxes owned by mainWindow (shown on
// the user-interface thread, whichever thread logs), and the log window as
// a child of mainWindow, created by the first SetLogFile (or the first line).
void InstallLogUi(ui::Window* mainWindow);

// Puts the stand-ins back and destroys the log window.
void RemoveLogUi();

// The log window, owner of the channels of the backup mirror, database
// synchronisation and live feed; null before it is created.
ui::Window* LogWindow();

// The log window hands every kMsgCommNotify (lParam: the channel) to this
// handler on the user-interface thread; the channel layer registers it.
using CommNotifyHandler =
    std::function<void(ui::Window* window, uintptr_t wParam, intptr_t lParam)>;
CommNotifyHandler SetCommNotifyHandler(CommNotifyHandler handler);

// The log window hands each of its timers (the channels' reconnect timer)
// to this handler on the user-interface thread; start-up registers it.
using LogWindowTimerHandler = std::function<void(ui::Window* window, int timerId)>;
LogWindowTimerHandler SetLogWindowTimerHandler(LogWindowTimerHandler handler);

// The procedure of the log window.
intptr_t LogWindowProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx
