// The segments list of the menu command "Segments": the segments of the
// category chosen first, in their order within it. A new segment is appended
// at once, asked for its type, given its position, default setup and
// fingerprints, and then opened in the segment dialog; cancelling the type
// removes it again.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct SegmentEdit;

// After the type of a new segment was chosen: its position (the first free
// slot of the category), the defaults of its type, the setup template or the
// built-in setup, and both fingerprints.
void SetUpNewSegment(ui::Window* owner, SegmentEdit& edit);

// Asks for the category, then opens the list; 2 when no category was
// chosen, else the end code of the list.
intptr_t BrowseSegments();

}  // namespace skx::setup
