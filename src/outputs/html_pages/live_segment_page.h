// The page of the segment being skated, rewritten after every score: the
// standings so far, the segment result, those still to skate, and a reload
// element so that browsers fetch it again every [HTML] Refresh seconds.
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

// Writes the loaded segment's live page to path. 0, or -1 when the file
// cannot be written.
[[nodiscard]] int WriteLiveSegmentPageTo(const std::string& path);

// With interactive 0 (the run window's trigger) the loaded segment's page
// "SEG%3.3d.HTM" in the export folder; with 1 the segment and file are chosen
// first, as for the other pages. 0 when written, -1 otherwise.
int WriteLiveSegmentPage(ui::Window* owner, int interactive);

}  // namespace skx::outputs
