// Operations on any window by handle: texts, state, geometry, focus,
// properties, and controls by (dialog, id).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/messages.h"

namespace skx::ui {

bool IsWindow(Window* window);

// Each window gets a number when it is made that no later window gets: a
// handle kept with its serial tells the window from a later one that reuses
// the address. 0 for a window that is gone.
uint64_t WindowSerial(Window* window);
bool IsWindowWithSerial(Window* window, uint64_t serial);

// The control of a dialog by id; null when the dialog has no such control.
Window* GetItem(Window* dialog, int id);
int GetItemId(Window* control);  // -1 for windows that are not controls

// The dialog of a control, the owner or parent of a dialog.
Window* GetParentWindow(Window* window);

// Caption of a window, text of a control (Windows-1252).
bool SetWindowText(Window* window, std::string_view text);
std::string GetWindowText(Window* window);

// Returns whether the window was disabled before.
bool EnableWindow(Window* window, bool enable);
bool IsWindowEnabled(Window* window);

// Returns whether the window was visible before.
bool ShowWindow(Window* window, bool show);
bool IsWindowVisible(Window* window);

// Pixels: controls and child dialogs relative to their parent's client
// area, top-level windows on the screen (outer size).
bool MoveWindow(Window* window, int x, int y, int width, int height);
Rect GetWindowRect(Window* window);  // screen coordinates
Rect GetClientRect(Window* window);  // left and top are 0
Point ScreenToClient(Window* window, Point p);
Point ClientToScreen(Window* window, Point p);

bool SetFocus(Window* window);
Window* GetFocus();  // the control or window with the keyboard focus, or null

// Repaints now (colour requests are asked again).
void RedrawWindow(Window* window);

// Named values kept with a window.
bool SetProp(Window* window, std::string_view name, intptr_t value);
intptr_t GetProp(Window* window, std::string_view name);  // 0 when not set
intptr_t RemoveProp(Window* window, std::string_view name);

// The style word of a window (StyleBits of templates.h). Setting it applies
// the visible/disabled bits and, for list views, their options.
uint32_t GetWindowStyle(Window* window);
void SetWindowStyle(Window* window, uint32_t style);

// The controls of a dialog in tab order (template order).
std::vector<Window*> DialogControls(Window* dialog);

// The next (or previous) visible, enabled control that takes the tab key,
// after from (null: the first), wrapping around; null when there is none.
Window* NextTabItem(Window* dialog, Window* from, bool previous);

}  // namespace skx::ui
