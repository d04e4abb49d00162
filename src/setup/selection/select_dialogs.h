// The six small dialogs through which a command learns which event,
// category, segment, team competition, team or entry it works on. Each is
// modal over the main window, starts from the caller's ids and returns 1 for
// OK or 2 for Cancel (-1 when the dialog cannot be made). Only OK changes
// what the caller passed: the ids, the main window's title (event, category
// and segment dialogs) and the caption text, which may be null and otherwise
// holds SELECTION_CAPTION_SIZE characters.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// text := EVT_SNAME.
int SelectEvent(int32_t* eventId, char* text);
// text := EVT_SNAME " - " CAT_NAME.
int SelectCategory(int32_t* eventId, int32_t* categoryId, char* text);
// text := EVT_SNAME " - " CAT_NAME " - " SCP_NAME.
int SelectSegment(int32_t* eventId, int32_t* categoryId, int32_t* segmentId, char* text);
// text := EVT_SNAME " - " TEC_NAME; the title stays.
int SelectTeamCompetition(int32_t* eventId, int32_t* teamCompetitionId, char* text);
// text := EVT_SNAME " - " CTE_NAT; the title stays.
int SelectTeam(int32_t* eventId, int32_t* teamCompetitionId, int32_t* teamId, char* text);
// SelectEvent; on OK the loaded category and segment become none and the
// output level the event. The category and segment arguments are not used.
int SelectEventAsCurrent(int32_t* eventId, int32_t* categoryId, int32_t* segmentId, char* text);
// An entry of the loaded segment in starting order; position is 1-based.
// Proposes the next active competitor after the last locked score. OK
// without a highlighted row counts as no choice (2).
int SelectParticipant(int16_t* position);

// The dialog procedures, for the templates' callers and tests.
intptr_t EventSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                  intptr_t lParam);
intptr_t TeamSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 intptr_t lParam);
intptr_t ParticipantSelectionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                        intptr_t lParam);

// The row SELECT_PART proposes for the loaded entries (-1: none, the
// caller's row then applies).
int ProposedParticipantRow();

}  // namespace skx::setup
