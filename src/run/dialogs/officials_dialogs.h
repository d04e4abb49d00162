// The officials of the loaded segment: "Send Judges" presents them on the
// scoreboard, "Judges Data" opens one judge's marks, "Select Judge" shows
// the panel with its withdrawn judges.
#pragma once

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int SEND_JUDGES_BUTTON = 2005;
inline constexpr int SELECT_JUDGE_BUTTON = 2943;

inline constexpr int FIRST_SEAT_NAME = 2400;
inline constexpr int FIRST_SEAT_NATION = 2440;
inline constexpr int FIRST_SEAT_BUTTON = 2530;
inline constexpr int REFEREE_BUTTON = FIRST_SEAT_BUTTON + 15;

intptr_t SendJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t JudgesDataProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t SelectJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
