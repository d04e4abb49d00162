// Screen sizes, the wait cursor and the warning sound.
#pragma once

#include "platform/ui/messages.h"

namespace skx::ui {

int PrimaryScreenWidth();
int PrimaryScreenHeight();
// The box around all screens (the virtual desktop).
Rect VirtualScreenRect();

// The width of a vertical scroll bar in pixels.
int VerticalScrollBarWidth();

// Tests set the screens they want (width 0 restores the real ones).
void SetScreenOverride(int primaryWidth, int primaryHeight, Rect virtualRect);

// The dots per inch that dialog fonts are sized by, and dialog units with
// them (96 unless set). A desktop set to larger fonts has 120; windows made
// after the change follow it.
int ScreenDpi();
void SetScreenDpi(int dotsPerInch);

// The wait cursor shows while the count is above 0.
void PushWaitCursor();
void PopWaitCursor();
bool WaitCursorShown();

// The warning sound (a beep).
void WarningBeep();

}  // namespace skx::ui
