// "Enter judge scores" (RUNEVENT_ENTERJUDGE): one judge position's grades,
// component marks and deduction votes typed by hand, with the judge's
// "Ready" and the start number from which the judge is locked out.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int SAVE_AND_CHECK = 3;

// The judge position 0-14 (14 the referee) the dialog edits; the judges'
// data dialog sets it before it opens this one.
extern int CurrentJudgePosition;

// Modal over owner; returns the end code (OK or Cancel).
intptr_t RunEnterJudgeDialog(ui::Window* owner);

intptr_t EnterJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
