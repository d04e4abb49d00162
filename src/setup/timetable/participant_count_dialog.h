// The question for the number of participants of a planned timetable.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The accepted numbers: at least one participant, at most what the
// competition block holds.
inline constexpr int MIN_PLANNED_PARTICIPANTS = 1;
int MaxPlannedParticipants();

// TIME_NUM_PAR over the main window, showing number; afterwards number holds
// what was entered. 1 (OK) or 2 (Cancel).
int AskParticipantCount(int32_t& number);

// Its procedure: OK ends only with a number in the accepted range, else a
// box "Attention" says which numbers are accepted and the field takes the
// focus again. Cancel always ends.
intptr_t ParticipantCountDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t lParam, int32_t& number);

}  // namespace skx::setup
