// The user-interface thread: starting the toolkit, the message loop, and
// running work on that thread from any other.
#pragma once

#include <functional>

namespace skx::ui {

// Starts the toolkit on the calling thread, which becomes the user-interface
// thread, and sets the program's pinned dialog font. argc/argv must outlive
// the program. Calling it again does nothing.
void StartUi(int* argc, char** argv);

// StartUi with an empty command line, for tests and tools.
void StartUiDefault();

bool UiStarted();
bool IsUiThread();

// Runs the message loop until QuitMessageLoop; returns the quit code.
int RunMessageLoop();
void QuitMessageLoop(int code);

// Handles every message and event that is already queued (tests, long loops).
void ProcessPendingMessages();

// Runs work on the user-interface thread. From that thread it runs at once.
// From another thread it is queued; with wait the caller blocks until it ran
// (a nested modal dialog keeps serving such work). Without a started
// toolkit the work runs on the calling thread.
void RunOnUiThread(std::function<void()> work, bool wait);

}  // namespace skx::ui
