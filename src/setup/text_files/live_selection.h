// The choices of the text-file commands start from the live record's event,
// category and segment, and the ones chosen become the live record's.
#pragma once

namespace skx::setup {

// SelectCategory on the live ids; false when it was not confirmed.
bool ChooseLiveCategory();

// SelectSegment on the live ids; false when it was not confirmed.
bool ChooseLiveSegment();

}  // namespace skx::setup
