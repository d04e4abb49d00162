// The start of the commands that work on one segment: the segment chooser
// over the live record's ids, then the segment loaded.
#pragma once

namespace skx::setup {

// False when no segment was chosen or the chosen one could not be loaded
// (its box has been shown by the load).
bool ChooseAndLoadSegment();

}  // namespace skx::setup
