// "Edit Elements" (RUNEVENT_ELMTS) and "Element deduction"
// (RUNEVENT_ELMTS_DED): the operator's corrections of the current
// performance's executed elements, bonus, deductions and confirmation.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int EDIT_ELEMENTS_BUTTON = 2009;
inline constexpr int SAVE_AND_CHECK_ELEMENTS = 3;
inline constexpr int INSERT_PLANNED = 4;
inline constexpr int DELETE_PERFORMANCE_DATA = 2343;
inline constexpr int FIRST_CODE_FIELD = 4401;
inline constexpr int FIRST_NAME_FIELD = 3028;
inline constexpr int FIRST_TIME_FIELD = 4421;
inline constexpr int FIRST_INFO_FIELD = 4441;
inline constexpr int FIRST_HALF_BOX = 5361;
inline constexpr int FIRST_DED_BUTTON = 5451;
inline constexpr int BONUS_FIELD = 1001;
inline constexpr int FIRST_DEDUCTION_FIELD = 5201;
inline constexpr int FIRST_DEDUCTION_NAME = 9041;
inline constexpr int FIRST_FALLS_FIELD = 9178;
inline constexpr int READY_BOX = 3076;
inline constexpr int COMPETITOR_FIELD = 2233;
inline constexpr int PERFORMANCE_ID_FIELD = 9058;

// The element whose deductions the element deduction dialog edits (0-19).
extern int32_t DeductionElement;

intptr_t EditElementsProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t ElementDeductionsProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam);

}  // namespace skx::run
