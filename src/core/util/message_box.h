// The one seam through which core code shows a message box owned by the main
// window. The user-interface kit registers its box at start-up; until then,
// and in command-line harnesses, boxes are written to standard error. The
// call returns only after the box is closed, on whichever thread it came.
#pragma once

#include <functional>

namespace skx {

enum class BoxIcon { Error, Warning, Information };

// text and caption are Windows-1252.
using MessageBoxHook = std::function<void(const char* text, const char* caption, BoxIcon icon)>;

void ShowMainWindowBox(const char* text, const char* caption, BoxIcon icon);

// An empty hook restores the standard-error stand-in. Returns the old hook,
// so tests can put it back.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

}  // namespace skx
