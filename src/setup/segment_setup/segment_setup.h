// The second step of a segment's scoring setup: components and deductions,
// from a matching setup template when there is one, else built in.
#pragma once

#include <cstdint>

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

// Runs both setup steps on the segments of the event (all of them, or only
// those of the given category), refreshes their fingerprints and writes the
// segment and category rows. The category passed is written as it stands
// (an edit not stored yet counts); for an event of competition type "X" the
// categories lose their anonymous judging and their disqualification
// settings. A segment whose category cannot be read is passed over. The
// template step takes competitionType when it is given (the event dialog's
// choice, not stored yet), else the stored event's. 1, or -1 when the
// segments cannot be listed.
int ReapplySegmentSetups(const store::CatRecord* category, int32_t eventId,
                         char competitionType = 0);

}  // namespace skx::setup
