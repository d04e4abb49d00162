// "Judges Score" (RUNEVENT_ENTERMANUAL): every judge's grades, component
// marks and deduction votes at once, typed by hand when no judges' system
// is used, or shown read-only from a judge slot's menu.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::run {

// Set while the dialog is open from "Show Scores": OK is disabled.
extern int ManualMarksReadOnly;

// Modal over owner; returns the end code.
intptr_t RunEnterManualDialog(ui::Window* owner, bool readOnly);

intptr_t EnterManualProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
