// The second step of a segment's scoring setup: components and deductions,
// from a matching setup template when there is one, else built in.
#pragma once

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The template file of every automatic setup, in the working folder.
inline constexpr const char* SEGMENT_SETUP_FILE = "Segment_Setup.xml";
// Competition type whose segments always get the built-in setup.
inline constexpr char INTERNATIONAL_COMPETITION = 'X';

// competitionType is EVT_CMPTYP of the event being edited (which may not be
// stored yet). Unless it is "X", the template reader looks in fileName (empty:
// the user chooses a file) for the template of the category and segment
// type. A template found replaces names, times, factors, components and
// deductions; without one, force applies the built-in components and
// deductions. 1 when a template or the built-in setup was applied, else 0
// (the segment unchanged, also when the file choice was cancelled).
int ApplySegmentSetup(ui::Window* owner, char competitionType, const store::CatRecord& category,
                      store::ScpRecord& segment, const char* fileName, bool force);

}  // namespace skx::setup
