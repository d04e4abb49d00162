// The officials of the loaded segment: "Send Judges" presents them on the
// scoreboard, "Judges Data" opens one judge's marks, "Select Judge" shows
// the panel with its withdrawn judges.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int SEND_JUDGES_BUTTON = 2005;
inline constexpr int JUDGES_DATA_BUTTON = 2010;
inline constexpr int SELECT_JUDGE_BUTTON = 2943;

inline constexpr int FIRST_SEAT_NAME = 2400;
inline constexpr int FIRST_SEAT_NATION = 2440;
inline constexpr int FIRST_SEAT_BUTTON = 2530;
inline constexpr int REFEREE_BUTTON = FIRST_SEAT_BUTTON + 15;

// The judge position (0-14, 14 the referee) whose marks the one-judge marks
// dialog edits, chosen in Judges Data.
extern int32_t JudgesDataPosition;

// The one-judge marks dialog, opened from Judges Data with the dialog as
// owner for the position in JudgesDataPosition. Until the marks entry
// registers it, the call is only logged.
void SetEnterJudgeDialog(std::function<void(ui::Window* owner, int position)> open);

intptr_t SendJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t JudgesDataProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t SelectJudgeProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
