// Tab controls: a row of tabs above a display area in which the owner
// places page dialogs (created with the tab control as owner).
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

int TabInsert(Window* dialog, int id, int index, std::string_view text);  // -1: at the end
bool TabDeleteAll(Window* dialog, int id);
int TabCount(Window* dialog, int id);
int TabCurSel(Window* dialog, int id);                 // -1 when none
bool TabSetCurSel(Window* dialog, int id, int index);  // sends no notification
std::string TabText(Window* dialog, int id, int index);
// The display area in the tab control's client coordinates.
Rect TabDisplayRect(Window* dialog, int id);

}  // namespace skx::ui
