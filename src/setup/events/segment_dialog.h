// The segment dialog SCP_DLG ("Edit Segment") and its short form
// SCP_NEW_DLG ("New segment"), which asks only for the type of a new
// segment. One procedure serves both. It edits the segment record in place
// and, on OK, links the segment into its category at the chosen position,
// offers the default setup of a changed type and refreshes the fingerprints;
// the segments list writes the segment row. The buttons open the judges'
// panel, the schedule row and the scoring parameters; the menu loads and
// saves a setup template.
#pragma once

#include <cstdint>

#include "setup/events/segment_dialog_calls.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int SEGMENT_JUDGES_ID = 2264;
inline constexpr int SEGMENT_TIME_DATA_ID = 2265;
inline constexpr int SEGMENT_PARAMETERS_ID = 2267;
inline constexpr int SEGMENT_LOAD_SETUP_COMMAND = 40250;
inline constexpr int SEGMENT_SAVE_SETUP_COMMAND = 40251;

// Runs SCP_DLG (mode 'S') or SCP_NEW_DLG (mode 'N') modally over the main
// window: 1 (OK) or 2 (Cancel; what the buttons read or wrote stays).
int EditSegment(SegmentEdit& edit);

intptr_t SegmentDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::setup
