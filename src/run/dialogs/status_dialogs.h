// "Change Status" (PARTICIPANT_STATUS): the status letters of the entries,
// performances and team entries of the loaded segment, with a re-ranking on
// the way out; "Edit Status" (SCP_STATUS): the status letters of the
// category, the segment, its time-schedule row and the team competition.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int SEGMENT_STATUS_BUTTON = 2941;
inline constexpr int PARTICIPANT_STATUS_BUTTON = 2942;

// 'A' participant, 'P' performance, 'T' team.
extern char StatusMode;
// The selected row: the position (0-based) of its entry in the starting order.
extern int32_t StatusRow;
// A change was entered since the dialog opened.
extern int16_t StatusDialogChanged;

// Applies the letter in the current mode to the entry at that position of
// the starting order; a letter of 0 takes the mode's default.
void ApplyStatusLetter(char mode, int position, char letter);

intptr_t ParticipantStatusProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam);
intptr_t SegmentStatusProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// The run window's "Par.Status": participant mode on the current competitor.
void ShowParticipantStatus();
// The run window's "Status": reads the rows, runs the dialog and, after OK,
// writes the statuses to the loaded segment and the tables.
void ShowSegmentStatus();

}  // namespace skx::run
