// The starting order of a segment (menu command "Starting Order"): the
// operator types the start numbers of the listed entries, or draws,
// reverses or resets them, can show them on a second screen, and on OK the
// warm-up groups follow, the segment is stored and checked, a following
// second pattern dance can take its order from this one, and the timetable
// is rebuilt where the event publishes one.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::setup {

// The draw group whose rows the list shows, and the first row of the
// second-screen display (0, 20, 40 or 60); both are kept from one run of the
// command to the next.
extern int16_t DrawGroupFilter;
extern int DisplayFirstRow;

// 0 when no segment was chosen, a segment could not be loaded (the first, or
// the second pattern dance); otherwise the dialog's result (1 OK, 2 Cancel).
int EditStartingOrder();

}  // namespace skx::setup
